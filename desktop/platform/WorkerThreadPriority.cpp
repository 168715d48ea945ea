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
    // On Linux the "process" of setpriority with id 0 is the calling thread alone. Raising the nice value needs no
    // rights.
    if (setpriority(PRIO_PROCESS, 0, LowestNice) != 0)
        qWarning() << "WorkerThreadPriority: cannot lower the thread's priority:" << strerror(errno);
}
