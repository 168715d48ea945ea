#pragma once

#include <QAccessibleWidget>

class SunburstItem;
class SunburstView;

// What a screen reader sees of a sunburst. The rings are painted, so Qt finds nothing in them; this interface offers
// the arcs of the innermost ring as tree items, each holding the arcs of the ring beyond it that lie on it, in the
// order the arcs follow each other.
class SunburstAccessible : public QAccessibleWidget
{
public:
    explicit SunburstAccessible(SunburstView *view);

    // Makes Qt ask this class for the interfaces of every sunburst and its arcs; safe to call more than once.
    static void install();
    // The view an arc is drawn in, or null once the arc's sunburst is gone.
    static SunburstView *viewOf(const SunburstItem *item);
    // The arc of the ring beyond the node that is drawn under the point on the screen, or null.
    static QAccessibleInterface *ringAt(const SunburstItem *node, const QPoint &global);

    // Named by the object in its centre, unless it was given a name.
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    SunburstView *view() const;
};
