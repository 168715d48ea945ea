/*
 * Exposes the painted arcs to assistive technology by following the SunburstItem tree instead of
 * child widgets. The factory maps views and nodes to their interfaces, and the child methods here
 * answer for the root's rings alone. A view without a root reports no children.
 */
#include "SunburstAccessible.h"

#include "desktop/charts/SunburstItem.h"
#include "desktop/charts/SunburstSegmentAccessible.h"
#include "desktop/charts/SunburstView.h"
#include "desktop/widgets/AccessibleFactory.h"

#include <QGraphicsItem>

namespace {

QAccessibleInterface *sunburstFactory(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<SunburstView *>(object))
        return new SunburstAccessible(view);
    if (auto *item = qobject_cast<SunburstItem *>(object))
        return new SunburstSegmentAccessible(item);
    // Null leaves the object to whichever factory Qt asks next.
    return nullptr;
}

} // namespace

SunburstAccessible::SunburstAccessible(SunburstView *view)
    : QAccessibleWidget(view, QAccessible::Tree)
{ }

void SunburstAccessible::install()
{
    installAccessibleFactory(sunburstFactory);
}

SunburstView *SunburstAccessible::viewOf(const SunburstItem *item)
{
    // The centre's parent is the view; the other nodes hang below the centre.
    QObject *above = item ? item->parent() : nullptr;
    while (qobject_cast<SunburstItem *>(above))
        above = above->parent();
    return qobject_cast<SunburstView *>(above);
}

QAccessibleInterface *SunburstAccessible::ringAt(const SunburstItem *node, const QPoint &global)
{
    SunburstView *view = viewOf(node);
    if (!view)
        return nullptr;
    // From the screen to the viewport, on to the scene and then, per arc, into the item's own
    // coordinates, which is where contains expects the point.
    const QPointF scene = view->mapToScene(view->viewport()->mapFromGlobal(global));
    for (SunburstItem *ring : node->rings()) {
        if (ring->arc && ring->arc->contains(ring->arc->mapFromScene(scene)))
            return QAccessible::queryAccessibleInterface(ring);
    }
    return nullptr;
}

SunburstView *SunburstAccessible::view() const
{
    return static_cast<SunburstView *>(widget());
}

QString SunburstAccessible::text(QAccessible::Text t) const
{
    const QString text = QAccessibleWidget::text(t);
    // The root's name stands in when the widget supplies no name; other kinds of text pass through
    // unchanged.
    if (t != QAccessible::Name || !text.isEmpty() || !view()->root())
        return text;
    return view()->root()->name;
}

int SunburstAccessible::childCount() const
{
    return view()->root() ? int(view()->root()->rings().size()) : 0;
}

QAccessibleInterface *SunburstAccessible::child(int index) const
{
    if (!view()->root())
        return nullptr;
    // An index out of range makes value return null, for which Qt returns no interface.
    return QAccessible::queryAccessibleInterface(view()->root()->rings().value(index));
}

int SunburstAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    auto *item = child ? qobject_cast<SunburstItem *>(child->object()) : nullptr;
    if (!item || !view()->root())
        return -1;
    // An arc of an outer ring is not in this list and gives -1.
    return int(view()->root()->rings().indexOf(item));
}

QAccessibleInterface *SunburstAccessible::childAt(int x, int y) const
{
    return view()->root() ? ringAt(view()->root(), QPoint(x, y)) : nullptr;
}
