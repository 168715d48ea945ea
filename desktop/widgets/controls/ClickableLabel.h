#pragma once

#include <QLabel>

// A label that acts as a link or button: pointing hand, underlined while hovered, and clicked on a left press.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

    void setClickable(bool clickable);
    bool isClickable() const { return m_clickable; }
    void setUnderlineOnHover(bool underline);
    void setToolTip(const QString &text, bool showOnClick);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setUnderline(bool underline);

    bool m_clickable = true;
    bool m_underlineOnHover = true;
    bool m_toolTipOnClick = false;
};
