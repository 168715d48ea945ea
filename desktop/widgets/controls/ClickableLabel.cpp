/*
 * Turns a QLabel into something clickable: the press handler emits the signal, while enter and
 * leave switch the underline of the font. Both depend on the clickable flag, which also picks the
 * cursor.
 */
#include "ClickableLabel.h"

#include <QMouseEvent>
#include <QToolTip>

ClickableLabel::ClickableLabel(QWidget *parent)
    : QLabel(parent)
{
    setClickable(true);
    setMouseTracking(true);
}

void ClickableLabel::setClickable(bool clickable)
{
    m_clickable = clickable;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ClickableLabel::setUnderlineOnHover(bool underline)
{
    m_underlineOnHover = underline;
}

void ClickableLabel::setToolTip(const QString &text, bool showOnClick)
{
    m_toolTipOnClick = showOnClick;
    // The two-argument overload hides the base one, so the base has to be named here.
    QWidget::setToolTip(text);
}

void ClickableLabel::setUnderline(bool underline)
{
    QFont underlined = font();
    underlined.setUnderline(underline);
    setFont(underlined);
}

void ClickableLabel::enterEvent(QEnterEvent *event)
{
    if (m_clickable && m_underlineOnHover)
        setUnderline(true);
    QLabel::enterEvent(event);
}

void ClickableLabel::leaveEvent(QEvent *event)
{
    if (m_clickable && m_underlineOnHover)
        setUnderline(false);
    QLabel::leaveEvent(event);
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    // Consumed in every case: a press neither selects text nor reaches the parent.
    event->accept();
    if (event->button() != Qt::LeftButton || !m_clickable)
        return;
    // The event position is relative to the label, whereas QToolTip expects screen coordinates.
    // The tooltip is shown before the slots of clicked run.
    if (m_toolTipOnClick)
        QToolTip::showText(mapToGlobal(event->position().toPoint()), toolTip());
    emit clicked();
}

#include "moc_ClickableLabel.cpp"
