/*
 * Stands between an open row and its child rows, taking counts and item interfaces from the view's
 * VraxTreeAccessible. Its geometry is put together from those items. Once the row or view is gone,
 * the navigation methods give null, zero or -1.
 */
#include "VraxTreeGroupAccessible.h"

#include "VraxTreeAccessible.h"
#include "VraxTreeItemAccessible.h"

#include <QModelIndex>
#include <QRect>

QAccessibleInterface *VraxTreeGroupAccessible::parent() const
{
    VraxTreeAccessible *view = tree();
    return view && isValid() ? view->item(m_index) : nullptr;
}

QAccessibleInterface *VraxTreeGroupAccessible::child(int index) const
{
    VraxTreeAccessible *view = tree();
    return view && isValid() ? view->childOf(m_index, index) : nullptr;
}

int VraxTreeGroupAccessible::childCount() const
{
    VraxTreeAccessible *view = tree();
    return view && isValid() ? view->childCountOf(m_index) : 0;
}

int VraxTreeGroupAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *item = dynamic_cast<const VraxTreeItemAccessible *>(child);
    // Only a direct child of this row is accepted, so its model row is also its position in the
    // group.
    if (!item || !item->isValid() || !isValid() || item->index().parent() != QModelIndex(m_index))
        return -1;
    return item->index().row();
}

QAccessibleInterface *VraxTreeGroupAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface *candidate = child(i);
        if (candidate && candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}

QRect VraxTreeGroupAccessible::rect() const
{
    QRect shown;
    for (int i = 0; i < childCount(); ++i) {
        // Items without a place in the view return a null rect, which leaves the union unchanged.
        // Rows covering y 100 to 119 and 120 to 139 give 100 to 139.
        if (QAccessibleInterface *row = child(i))
            shown |= row->rect();
    }
    return shown;
}

QAccessible::State VraxTreeGroupAccessible::state() const
{
    QAccessible::State state;
    state.invalid = !isValid();
    state.invisible = rect().isEmpty();
    return state;
}
