#pragma once

#include <QFrame>

class ElidedLabel;
class QHBoxLayout;
class QPushButton;

// A small rounded tag showing one short text and, optionally, a close button; the style sheet draws it all.
class ChipWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ChipWidget(QWidget *parent = nullptr);
    ChipWidget(const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    void setButtonEnabled(bool enabled);
    QPushButton *closeButton() const { return m_closeButton; }
    ElidedLabel *label() const { return m_label; }

signals:
    void xbuttonClicked();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    ElidedLabel *m_label;
    QHBoxLayout *m_layout;
    QPushButton *m_closeButton = nullptr;
};
