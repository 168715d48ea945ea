// The two entry points the launcher resolves by name; everything else in the library stays hidden.
#include "desktop/app/VraxDesktopRunner.h"

#include <QSplashScreen>

extern "C" {

__attribute__((visibility("default"))) const char *version()
{
    return VRAX_VERSION;
}

__attribute__((visibility("default"))) void run(void *splash)
{
    VraxDesktopRunner runner(static_cast<QSplashScreen *>(splash));
}
}
