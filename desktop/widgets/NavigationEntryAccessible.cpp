#include "NavigationEntryAccessible.h"

#include <QAbstractButton>

NavigationEntryAccessible::NavigationEntryAccessible(QAbstractButton *button)
    : QAccessibleWidget(button, QAccessible::PageTab)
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

QStringList NavigationEntryAccessible::actionNames() const
{
    return { QAccessibleActionInterface::pressAction() };
}

void NavigationEntryAccessible::doAction(const QString &actionName)
{
    if (actionName == QAccessibleActionInterface::pressAction() && button()->isEnabled())
        button()->click();
}

QAbstractButton *NavigationEntryAccessible::button() const
{
    return static_cast<QAbstractButton *>(widget());
}
