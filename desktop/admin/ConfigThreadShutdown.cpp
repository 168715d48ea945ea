#include "ConfigThreadShutdown.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace VraxConfigViewer {

void stopOnQuit(QThread *thread)
{
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, thread, [thread] {
        thread->requestInterruption();
        thread->wait(QDeadlineTimer(threadShutdownWaitMs));
    });
}

} // namespace VraxConfigViewer
