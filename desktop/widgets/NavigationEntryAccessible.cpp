#include "NavigationEntryAccessible.h"

#include <QAbstractButton>

NavigationEntryAccessible::NavigationEntryAccessible(QAbstractButton *button)
    : PressableButtonAccessible(button, QAccessible::PageTab)
{ }

QString NavigationEntryAccessible::text(QAccessible::Text type) const
{
    const QString text = QAccessibleWidget::text(type);
    if (type != QAccessible::Name || !text.isEmpty())
        return text;
    return QString(button()->text()).remove(QLatin1Char('&'));
}

QAccessible::State NavigationEntryAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.selected = button()->isChecked();
    return state;
}
