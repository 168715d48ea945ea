/*
 * Adapts QTreeView to the tree interface shared with the modern tree and replaces its key,
 * clipboard and drag handling. Keys are matched against the standard shortcuts first, then cursor
 * moves, then selection and activation, and only the rest reaches QTreeView. Copy, cut and paste
 * go through TreeClipboard with a weakly held Clipboard, and their outcome is reported by signals.
 * Drags are accepted only from this same view.
 */
#include "ClassicTreeView.h"

#include "TreeClipboard.h"
#include "desktop/core/Clipboard.h"
#include "desktop/viewkit/ItemViewHelpers.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

bool isMoveOrCopy(Qt::DropAction action)
{
    return action == Qt::MoveAction || action == Qt::CopyAction;
}

} // namespace

ClassicTreeView::ClassicTreeView(QWidget *parent)
    : QTreeView(parent)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void ClassicTreeView::setItemDelegate(QAbstractItemDelegate *delegate)
{
    QTreeView::setItemDelegate(delegate);
    // The delegate draws with colors the view holds, so a new delegate needs them at once; event()
    // repeats this after a polish event, when they may have changed.
    ItemViewHelpers::handOverColors(delegate, m_focusColor, m_hoverColor);
}

bool ClassicTreeView::event(QEvent *event)
{
    const bool result = QTreeView::event(event);
    if (ItemViewHelpers::isPolishEvent(event))
        ItemViewHelpers::handOverColors(itemDelegate(), m_focusColor, m_hoverColor);
    return result;
}

void ClassicTreeView::setModel(QAbstractItemModel *newModel)
{
    if (newModel) {
        // Without this, a replaced model that is still alive would go on triggering dataChanged()
        // for a view that no longer shows it.
        for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
            disconnect(connection);
        // The cast selects the overload without arguments; QTreeView has a dataChanged of its own
        // that takes an index range.
        const auto slot = static_cast<void (ClassicTreeView::*)()>(&ClassicTreeView::dataChanged);
        m_modelConnections = {
            connect(newModel, &QAbstractItemModel::modelReset, this, slot),
            connect(newModel, &QAbstractItemModel::rowsRemoved, this, slot),
            connect(newModel, &QAbstractItemModel::rowsInserted, this, slot),
        };
    }
    QTreeView::setModel(newModel);
}

// Runs after a reset, insertion or removal of rows and keeps the header usable only while there
// are object rows.
void ClassicTreeView::dataChanged()
{
    header()->setEnabled(ItemViewHelpers::hasObjectRows(this));
}

void ClassicTreeView::clipboardData(const QWeakPointer<Clipboard> &clipboard)
{
    m_clipboard = clipboard;
}

void ClassicTreeView::setDragAndDropEnabled(bool on)
{
    // The flag is kept besides the drag mode because paste() passes it on: the keyboard route does
    // not go through the drag settings.
    m_editingEnabled = on;
    setDragDropMode(on ? DragDrop : NoDragDrop);
}

// Here and in the forwarding methods below, the QTreeView:: prefix is essential: an unqualified
// call would find this class's own method and recurse without end.
bool ClassicTreeView::isExpanded(const QModelIndex &index) const
{
    return QTreeView::isExpanded(index);
}

// The second argument exists for the interface and is ignored here.
void ClassicTreeView::expand(const QModelIndex &index, int)
{
    QTreeView::expand(index);
}

void ClassicTreeView::expandAll()
{
    QTreeView::expandAll();
}

void ClassicTreeView::collapse(const QModelIndex &index, int)
{
    QTreeView::collapse(index);
}

void ClassicTreeView::collapseAll()
{
    QTreeView::collapseAll();
}

void ClassicTreeView::setCurrentIndex(const QModelIndex &index)
{
    QTreeView::setCurrentIndex(index);
}

QModelIndex ClassicTreeView::rootIndex() const
{
    return QTreeView::rootIndex();
}

QModelIndex ClassicTreeView::indexAt(const QPoint &point) const
{
    return QTreeView::indexAt(point);
}

void ClassicTreeView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QTreeView::scrollTo(index, hint);
}

QList<QPersistentModelIndex> ClassicTreeView::expandedIndexes() const
{
    QList<QPersistentModelIndex> result;
    // The walk starts beneath the first top-level row, so that row itself is not in the list. In
    // an empty model index(0, 0) is invalid, which means the root with no rows, and the list stays
    // empty.
    if (model())
        appendExpanded(model()->index(0, 0, QTreeView::rootIndex()), result);
    return result;
}

void ClassicTreeView::appendExpanded(const QModelIndex &parent, QList<QPersistentModelIndex> &out) const
{
    const int rows = model()->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = model()->index(row, 0, parent);
        if (child.isValid() && QTreeView::isExpanded(child)) {
            // Parents come before their children, so expanding the list in order opens each level
            // before the next. Collapsed branches are not entered: if A is open, its child B
            // closed and C under B still marked as expanded, only A is listed.
            out.append(child);
            appendExpanded(child, out);
        }
    }
}

void ClassicTreeView::mousePressEvent(QMouseEvent *event)
{
    // A right press does not reach QTreeView, whose own handling could change a selection of
    // several rows before the context menu opens.
    if (event->button() == Qt::RightButton) {
        ItemViewHelpers::makeCurrentOnRightClick(this, event, QItemSelectionModel::Rows);
        return;
    }
    QTreeView::mousePressEvent(event);
}

void ClassicTreeView::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (event == QKeySequence::Copy || event == QKeySequence::Cut) {
        copyOrCut(event, event == QKeySequence::Cut);
    } else if (event == QKeySequence::Paste) {
        paste();
    } else if (event == QKeySequence::Delete) {
        if (selectionModel() && selectionModel()->hasSelection())
            emit deleteKeyPressed();
    } else {
        const std::optional<int> move = ItemViewHelpers::cursorMoveForKey(event->key(), true);
        if (!move) {
            // QTreeView sees the key only if the helper did not use it.
            if (!ItemViewHelpers::selectAndActivate(this, event, QItemSelectionModel::Rows))
                QTreeView::keyPressEvent(event);
            return;
        }
        ItemViewHelpers::moveCurrent(this, moveCursor(CursorAction(*move), event->modifiers()), event->key(),
            event->modifiers(), QItemSelectionModel::Rows);
    }
}

// Emits nothing when storeSelection returns no toast. The event is valid only while the key press
// is being handled, so receivers must not keep it or use a queued connection.
void ClassicTreeView::copyOrCut(QKeyEvent *event, bool cut)
{
    if (const auto toast = TreeClipboard::storeSelection(this, m_clipboard, cut))
        emit clipboardChanged(toast->title, toast->summary, toast->valid, event);
}

void ClassicTreeView::paste()
{
    const QSharedPointer<Clipboard> clipboard = m_clipboard.toStrongRef();
    if (!clipboard || !clipboard->hasMimeData() || !selectionModel() || !model())
        return;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // Exactly one full row must be selected as the target. Rows are selected as a whole, so with 5
    // columns one row gives 5 indexes, while two give 10 and the paste is dropped without a
    // signal.
    if (selected.isEmpty() || selected.size() != model()->columnCount(QModelIndex()))
        return;
    // A returned value is the action that was refused; an empty result means there is nothing to
    // report.
    if (const auto refused = TreeClipboard::paste(model(), *clipboard, selected.first(), m_editingEnabled))
        emit invalidAction(*refused);
}

void ClassicTreeView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    // Painted after the base class, so the text lies on top of the empty background.
    if (!ItemViewHelpers::hasRows(this))
        ItemViewHelpers::paintPlaceholder(viewport(), rect(), tr("No items"));
}

void ClassicTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->source() != this || !(event->possibleActions() & (Qt::MoveAction | Qt::CopyAction))) {
        event->ignore();
        return;
    }
    QTreeView::dragEnterEvent(event);
}

void ClassicTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() != this || !isMoveOrCopy(event->proposedAction())) {
        event->ignore();
        return;
    }
    // Refused until QTreeView finds a valid target and accepts it. The action is set beforehand
    // because the base class checks the target against it; holding Control turns a move into a
    // copy.
    event->ignore();
    event->setDropAction(event->modifiers() & Qt::ControlModifier ? Qt::CopyAction : event->proposedAction());
    QTreeView::dragMoveEvent(event);
}

void ClassicTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    QTreeView::dragLeaveEvent(event);
}

void ClassicTreeView::dropEvent(QDropEvent *event)
{
    if (event->source() != this || !isMoveOrCopy(event->dropAction())) {
        event->ignore();
        return;
    }
    // A drop onto an item goes to the model as row 0 beneath the target, so the data lands first
    // among its children; QTreeView would pass -1 for row and column. Drops between rows take the
    // base class route below.
    if (dropIndicatorPosition() == OnItem) {
        const QModelIndex target = indexAt(event->position().toPoint());
        if (model()->canDropMimeData(event->mimeData(), event->dropAction(), 0, target.column(), target))
            model()->dropMimeData(event->mimeData(), event->dropAction(), 0, target.column(), target);
        // Leaving the event ignored keeps the drop from being reported as a completed move, after
        // which the view would remove the dragged rows itself.
        event->ignore();
        return;
    }
    QTreeView::dropEvent(event);
}

#include "moc_ClassicTreeView.cpp"
