/*
 * Holds the view and row through references that notice their removal, so tree and window give
 * null once the view is destroyed.
 */
#include "VraxTreeNodeAccessible.h"

#include "VraxTreeAccessible.h"
#include "VraxTreeView.h"

#include <QWidget>
#include <QWindow>

VraxTreeNodeAccessible::VraxTreeNodeAccessible(VraxTreeView *view, const QModelIndex &index)
    : m_view(view)
    , m_index(index)
{ }

bool VraxTreeNodeAccessible::isValid() const
{
    // Giving the view another model also ends the object, even while its old row still exists.
    return m_view && m_index.isValid() && m_index.model() == m_view->model();
}

VraxTreeAccessible *VraxTreeNodeAccessible::tree() const
{
    return m_view ? VraxTreeAccessible::of(m_view) : nullptr;
}

QWindow *VraxTreeNodeAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}
