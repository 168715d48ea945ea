/*
 * Turns Enter and Return into a click and hands the remaining keys to the base class.
 */
#include "ToolButton.h"

#include <QKeyEvent>

ToolButton::ToolButton(QWidget *parent)
    : QToolButton(parent)
{ }

void ToolButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

#include "moc_ToolButton.cpp"
