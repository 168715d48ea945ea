/*
 * Routes the list's input and painting through ItemViewHelpers, passing NoUpdate where a press or
 * key must leave the selection to the helper. The colour setters only store their values, so the
 * delegate receives them when it is set and again at each polish event.
 */
#include "VraxListView.h"

#include "ItemViewHelpers.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

VraxListView::VraxListView(QWidget *parent)
    : QListView(parent)
{ }

// The base method is not virtual: a call through a QListView pointer misses this one, and the
// delegate then gets its colours at the next polish.
void VraxListView::setItemDelegate(QAbstractItemDelegate *delegate)
{
    QListView::setItemDelegate(delegate);
    ItemViewHelpers::handOverColors(delegate, m_focusColor, m_hoverColor);
}

bool VraxListView::event(QEvent *event)
{
    const bool result = QListView::event(event);
    if (ItemViewHelpers::isPolishEvent(event))
        ItemViewHelpers::handOverColors(itemDelegate(), m_focusColor, m_hoverColor);
    return result;
}

void VraxListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        ItemViewHelpers::makeCurrentOnRightClick(this, event, QItemSelectionModel::NoUpdate);
        return;
    }
    QAbstractItemView::mousePressEvent(event);
}

void VraxListView::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    // Keys are tried in order: cursor move, then select or activate, then Qt's own handling.
    const std::optional<int> move = ItemViewHelpers::cursorMoveForKey(event->key(), false);
    if (!move) {
        if (!ItemViewHelpers::selectAndActivate(this, event, QItemSelectionModel::NoUpdate))
            QAbstractItemView::keyPressEvent(event);
        return;
    }
    // CursorAction is a protected enum of the view, so the helper returns an int and the cast is
    // made here.
    ItemViewHelpers::moveCurrent(this, moveCursor(CursorAction(*move), event->modifiers()), event->key(),
        event->modifiers(), QItemSelectionModel::NoUpdate);
}

void VraxListView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    ItemViewHelpers::announceCurrentAfterFocusIn(this);
}

void VraxListView::paintEvent(QPaintEvent *event)
{
    if (ItemViewHelpers::hasRows(this)) {
        QListView::paintEvent(event);
        return;
    }
    ItemViewHelpers::paintPlaceholder(viewport(), rect(), tr("No items"));
}

#include "moc_VraxListView.cpp"
