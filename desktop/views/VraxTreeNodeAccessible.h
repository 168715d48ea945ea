#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPersistentModelIndex>
#include <QPointer>

class VraxTreeView;
class VraxTreeAccessible;

// What every object a screen reader finds inside the modern device tree shares: the view and the row it stands
// for, valid while the row lives in the view's model.
class VraxTreeNodeAccessible : public QAccessibleInterface
{
public:
    VraxTreeNodeAccessible(VraxTreeView *view, const QModelIndex &index);

    QModelIndex index() const { return m_index; }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    void setText(QAccessible::Text, const QString &) override { }

protected:
    VraxTreeAccessible *tree() const;

    QPointer<VraxTreeView> m_view;
    QPersistentModelIndex m_index;
};
