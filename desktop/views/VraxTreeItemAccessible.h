#pragma once

#include "VraxTreeNodeAccessible.h"

#include <QAccessible>

// One object of the modern device tree to a screen reader: its name, its status as the value, its counts or last
// value as the description, and its expanded and selected state. While open, it holds the group of its child rows.
class VraxTreeItemAccessible : public VraxTreeNodeAccessible
{
public:
    using VraxTreeNodeAccessible::VraxTreeNodeAccessible;

    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override;
};
