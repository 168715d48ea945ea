#include "VraxTreeItemAccessible.h"

#include "VraxTreeAccessible.h"
#include "VraxTreeView.h"
#include "desktop/model/ObjectRoles.h"

#include <QItemSelectionModel>
#include <QWidget>
#include <QWindow>

VraxTreeItemAccessible::VraxTreeItemAccessible(VraxTreeView *view, const QModelIndex &index)
    : m_view(view)
    , m_index(index)
{ }

bool VraxTreeItemAccessible::isValid() const
{
    return m_view && m_index.isValid() && m_index.model() == m_view->model();
}

VraxTreeAccessible *VraxTreeItemAccessible::tree() const
{
    return m_view ? VraxTreeAccessible::of(m_view) : nullptr;
}

QWindow *VraxTreeItemAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *VraxTreeItemAccessible::parent() const
{
    VraxTreeAccessible *view = tree();
    if (!view || !isValid())
        return nullptr;
    const QModelIndex parent = m_index.parent();
    return parent == m_view->rootIndex() ? view : view->item(parent);
}

QAccessibleInterface *VraxTreeItemAccessible::child(int index) const
{
    VraxTreeAccessible *view = tree();
    return view && isValid() ? view->childOf(m_index, index) : nullptr;
}

int VraxTreeItemAccessible::childCount() const
{
    VraxTreeAccessible *view = tree();
    return view && isValid() ? view->childCountOf(m_index) : 0;
}

int VraxTreeItemAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *item = dynamic_cast<const VraxTreeItemAccessible *>(child);
    if (!item || !item->isValid() || !isValid() || item->index().parent() != QModelIndex(m_index))
        return -1;
    return item->index().row();
}

QAccessibleInterface *VraxTreeItemAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface *candidate = child(i);
        if (candidate && candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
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
    state.focused = m_view->hasFocus() && m_view->currentIndex().siblingAtColumn(0) == QModelIndex(m_index);
    const QRect shown = m_view->visualRect(m_index);
    state.invisible = shown.isEmpty();
    state.offscreen = !shown.intersects(m_view->viewport()->rect());
    if (m_index.model()->hasChildren(m_index)) {
        state.expandable = true;
        state.expanded = m_view->isExpanded(m_index);
        state.collapsed = !state.expanded;
    }
    return state;
}
