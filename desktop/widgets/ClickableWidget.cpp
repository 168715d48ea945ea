/*
 * Draws a widget's background through its style and turns mouse presses into a signal.
 */
#include "ClickableWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

void paintStyledBackground(QWidget *widget)
{
    QStyleOption option;
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

ClickableWidget::ClickableWidget(QWidget *parent)
    : QWidget(parent)
{ }

void ClickableWidget::mousePressEvent(QMouseEvent *event)
{
    // The base handler, which would ignore the event, is not called, so the press does not go on
    // to the parent.
    emit clicked(event->button());
}

void ClickableWidget::paintEvent(QPaintEvent *event)
{
    paintStyledBackground(this);
    QWidget::paintEvent(event);
}

#include "moc_ClickableWidget.cpp"
