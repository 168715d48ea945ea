/*
 * Answers value queries by turning the wheel's texts into integers. numbers() keeps the order of
 * the wheel's values(), so a position found in it can be passed to choose().
 */
#include "WheelAccessible.h"

#include "InfiniteScrollingWidget.h"
#include "desktop/widgets/AccessibleFactory.h"

#include <algorithm>

WheelAccessible::WheelAccessible(InfiniteScrollingWidget *wheel)
    : StepValueAccessible(wheel, QAccessible::SpinBox)
{ }

void WheelAccessible::install()
{
    installAccessibleFactory(accessibleFactory<WheelAccessible, InfiniteScrollingWidget>);
}

QString WheelAccessible::text(QAccessible::Text type) const
{
    // The text stays as the wheel has it, so minute 5 reads "05" while currentValue() gives 5.
    if (type == QAccessible::Value)
        return wheel()->currentValue();
    return QAccessibleWidget::text(type);
}

QVariant WheelAccessible::currentValue() const
{
    return wheel()->currentValue().toInt();
}

void WheelAccessible::setCurrentValue(const QVariant &value)
{
    // A number that is not on the wheel gives -1 and changes nothing.
    const int index = int(numbers().indexOf(value.toInt()));
    if (index != -1)
        wheel()->choose(index);
}

QVariant WheelAccessible::maximumValue() const
{
    const QList<int> all = numbers();
    // Searched for, because the time picker's lists run downwards; an empty wheel reports 0.
    return all.isEmpty() ? 0 : *std::max_element(all.cbegin(), all.cend());
}

QVariant WheelAccessible::minimumValue() const
{
    const QList<int> all = numbers();
    return all.isEmpty() ? 0 : *std::min_element(all.cbegin(), all.cend());
}

InfiniteScrollingWidget *WheelAccessible::wheel() const
{
    // The constructor accepts no other type of widget, so the cast holds.
    return static_cast<InfiniteScrollingWidget *>(widget());
}

QList<int> WheelAccessible::numbers() const
{
    QList<int> all;
    for (const QString &value : wheel()->values())
        all.append(value.toInt());
    return all;
}
