/*
 * Makes a widget's style look at it afresh after a property change; null widgets are ignored, so
 * callers can pass optional children unchecked.
 */
#include "ControlsTheme.h"

#include <QStyle>
#include <QWidget>

namespace ControlsTheme {

void repolish(QWidget *widget)
{
    if (!widget || !widget->style())
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void setStyleProperty(QWidget *widget, const char *name, const QVariant &value)
{
    if (!widget)
        return;
    widget->setProperty(name, value);
    repolish(widget);
}

} // namespace ControlsTheme
