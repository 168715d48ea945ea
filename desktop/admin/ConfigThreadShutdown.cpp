/*
 * Ties a thread to the application's quit signal; the thread is also the connection's context, so
 * destroying it drops the tie.
 */
#include "ConfigThreadShutdown.h"

#include "desktop/model/UpdateThread.h"

#include <QCoreApplication>
#include <QThread>

namespace VraxConfigViewer {

void stopOnQuit(QThread *thread)
{
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, thread, [thread] {
        thread->requestInterruption();
        stopThread(thread, threadShutdownWaitMs);
    });
}

} // namespace VraxConfigViewer
