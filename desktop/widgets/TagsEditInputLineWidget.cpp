/*
 * Catches Return and Enter ahead of QLineEdit, emits returnPressed itself and hands every other
 * key on.
 */
#include "TagsEditInputLineWidget.h"

#include <QKeyEvent>

TagsEditInputLineWidget::TagsEditInputLineWidget(QWidget *parent)
    : QLineEdit(parent)
{ }

void TagsEditInputLineWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit returnPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
