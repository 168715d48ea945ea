#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// A button a screen reader presses with its one action, offered in the role that says what the button does.
class PressableButtonAccessible : public QAccessibleWidget
{
public:
    PressableButtonAccessible(QAbstractButton *button, QAccessible::Role role);

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

protected:
    QAbstractButton *button() const;
};
