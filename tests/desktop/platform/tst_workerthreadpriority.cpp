/*
 * Starts a thread through WorkerThreadPriority::start, reads the nice value from inside it and
 * expects 19, the weakest on Linux, while the starting thread's own value stays unchanged.
 */
#include "desktop/platform/WorkerThreadPriority.h"
#include "support/TestWaits.h"

#include <QThread>
#include <QtTest>
#include <cerrno>
#include <sys/resource.h>

class TestWorkerThreadPriority : public QObject
{
    Q_OBJECT
private slots:
    void workerRunsAtTheLowestPriority();
};

namespace {
int ownNice()
{
    // -1 is a valid nice value, so errno, cleared first, tells a failure; -100 lies outside -20 to
    // 19.
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, 0);
    return errno == 0 ? nice : -100;
}
} // namespace

void TestWorkerThreadPriority::workerRunsAtTheLowestPriority()
{
    const int starter = ownNice();
    QVERIFY(starter != -100);
    QThread thread;
    QObject inside;
    inside.moveToThread(&thread);
    WorkerThreadPriority::start(&thread);
    // The first work the thread's event loop does already runs at the lowered priority.
    int worker = -100;
    // Blocks until the lambda has run, so worker can be captured by reference and read afterwards.
    QMetaObject::invokeMethod(
        &inside, [&worker] { worker = ownNice(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    QVERIFY(thread.wait(TestWaits::bound));
    QCOMPARE(worker, 19);
    QCOMPARE(ownNice(), starter);
}

QTEST_GUILESS_MAIN(TestWorkerThreadPriority)
#include "tst_workerthreadpriority.moc"
