/*
 * Supplies functions without state of their own that views call while handling events. For keys,
 * cursorMoveForKey names the movement, the caller works out the next index and moveCurrent goes
 * there, while selectAndActivate serves the activation keys. The extra flags are added to the
 * selection commands, so a view can, for instance, select whole rows.
 */
#include "ItemViewHelpers.h"

#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/VraxTypes.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>

namespace {

// The cursor actions are protected in the views' base class; a derived class names them for the helpers.
class CursorActions : public QAbstractItemView
{
public:
    using QAbstractItemView::MoveDown;
    using QAbstractItemView::MoveLeft;
    using QAbstractItemView::MovePageDown;
    using QAbstractItemView::MovePageUp;
    using QAbstractItemView::MoveRight;
    using QAbstractItemView::MoveUp;
};

} // namespace

namespace ItemViewHelpers {

void handOverColors(QAbstractItemDelegate *delegate, const QColor &focus, const QColor &hover)
{
    if (!delegate)
        return;
    // property() is invalid for a name the delegate lacks; without this check setProperty would
    // add the colours as dynamic properties.
    if (!delegate->property("focusColor").isValid() || !delegate->property("hoverColor").isValid())
        return;
    delegate->setProperty("focusColor", focus);
    delegate->setProperty("hoverColor", hover);
}

bool isPolishEvent(const QEvent *event)
{
    return event->type() == QEvent::Polish || event->type() == QEvent::StyleChange;
}

bool hasRows(const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    return model && model->rowCount(view->rootIndex()) > 0;
}

bool hasObjectRows(const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    const int rows = model ? model->rowCount(view->rootIndex()) : 0;
    // Two rows or more count without a look at their type; no model or no rows gives false, and so
    // does a single loading row.
    return rows > 1
        || (rows == 1
            && model->index(0, 0, view->rootIndex()).data(ObjectRoles::ObjectTypeRole)
                != QVariant(int(Vrax::LoadingRowType)));
}

void paintPlaceholder(QWidget *viewport, const QRect &rect, const QString &text)
{
    // Qt lets a widget be painted only during its paint event, so this has to be called from
    // there.
    QPainter painter(viewport);
    painter.setPen(QColor(0xcc, 0xcc, 0xcc));
    painter.drawText(rect, Qt::AlignCenter, text);
}

void announceCurrent(QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex();
    if (!QAccessible::isActive() || !current.isValid())
        return;
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *table = read ? read->tableInterface() : nullptr;
    QAccessibleInterface *item = table ? table->cellAt(current.row(), current.column()) : nullptr;
    if (!item)
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    // The event names the cell by its child index; without it the focus event would speak of the
    // view as a whole.
    event.setChild(read->indexOfChild(item));
    QAccessible::updateAccessibility(&event);
}

void announceCurrentAfterFocusIn(QAbstractItemView *view)
{
    // The view is the context object, so the queued call is dropped if the view is destroyed
    // first.
    QMetaObject::invokeMethod(
        view,
        [view] {
            if (view->hasFocus())
                announceCurrent(view);
        },
        Qt::QueuedConnection);
}

void moveCurrent(QAbstractItemView *view, const QModelIndex &next, int key, Qt::KeyboardModifiers modifiers,
    QItemSelectionModel::SelectionFlags extra)
{
    if (!next.isValid())
        return;
    QItemSelectionModel *selection = view->selectionModel();
    QItemSelectionModel::SelectionFlags command = QItemSelectionModel::NoUpdate;
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && (modifiers & Qt::ShiftModifier)) {
        if (selection->isSelected(next)) {
            // The row just left lies opposite to the move: with rows 3 to 5 selected, Shift+Up
            // from 5 to 4 finds 4 selected, takes 4 + 1 = 5 and deselects it.
            const QModelIndex left = next.sibling(next.row() + (key == Qt::Key_Up ? 1 : -1), 0);
            if (left.isValid() && selection->isSelected(left))
                selection->select(left, QItemSelectionModel::Deselect | extra);
        }
        command = QItemSelectionModel::Select;
    }
    // Without Shift the command is NoUpdate, so the current index moves and the selection stays,
    // unless extra says otherwise.
    selection->setCurrentIndex(next, command | extra);
}

std::optional<int> cursorMoveForKey(int key, bool leftAndRight)
{
    // The result is a plain int because the CursorAction type is protected in QAbstractItemView;
    // an empty result means the key moves no cursor.
    switch (key) {
    case Qt::Key_Up:
        return CursorActions::MoveUp;
    case Qt::Key_Down:
        return CursorActions::MoveDown;
    case Qt::Key_Left:
        return leftAndRight ? std::optional<int>(CursorActions::MoveLeft) : std::nullopt;
    case Qt::Key_Right:
        return leftAndRight ? std::optional<int>(CursorActions::MoveRight) : std::nullopt;
    case Qt::Key_PageUp:
        return CursorActions::MovePageUp;
    case Qt::Key_PageDown:
        return CursorActions::MovePageDown;
    default:
        return std::nullopt;
    }
}

bool isActivationKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

bool selectAndActivate(QAbstractItemView *view, QKeyEvent *event, QItemSelectionModel::SelectionFlags extra)
{
    const QModelIndex current = view->currentIndex();
    if (!isActivationKey(event->key()) || !current.isValid())
        return false;
    event->ignore();
    // Selecting comes before the signal, so that receivers of activated already find the new
    // selection.
    view->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | extra);
    emit view->activated(current);
    return true;
}

void makeCurrentOnRightClick(QAbstractItemView *view, QMouseEvent *event, QItemSelectionModel::SelectionFlags extra)
{
    // indexAt expects viewport coordinates; a click beside the items gives an invalid index and
    // changes nothing.
    const QModelIndex index = view->indexAt(event->position().toPoint());
    if (index.isValid() && view->selectionModel())
        view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate | extra);
}

} // namespace ItemViewHelpers
