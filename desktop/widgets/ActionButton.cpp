/*
 * Paints the styled background first, so that the button's face lands on top.
 */
#include "ActionButton.h"

#include "ClickableWidget.h"

ActionButton::ActionButton(QWidget *parent)
    : QPushButton(parent)
{ }

void ActionButton::paintEvent(QPaintEvent *event)
{
    paintStyledBackground(this);
    QPushButton::paintEvent(event);
}
