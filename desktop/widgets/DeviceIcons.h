#pragma once

#include <QPixmap>
#include <QString>

// Device icons: the icon image of a device that the server provides, cached as a file per server in the user's
// cache folder, or a built-in icon of the object kind. The path functions are also used off the GUI thread.

// The cache file of a server's icon: the server address percent-encoded, "_", the icon name, without ".png?svg".
QString deviceIconCachePath(const QString &serverAddress, const QString &iconName);
bool isDeviceIconCached(const QString &serverAddress, const QString &iconName);

// The cached icon of the device at that size, or the generic device icon while the server's icon is not cached.
QPixmap deviceIconPixmap(const QString &serverAddress, const QString &iconName, int width, int height);

// The built-in icon of a probe (4), a device (6) or a group (any other type).
QPixmap objectTypeIcon(int objectType, int width, int height);
QPixmap probeIcon(bool offline, int width, int height);
