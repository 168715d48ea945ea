#pragma once

#include <QAccessibleWidget>

// A control a screen reader reads and sets as a value that goes in steps of one (a priority's stars, a wheel of
// numbers): the widget's interface with the value interface beside it.
class StepValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    StepValueAccessible(QWidget *widget, QAccessible::Role role);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QVariant minimumStepSize() const override;
};
