#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

// A card with the product logo on the left, a content area the owner fills, a state stripe and a soft shadow.
class InfoCard : public QWidget
{
    Q_OBJECT
public:
    enum StateColor { Grey = 0, Green = 1 };

    explicit InfoCard(QWidget *parent = nullptr);
    InfoCard(StateColor stateColor, QWidget *parent = nullptr);

    void setContentLayout(QLayout *layout);
    QColor backgroundColor() const { return m_background; }
    StateColor stateColor() const { return m_stateColor; }
    QWidget *contentWidget() const { return m_contentWidget; }

public slots:
    void updateStateColor(InfoCard::StateColor stateColor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUi();

    QLabel *m_iconLabel = nullptr;
    QWidget *m_contentWidget = nullptr;
    QColor m_background;
    StateColor m_stateColor = Grey;
};
