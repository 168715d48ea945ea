#include "ThemeMode.h"

#include <QSettings>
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
    return QSettings().value(QStringLiteral("darkMode"), false).toBool();
}
