/*
 * Registers the compiled-in icons once per process, even with concurrent first calls.
 */
#include "desktop/admin/MultiServerSettingsResources.h"

#include <QtGlobal>
#include <mutex>

void initMultiServerSettingsResources()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(multiserversettings); });
}
