#include "ThemeMode.h"

#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"

bool darkModeActive()
{
    const VraxDesktopApplication *application = VraxDesktopApplication::instance();
    return application && application->darkModeActive();
}

bool darkModeSetting()
{
    return AppSettings().value(QStringLiteral("darkMode"), false).toBool();
}
