/*
 * Registers the controls_icons resources once, however many callers or threads ask.
 */
#include "ControlsResources.h"

#include <QtGlobal>
#include <mutex>

void initControlsResources()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(controls_icons); });
}
