#include "WorkerThreadPriority.h"

#include <QDebug>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <sys/resource.h>

void WorkerThreadPriority::start(QThread *thread)
{
    // Connected without a context object, the slot runs on the new thread, before anything else there.
    QObject::connect(thread, &QThread::started, [] { lowerCurrentThread(); });
    thread->start(QThread::InheritPriority);
}

void WorkerThreadPriority::lowerCurrentThread()
{
    // On Linux the "process" of setpriority with id 0 is the calling thread alone.
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, 0);
    if (errno != 0 || setpriority(PRIO_PROCESS, 0, current + Lowering) != 0)
        qWarning() << "WorkerThreadPriority: cannot lower the thread's priority:" << strerror(errno);
}
