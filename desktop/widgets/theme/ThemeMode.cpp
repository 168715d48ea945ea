#include "ThemeMode.h"

#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"

bool darkModeActive()
{
    // The class is checked by name: the launcher's and the library's copies have meta-objects of their own.
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application || !application->inherits("VraxDesktopApplication"))
        return false;
    return VraxDesktopApplication::instance()->darkModeActive();
}

bool darkModeSetting()
{
    return AppSettings().value(QStringLiteral("darkMode"), false).toBool();
}
