#include "FieldCaretPrimer.h"

#include <QEvent>
#include <QLineEdit>

FieldCaretPrimer::FieldCaretPrimer(QObject *parent)
    : QObject(parent)
{ }

bool FieldCaretPrimer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Polish)
        return false;
    if (auto *field = qobject_cast<QLineEdit *>(watched))
        field->setCursorPosition(field->cursorPosition());
    return false;
}

#include "moc_FieldCaretPrimer.cpp"
