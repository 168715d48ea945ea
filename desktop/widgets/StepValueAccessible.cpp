/*
 * Offers a widget's accessible interface together with a value interface that steps by one.
 */
#include "StepValueAccessible.h"

StepValueAccessible::StepValueAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{ }

void *StepValueAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast yields the address of the value interface's part of the object, which differs from
    // that of the first base.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant StepValueAccessible::minimumStepSize() const
{
    return 1;
}
