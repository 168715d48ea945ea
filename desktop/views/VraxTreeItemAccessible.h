#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPersistentModelIndex>
#include <QPointer>

class VraxTreeView;
class VraxTreeAccessible;

// One object of the modern device tree to a screen reader: its name, its status as the value, its counts or last
// value as the description, and its expanded and selected state.
class VraxTreeItemAccessible : public QAccessibleInterface
{
public:
    VraxTreeItemAccessible(VraxTreeView *view, const QModelIndex &index);

    QModelIndex index() const { return m_index; }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override;

private:
    VraxTreeAccessible *tree() const;

    QPointer<VraxTreeView> m_view;
    QPersistentModelIndex m_index;
};
