#include "ThemeMode.h"

#include "shared/AppSettings.h"

#include <atomic>

namespace ThemeModeInternal {

std::atomic_bool darkMode { false };

} // namespace ThemeModeInternal

bool darkModeActive()
{
    return ThemeModeInternal::darkMode.load();
}

void setDarkModeActive(bool dark)
{
    ThemeModeInternal::darkMode.store(dark);
}

bool darkModeSetting()
{
    return AppSettings().value(QStringLiteral("darkMode"), false).toBool();
}
