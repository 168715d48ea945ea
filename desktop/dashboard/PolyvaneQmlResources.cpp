/*
 * Registers the two compiled-in resource sets once, even if several threads call together.
 */
#include "PolyvaneQmlResources.h"

#include <QtGlobal>
#include <mutex>

void initPolyvaneQmlResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Q_INIT_RESOURCE(polyvane_dashboard);
        Q_INIT_RESOURCE(polyvane_sets);
    });
}
