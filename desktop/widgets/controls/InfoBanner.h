#pragma once

#include <QWidget>

class QLabel;
class ToolButton;

// The strip that tells the user the Polyvane feature is new and may change; closing it is remembered.
class InfoBanner : public QWidget
{
    Q_OBJECT
public:
    explicit InfoBanner(QWidget *parent = nullptr);
    ~InfoBanner() override;

    ToolButton *closeButton() const { return m_closeToolButton; }
    QLabel *informationLabel() const { return m_informationTextLabel; }

signals:
    void closeButtonClicked();

private slots:
    void closeButtonClickedSlot();

private:
    void setupUi();
    void retranslateUi();

    QWidget *m_frame = nullptr;
    QWidget *m_content = nullptr;
    QLabel *m_warningIconLabel = nullptr;
    QLabel *m_informationTextLabel = nullptr;
    ToolButton *m_closeToolButton = nullptr;
};
