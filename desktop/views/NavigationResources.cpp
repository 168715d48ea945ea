/*
 * Registers the icon resource once per process, whichever thread asks first.
 */
#include "NavigationResources.h"

#include <QtGlobal>
#include <mutex>

void initNavigationResources()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(nav_icons); });
}
