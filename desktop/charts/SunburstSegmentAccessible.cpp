/*
 * Answers a screen reader's queries about one arc straight from its SunburstItem, keeping no state
 * of its own. Moving up or down follows the item tree, with QAccessible asked for the interface of
 * the item reached. Queries that read the arc or the view check isValid() first, because an item
 * can exist before its arc is made.
 */
#include "SunburstSegmentAccessible.h"

#include "desktop/charts/SunburstAccessible.h"
#include "desktop/charts/SunburstItem.h"
#include "desktop/charts/SunburstView.h"
#include "desktop/widgets/StatusPresentation.h"

#include <QGraphicsItem>

SunburstSegmentAccessible::SunburstSegmentAccessible(SunburstItem *item)
    : QAccessibleObject(item)
{ }

SunburstItem *SunburstSegmentAccessible::item() const
{
    // The unchecked cast holds because the constructor takes nothing but a SunburstItem.
    return static_cast<SunburstItem *>(object());
}

SunburstView *SunburstSegmentAccessible::view() const
{
    return SunburstAccessible::viewOf(item());
}

// An arc of a sunburst that was laid out anew (or of a node never drawn, the centre) is not offered.
bool SunburstSegmentAccessible::isValid() const
{
    // The base check has to come first: object() is null once the item is deleted, and item()->arc
    // would then be read through null.
    return QAccessibleObject::isValid() && item()->arc && view();
}

QAccessibleInterface *SunburstSegmentAccessible::parent() const
{
    if (!isValid())
        return nullptr;
    auto *above = qobject_cast<SunburstItem *>(item()->parent());
    // The root item gets no arc, so arcs of the innermost ring have the view itself as parent.
    if (!above || !above->arc)
        return QAccessible::queryAccessibleInterface(view());
    return QAccessible::queryAccessibleInterface(above);
}

QAccessibleInterface *SunburstSegmentAccessible::child(int index) const
{
    // value() yields null for an index out of range, which ends as a null interface.
    return isValid() ? QAccessible::queryAccessibleInterface(item()->rings().value(index)) : nullptr;
}

int SunburstSegmentAccessible::childCount() const
{
    return isValid() ? int(item()->rings().size()) : 0;
}

int SunburstSegmentAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    auto *node = child ? qobject_cast<SunburstItem *>(child->object()) : nullptr;
    return node && isValid() ? int(item()->rings().indexOf(node)) : -1;
}

QAccessibleInterface *SunburstSegmentAccessible::childAt(int x, int y) const
{
    return isValid() ? SunburstAccessible::ringAt(item(), QPoint(x, y)) : nullptr;
}

QString SunburstSegmentAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    if (t == QAccessible::Name)
        return item()->name;
    if (t == QAccessible::Value)
        return item()->status ? statusText(item()->status) : QString();
    return {};
}

QRect SunburstSegmentAccessible::rect() const
{
    if (!isValid())
        return {};
    SunburstView *shown = view();
    // The scene bounds already include the rings' zoom and drag; what remains is scene to
    // viewport, then viewport to screen.
    const QRect local = shown->mapFromScene(item()->arc->sceneBoundingRect()).boundingRect();
    return QRect(shown->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State SunburstSegmentAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // An arc without a share of the ring is not drawn.
    state.invisible = item()->spanAngle == 0;
    const QRect shown = rect();
    state.offscreen = !shown.intersects(QRect(view()->viewport()->mapToGlobal(QPoint()), view()->viewport()->size()));
    if (!item()->rings().isEmpty()) {
        state.expandable = true;
        state.expanded = true;
    }
    return state;
}

void *SunburstSegmentAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The action base lies at another address than the object, and a void pointer can't be
    // adjusted later, so the cast must happen here.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

QStringList SunburstSegmentAccessible::actionNames() const
{
    return { pressAction() };
}

void SunburstSegmentAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && isValid())
        emit view()->itemClicked(item()->id);
}
