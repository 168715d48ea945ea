/*
 * Reports a checkable button as a push button whose expanded and collapsed states are opposites,
 * read from the checked state at each query.
 */
#include "DisclosureButtonAccessible.h"

#include <QAbstractButton>

DisclosureButtonAccessible::DisclosureButtonAccessible(QAbstractButton *button)
    : PressableButtonAccessible(button, QAccessible::Button)
{ }

QAccessible::State DisclosureButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = button()->isChecked();
    state.collapsed = !state.expanded;
    return state;
}
