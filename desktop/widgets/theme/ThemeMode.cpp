#include "ThemeMode.h"

#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"

#include <QFile>

bool darkModeActive()
{
    const VraxDesktopApplication *application = VraxDesktopApplication::instance();
    return application && application->darkModeActive();
}

bool darkModeSetting()
{
    return AppSettings().value(QStringLiteral("darkMode"), false).toBool();
}

QString themedIconPath(const QString &path)
{
    const QString dark = path + QStringLiteral("_dark");
    return darkModeActive() && QFile::exists(dark) ? dark : path;
}

QIcon themedIcon(const QString &path)
{
    return QIcon(themedIconPath(path));
}
