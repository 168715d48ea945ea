/*
 * Registers the icons once per process, even when threads race.
 */
#include "ToolkitResources.h"

#include <QtGlobal>
#include <mutex>

void initToolkitResources()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(toolkit_icons); });
}
