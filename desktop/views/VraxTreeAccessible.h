#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QModelIndex>
#include <QPersistentModelIndex>

class VraxTreeView;

// What a screen reader sees of the modern device tree. The view paints its rows and tiles itself, so Qt finds no
// item in it; this interface offers every laid-out object as a tree item below its parent, in the model's order,
// and keeps one item interface per row for as long as the row lives.
class VraxTreeAccessible : public QAccessibleWidget
{
public:
    explicit VraxTreeAccessible(VraxTreeView *view);
    ~VraxTreeAccessible() override;

    // Makes Qt ask this class for the interface of every tree view; safe to call more than once.
    static void install();
    // Tells the screen reader which item is now the current one.
    static void announceCurrent(VraxTreeView *view, const QModelIndex &current);
    // Tells the screen reader that an item opened or closed.
    static void announceExpansion(VraxTreeView *view, const QModelIndex &index);
    static VraxTreeAccessible *of(VraxTreeView *view);

    VraxTreeView *view() const;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // The children shown below an item: all its rows while it is expanded, none while it is collapsed.
    int childCountOf(const QModelIndex &parent) const;
    QAccessibleInterface *childOf(const QModelIndex &parent, int row) const;
    QAccessibleInterface *item(const QModelIndex &index) const;
    // The group that holds the rows shown below an open row.
    QAccessibleInterface *group(const QModelIndex &row) const;

private:
    using Interfaces = QHash<QPersistentModelIndex, QAccessible::Id>;

    template<typename Interface> QAccessibleInterface *kept(Interfaces &kept, const QModelIndex &index) const;
    void dropGoneItems() const;

    mutable Interfaces m_items;
    mutable Interfaces m_groups;
    mutable int m_dropAt = 64;
};
