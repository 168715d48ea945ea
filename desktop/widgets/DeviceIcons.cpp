#include "DeviceIcons.h"

#include "desktop/widgets/theme/ThemeMode.h"
#include "desktop/widgets/theme/ThemeResources.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmapCache>
#include <QStandardPaths>
#include <QUrl>

namespace DeviceIconsInternal {

QString cacheFileName(const QString &serverAddress, const QString &iconName)
{
    QString name = QString::fromLatin1(QUrl::toPercentEncoding(serverAddress)) + QLatin1Char('_') + iconName;
    name.remove(QStringLiteral(".png?svg"));
    return name;
}

// The kinds' icons stand on the rows of trees and lists: the dark theme draws them lighter. Each is drawn from its
// vector image once per theme and size: a tree asks for one per row as it lays out or paints its rows.
QPixmap resourcePixmap(const QString &path, int width, int height)
{
    initThemeResources();
    const QString themed = themedIconPath(path);
    const QString key = QStringLiteral("%1-%2-%3-%4").arg(themed).arg(width).arg(height).arg(qApp->devicePixelRatio());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QIcon(themed).pixmap(QSize(width, height), QIcon::Normal, QIcon::Off);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace DeviceIconsInternal

QString deviceIconCachePath(const QString &serverAddress, const QString &iconName)
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/')
        + DeviceIconsInternal::cacheFileName(serverAddress, iconName);
}

bool isDeviceIconCached(const QString &serverAddress, const QString &iconName)
{
    return !QStandardPaths::locate(
        QStandardPaths::CacheLocation, DeviceIconsInternal::cacheFileName(serverAddress, iconName))
                .isEmpty();
}

QPixmap deviceIconPixmap(const QString &serverAddress, const QString &iconName, int width, int height)
{
    const QString fileName = DeviceIconsInternal::cacheFileName(serverAddress, iconName);
    // The size is part of the key: one icon is asked for at several sizes.
    const QString key = QStringLiteral("%1-%2-%3").arg(fileName).arg(width).arg(height);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QString path = QStandardPaths::locate(QStandardPaths::CacheLocation, fileName);
    if (path.isEmpty())
        return objectTypeIcon(6, width, height);
    pixmap = QIcon(path).pixmap(QSize(width, height), QIcon::Normal, QIcon::Off);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap objectTypeIcon(int objectType, int width, int height)
{
    const QString path = objectType == 4 ? QStringLiteral(":/svg/probe")
        : objectType == 6                ? QStringLiteral(":/svg/generic_device")
                                         : QStringLiteral(":/svg/group");
    return DeviceIconsInternal::resourcePixmap(path, width, height);
}

QPixmap probeIcon(bool offline, int width, int height)
{
    return DeviceIconsInternal::resourcePixmap(
        offline ? QStringLiteral(":/svg/probeoffline") : QStringLiteral(":/svg/probe"), width, height);
}
