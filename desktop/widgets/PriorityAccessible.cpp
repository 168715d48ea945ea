#include "PriorityAccessible.h"

#include "AccessibleFactory.h"
#include "PriorityWidget.h"

PriorityAccessible::PriorityAccessible(PriorityWidget *widget)
    : StepValueAccessible(widget, QAccessible::Slider)
{ }

void PriorityAccessible::install()
{
    installAccessibleFactory(accessibleFactory<PriorityAccessible, PriorityWidget>);
}

QString PriorityAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return QString::number(priorityWidget()->priority());
    return QAccessibleWidget::text(type);
}

QAccessible::State PriorityAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = !priorityWidget()->isEditable();
    return state;
}

QVariant PriorityAccessible::currentValue() const
{
    return priorityWidget()->priority();
}

void PriorityAccessible::setCurrentValue(const QVariant &value)
{
    priorityWidget()->choose(value.toInt());
}

QVariant PriorityAccessible::maximumValue() const
{
    return PriorityWidget::HighestPriority;
}

QVariant PriorityAccessible::minimumValue() const
{
    return PriorityWidget::LowestPriority;
}

PriorityWidget *PriorityAccessible::priorityWidget() const
{
    return static_cast<PriorityWidget *>(widget());
}
