#pragma once

#include "VraxTreeNodeAccessible.h"

#include <QAccessible>

// The rows shown below an open row of the modern device tree, as one unnamed group inside that row. A screen reader
// reads a tree row (a table cell on the accessibility bus) by the texts of its children when it has any, so an open
// row holding its child rows directly would be read by their names instead of its own; the group between them has
// no text, so the row is read by its own name and state.
class VraxTreeGroupAccessible : public VraxTreeNodeAccessible
{
public:
    // The index is the open row's, whose children the group holds.
    using VraxTreeNodeAccessible::VraxTreeNodeAccessible;

    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override;
};
