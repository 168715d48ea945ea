#include "QuickSurface.h"

#include "shared/SharedOpenGlContext.h"

#include <QQmlComponent>
#include <QQmlEngine>

void QuickSurface::prepare()
{
    SharedOpenGlContext::ensure();
    registerQtQuickTypes();
}

// Qt keeps the QML it compiles in the user's cache folder, each file under its resource path, and takes the compiled
// copy of a file from the resources without asking whether the file changed since: after an update the client ran
// the QML of the build before (the Add Widget dialog read as an unnamed dialog, as it was before it took its heading
// as its title). The client compiles its QML anew in each process. Qt reads that choice once, as the process's first
// engine starts, which is this one; the environment holds it only meanwhile, so that the programs the client starts
// (a device's tool, a browser) keep their own caches.
void QuickSurface::registerQtQuickTypes()
{
    static const bool registered = [] {
        const char *choice = "QML_DISABLE_DISK_CACHE";
        const bool chosenOutside = qEnvironmentVariableIsSet(choice);
        qputenv(choice, "1");
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nQtObject {}", QUrl());
        if (!chosenOutside)
            qunsetenv(choice);
        return true;
    }();
    Q_UNUSED(registered)
}
