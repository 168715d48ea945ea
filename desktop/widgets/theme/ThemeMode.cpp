/*
 * Reports the active theme from the running application and the chosen one from the settings, and
 * picks icon files by the active one.
 */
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
    // A bitmap keeps its extension last, where the icon looks for its "@2x" twin.
    const int extension = path.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name is no extension: "a.b/icon" becomes "a.b/icon_dark", while "icon.png"
    // becomes "icon_dark.png".
    const int at = extension > path.lastIndexOf(QLatin1Char('/')) ? extension : path.size();
    const QString dark = QString(path).insert(at, QStringLiteral("_dark"));
    return darkModeActive() && QFile::exists(dark) ? dark : path;
}

QIcon themedIcon(const QString &path)
{
    return QIcon(themedIconPath(path));
}
