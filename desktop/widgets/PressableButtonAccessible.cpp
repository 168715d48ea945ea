#include "PressableButtonAccessible.h"

#include <QAbstractButton>

PressableButtonAccessible::PressableButtonAccessible(QAbstractButton *button, QAccessible::Role role)
    : QAccessibleWidget(button, role)
{ }

QStringList PressableButtonAccessible::actionNames() const
{
    return { QAccessibleActionInterface::pressAction() };
}

void PressableButtonAccessible::doAction(const QString &actionName)
{
    if (actionName == QAccessibleActionInterface::pressAction() && button()->isEnabled())
        button()->click();
}

QAbstractButton *PressableButtonAccessible::button() const
{
    return static_cast<QAbstractButton *>(widget());
}
