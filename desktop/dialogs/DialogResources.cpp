#include "DialogResources.h"

#include <QtGlobal>
#include <mutex>

void initDialogResources()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(dialogs); });
}
