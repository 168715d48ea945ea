/*
 * Paints in two passes: the style sheet's box through PE_Widget first, then QLabel's text on top.
 */
#include "TriggerLabel.h"

#include <QPainter>
#include <QStyleOption>

TriggerLabel::TriggerLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
{
    setProperty("texttype", QStringLiteral("triggers"));
    setAlignment(Qt::AlignBottom);
    setText(text);
}

void TriggerLabel::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    // Ended here because QLabel opens its own painter on this widget next.
    painter.end();
    QLabel::paintEvent(event);
}

#include "moc_TriggerLabel.cpp"
