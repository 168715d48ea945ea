#pragma once

#include "desktop/widgets/StepValueAccessible.h"

class PriorityWidget;

// A priority's stars as a screen reader reads them: a slider named "Priority" whose value is the number of full
// stars, from 1 to 5, which a reader can also set where the stars are editable.
class PriorityAccessible : public StepValueAccessible
{
public:
    explicit PriorityAccessible(PriorityWidget *widget);

    // Makes every priority widget answer with this interface; safe to call more than once.
    static void install();

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;

private:
    PriorityWidget *priorityWidget() const;
};
