#pragma once

#include "PressableButtonAccessible.h"

// What a screen reader reads of a checkable button that opens and closes a section below it: a button, expanded
// while it is checked. Qt reads a checkable button as a check box, which says nothing of a section that opens.
class DisclosureButtonAccessible : public PressableButtonAccessible
{
public:
    explicit DisclosureButtonAccessible(QAbstractButton *button);

    QAccessible::State state() const override;
};
