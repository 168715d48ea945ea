#pragma once

#include "PressableButtonAccessible.h"

// What a screen reader reads of an entry of a navigation column: a tab, selected while its destination is shown.
// Qt reads a checkable button as a check box, which says nothing about a place to go.
class NavigationEntryAccessible : public PressableButtonAccessible
{
public:
    explicit NavigationEntryAccessible(QAbstractButton *button);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
};
