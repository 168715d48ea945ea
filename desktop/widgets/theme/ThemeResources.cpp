/*
 * Registers the compiled-in resources once per process, even when several threads ask together.
 */
#include "ThemeResources.h"

#include <QtGlobal>
#include <mutex>

void initThemeResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Q_INIT_RESOURCE(theme_css);
        Q_INIT_RESOURCE(theme_icons);
    });
}
