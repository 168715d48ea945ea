/*
 * Describes one tree row from live model and view data, so nothing is stored here that a change
 * could make stale. Links up and down go through VraxTreeAccessible, which returns the same cached
 * objects each time. Texts come from model roles, geometry and state from the view.
 */
#include "VraxTreeItemAccessible.h"

#include "VraxTreeAccessible.h"
#include "VraxTreeView.h"
#include "desktop/model/ObjectRoles.h"

#include <QItemSelectionModel>
#include <QWidget>

QAccessibleInterface *VraxTreeItemAccessible::parent() const
{
    VraxTreeAccessible *view = tree();
    if (!view || !isValid())
        return nullptr;
    const QModelIndex parent = m_index.parent();
    // Mirrors child: a nested row names the group as its parent, not the row above, so walks up
    // and down meet the same objects.
    return parent == m_view->rootIndex() ? view : view->group(parent);
}

// An open row holds one child, the group of the rows shown below it.
QAccessibleInterface *VraxTreeItemAccessible::child(int index) const
{
    // A count of 1 already proves that the tree exists and the row is valid, so tree() needs no
    // further test.
    return index == 0 && childCount() == 1 ? tree()->group(m_index) : nullptr;
}

int VraxTreeItemAccessible::childCount() const
{
    VraxTreeAccessible *view = tree();
    // A row open over 12 child rows still counts 1, its group.
    return view && isValid() && view->childCountOf(m_index) > 0 ? 1 : 0;
}

int VraxTreeItemAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Comparing pointers works because the tree keeps one group per row. The null test stops a
    // null child from matching a closed row's missing group.
    return child && child == this->child(0) ? 0 : -1;
}

QAccessibleInterface *VraxTreeItemAccessible::childAt(int x, int y) const
{
    QAccessibleInterface *group = child(0);
    return group && group->rect().contains(x, y) ? group : nullptr;
}

QString VraxTreeItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name: {
        const QString name = m_index.data(Qt::AccessibleTextRole).toString();
        return name.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : name;
    }
    case QAccessible::Value:
        return m_index.data(ObjectRoles::StatusTextRole).toString();
    case QAccessible::Description:
        return m_index.data(Qt::AccessibleDescriptionRole).toString();
    default:
        return {};
    }
}

QRect VraxTreeItemAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect local = m_view->visualRect(m_index);
    if (local.isEmpty())
        return {};
    return QRect(m_view->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State VraxTreeItemAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.selected = m_view->selectionModel() && m_view->selectionModel()->isSelected(m_index);
    // The current index may lie in another column, so it is brought to column 0 before the
    // comparison.
    state.focused = m_view->hasFocus() && m_view->currentIndex().siblingAtColumn(0) == QModelIndex(m_index);
    const QRect shown = m_view->visualRect(m_index);
    state.invisible = shown.isEmpty();
    state.offscreen = !shown.intersects(m_view->viewport()->rect());
    // Asks the model, not childCount, which is 0 for a collapsed row that can still be opened.
    if (m_index.model()->hasChildren(m_index)) {
        state.expandable = true;
        state.expanded = m_view->isExpanded(m_index);
        state.collapsed = !state.expanded;
    }
    return state;
}
