#pragma once

#include "desktop/widgets/StepValueAccessible.h"

class InfiniteScrollingWidget;

// A wheel of numbers (the hours, the minutes of a time picker) as a screen reader reads it: a spin button named by
// its label whose value is the wheel's middle row, which a reader can also set.
class WheelAccessible : public StepValueAccessible
{
public:
    explicit WheelAccessible(InfiniteScrollingWidget *wheel);

    // Makes every wheel answer with this interface; safe to call more than once.
    static void install();

    QString text(QAccessible::Text type) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;

private:
    InfiniteScrollingWidget *wheel() const;
    QList<int> numbers() const;
};
