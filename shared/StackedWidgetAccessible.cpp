#include "StackedWidgetAccessible.h"

#include <QStackedWidget>

namespace {

QAccessibleInterface *stackedWidgetFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QStackedWidget"))
        return nullptr;
    auto *stack = qobject_cast<QStackedWidget *>(object);
    return stack ? new StackedWidgetAccessible(stack) : nullptr;
}

} // namespace

StackedWidgetAccessible::StackedWidgetAccessible(QStackedWidget *stack)
    : QAccessibleWidget(stack, QAccessible::LayeredPane)
{ }

void StackedWidgetAccessible::install()
{
    QAccessible::installFactory(stackedWidgetFactory);
}

QAccessible::Role StackedWidgetAccessible::role() const
{
    // Read each time: a stack is often named by its shown page, after its interface was made.
    return text(QAccessible::Name).isEmpty() ? QAccessible::Client : QAccessible::LayeredPane;
}
