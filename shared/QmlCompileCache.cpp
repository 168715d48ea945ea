#include "QmlCompileCache.h"

#include <QtGlobal>

namespace QmlCompileCache {

void switchOff()
{
    const char *choice = "QML_DISABLE_DISK_CACHE";
    if (!qEnvironmentVariableIsSet(choice))
        qputenv(choice, "1");
}

} // namespace QmlCompileCache
