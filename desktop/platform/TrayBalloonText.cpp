#include "TrayBalloonText.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

bool trayBalloonsReadMarkup()
{
    // The same test Qt makes when it chooses the D-Bus tray over the XEmbed one.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface()
        && bus.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value();
}

QString trayBalloonText(const QString &text)
{
    return trayBalloonsReadMarkup() ? text.toHtmlEscaped() : text;
}
