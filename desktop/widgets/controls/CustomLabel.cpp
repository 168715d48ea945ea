/*
 * Switches the pointer to a text cursor on entry when the text is selectable and the label
 * enabled, and to an arrow on leaving.
 */
#include "CustomLabel.h"

CustomLabel::CustomLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setMouseTracking(true);
}

void CustomLabel::enterEvent(QEnterEvent *event)
{
    if (textInteractionFlags() != Qt::NoTextInteraction && isEnabled())
        setCursor(Qt::IBeamCursor);
    QLabel::enterEvent(event);
}

void CustomLabel::leaveEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QLabel::leaveEvent(event);
}

#include "moc_CustomLabel.cpp"
