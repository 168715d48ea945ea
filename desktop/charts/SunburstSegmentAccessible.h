#pragma once

#include <QAccessibleObject>

class SunburstItem;
class SunburstView;

// One arc of a sunburst to a screen reader: the object's name, the worst state below it as the value, the arcs of
// the next ring on it as children, and a press that opens the object as a click does.
class SunburstSegmentAccessible : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit SunburstSegmentAccessible(SunburstItem *item);

    bool isValid() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    SunburstItem *item() const;
    SunburstView *view() const;
};
