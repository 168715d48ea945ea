#pragma once

#include <QAccessible>
#include <set>

// The client's own accessible interfaces reach Qt through factories, which Qt keeps for the application's life and
// asks in the order given: each factory is installed once, however often its class asks for it.
inline void installAccessibleFactory(QAccessible::InterfaceFactory factory)
{
    static std::set<QAccessible::InterfaceFactory> installed;
    if (installed.insert(factory).second)
        QAccessible::installFactory(factory);
}

// A factory that answers every object of the class Control with a new Interface of it.
template<typename Interface, typename Control> QAccessibleInterface *accessibleFactory(const QString &, QObject *object)
{
    auto *control = qobject_cast<Control *>(object);
    return control ? new Interface(control) : nullptr;
}
