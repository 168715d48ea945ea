/*
 * Answers accessibility queries for a VraxTreeView from its model and expansion state at the time
 * of the call, with no copy of the tree to keep in step. Item and group interfaces are made on
 * first request in kept and remembered in two hashes. Those objects call back here for their
 * parents and children, so the whole tree shares the same caches. The announce methods raise
 * events on the same cached items.
 */
#include "VraxTreeAccessible.h"

#include "VraxTreeGroupAccessible.h"
#include "VraxTreeItemAccessible.h"
#include "VraxTreeView.h"
#include "desktop/platform/ExpandedStateSignal.h"
#include "desktop/widgets/AccessibleFactory.h"

#include <QItemSelectionModel>

VraxTreeAccessible::VraxTreeAccessible(VraxTreeView *view)
    : QAccessibleWidget(view, QAccessible::Tree)
{ }

VraxTreeAccessible::~VraxTreeAccessible()
{
    // QAccessible holds the registered interfaces, so they must be deleted through it by id;
    // clearing the hashes alone would leave them registered.
    for (const Interfaces *interfaces : { &m_items, &m_groups }) {
        for (const QAccessible::Id id : *interfaces)
            QAccessible::deleteAccessibleInterface(id);
    }
}

void VraxTreeAccessible::install()
{
    installAccessibleFactory(accessibleFactory<VraxTreeAccessible, VraxTreeView>);
}

VraxTreeAccessible *VraxTreeAccessible::of(VraxTreeView *view)
{
    // The cast also turns an interface of another class into null, which is why callers test the
    // result.
    return dynamic_cast<VraxTreeAccessible *>(QAccessible::queryAccessibleInterface(view));
}

void VraxTreeAccessible::announceCurrent(VraxTreeView *view, const QModelIndex &current)
{
    // The focus test keeps a change of the current row in an unfocused view from pulling the
    // screen reader there.
    if (!QAccessible::isActive() || !current.isValid() || !view->hasFocus())
        return;
    if (VraxTreeAccessible *tree = of(view)) {
        QAccessibleEvent event(tree->item(current), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void VraxTreeAccessible::announceExpansion(VraxTreeView *view, const QModelIndex &index)
{
    if (!QAccessible::isActive() || !index.isValid())
        return;
    if (VraxTreeAccessible *tree = of(view)) {
        // In this event the bits name the states that changed, not their new values, so both are
        // set for opening and closing alike.
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(tree->item(index), changed);
        QAccessible::updateAccessibility(&event);
        signalExpandedState(tree->item(index));
    }
}

VraxTreeView *VraxTreeAccessible::view() const
{
    return static_cast<VraxTreeView *>(widget());
}

int VraxTreeAccessible::childCount() const
{
    return childCountOf(view()->rootIndex());
}

QAccessibleInterface *VraxTreeAccessible::child(int index) const
{
    return childOf(view()->rootIndex(), index);
}

int VraxTreeAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Groups, deeper items and items of removed rows all give -1. For a top row the model row is
    // the child position, matching childOf.
    const auto *item = dynamic_cast<const VraxTreeItemAccessible *>(child);
    if (!item || !item->isValid() || item->index().parent() != view()->rootIndex())
        return -1;
    return item->index().row();
}

QAccessibleInterface *VraxTreeAccessible::childAt(int x, int y) const
{
    const QPoint point = view()->viewport()->mapFromGlobal(QPoint(x, y));
    QModelIndex index = view()->indexAt(point);
    // Empty space must leave here: with a valid root index, the climb below would never reach it
    // from an invalid index.
    if (!index.isValid())
        return nullptr;
    // The direct child of the view on the way down to the item under the point.
    while (index.parent() != view()->rootIndex())
        index = index.parent();
    return item(index);
}

QAccessibleInterface *VraxTreeAccessible::focusChild() const
{
    const QModelIndex current = view()->currentIndex();
    return current.isValid() ? item(current) : nullptr;
}

int VraxTreeAccessible::childCountOf(const QModelIndex &parent) const
{
    const QAbstractItemModel *model = view()->model();
    // The root is exempt from the expansion test because its rows are shown without it being
    // opened.
    if (!model || (parent != view()->rootIndex() && !view()->isExpanded(parent)))
        return 0;
    return model->rowCount(parent);
}

QAccessibleInterface *VraxTreeAccessible::childOf(const QModelIndex &parent, int row) const
{
    // A view without a model counts zero children, so this test also guards the model access
    // below.
    if (row < 0 || row >= childCountOf(parent))
        return nullptr;
    return item(view()->model()->index(row, 0, parent));
}

QAccessibleInterface *VraxTreeAccessible::item(const QModelIndex &index) const
{
    return kept<VraxTreeItemAccessible>(m_items, index);
}

QAccessibleInterface *VraxTreeAccessible::group(const QModelIndex &row) const
{
    return kept<VraxTreeGroupAccessible>(m_groups, row);
}

// One interface per row for as long as the row lives, so that a screen reader finds the same object each time.
template<typename Interface>
QAccessibleInterface *VraxTreeAccessible::kept(Interfaces &interfaces, const QModelIndex &index) const
{
    // Column 0 stands for the whole row, so an index from another column finds the same interface
    // instead of creating a second one.
    const QModelIndex first = index.siblingAtColumn(0);
    const auto known = interfaces.constFind(QPersistentModelIndex(first));
    if (known != interfaces.constEnd())
        return QAccessible::accessibleInterface(*known);
    // Sweeping before the insertion keeps the new interface out of the pass.
    if (m_items.size() + m_groups.size() >= m_dropAt)
        dropGoneItems();
    QAccessibleInterface *created = new Interface(view(), first);
    interfaces.insert(QPersistentModelIndex(first), QAccessible::registerAccessibleInterface(created));
    return created;
}

// Rows that left the model take their interfaces along, now and then rather than on every removal, so that a
// screen reader walking a large tree costs no more than the walk.
void VraxTreeAccessible::dropGoneItems() const
{
    for (Interfaces *interfaces : { &m_items, &m_groups }) {
        for (auto it = interfaces->begin(); it != interfaces->end();) {
            if (it.key().isValid()) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(it.value());
            it = interfaces->erase(it);
        }
    }
    // With 100 interfaces left the next sweep waits for 264, so its cost is spread over at least
    // 164 new ones. The added 64 keeps a nearly empty cache from being swept at each insertion.
    m_dropAt = 2 * (m_items.size() + m_groups.size()) + 64;
}
