#include "PriorityAccessible.h"

#include "PriorityWidget.h"

namespace {

QAccessibleInterface *priorityFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<PriorityWidget *>(object);
    return widget ? new PriorityAccessible(widget) : nullptr;
}

} // namespace

PriorityAccessible::PriorityAccessible(PriorityWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Slider)
{ }

void PriorityAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(priorityFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

void *PriorityAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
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

QVariant PriorityAccessible::minimumStepSize() const
{
    return 1;
}

PriorityWidget *PriorityAccessible::priorityWidget() const
{
    return static_cast<PriorityWidget *>(widget());
}
