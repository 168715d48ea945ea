#include "ExpandedStateSignal.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QString>
#include <QVariant>
#include <utility>

namespace {
// The name under which Qt's bridge opens its connection to the accessibility bus, and the paths it serves.
const QString bridgeConnection = QStringLiteral("a11y");
const QString itemPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString applicationPath = QStringLiteral("/org/a11y/atspi/accessible/root");

QDBusArgument applicationReference(const QDBusConnection &bus)
{
    QDBusArgument reference;
    reference.beginStructure();
    reference << bus.baseService() << QDBusObjectPath(applicationPath);
    reference.endStructure();
    return reference;
}
} // namespace

void signalExpandedState(QAccessibleInterface *item)
{
    const QDBusConnection bus(bridgeConnection);
    if (!item || !item->isValid() || !bus.isConnected())
        return;
    const QString path = itemPathPrefix + QString::number(QAccessible::uniqueId(item));
    const QAccessible::State state = item->state();
    // Both states: a reader keeps what it was told of each, and read a section just opened as still collapsed.
    for (const auto &[name, on] : { std::pair(QStringLiteral("expanded"), state.expanded),
             std::pair(QStringLiteral("collapsed"), state.collapsed) }) {
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
        signal << name << int(on) << 0 << QVariant::fromValue(QDBusVariant(0))
               << QVariant::fromValue(applicationReference(bus));
        bus.send(signal);
    }
}
