/*
 * Hands small lambdas to a worker and reads back, through atomics, on which thread they ran and
 * whether they had ended. The atomics are declared outside the worker's scope, so they outlive the
 * worker that writes to them.
 */
#include "shared/StartupWorker.h"
#include "support/TestEnvironment.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>
#include <atomic>

// The start's work handed to a worker runs there, once, and the worker is waited for before it goes.
class TestStartupWorker : public QObject
{
    Q_OBJECT

private slots:
    void runsOnceOffTheGuiThread()
    {
        std::atomic<int> runs { 0 };
        std::atomic<QThread *> thread { nullptr };
        {
            StartupWorker worker;
            QVERIFY(!worker.isStarted());
            worker.start([&] {
                thread = QThread::currentThread();
                ++runs;
            });
            // A second start is ignored, not queued: had it run as well, the counter would end at
            // 11 instead of 1.
            worker.start([&] { runs += 10; });
            QVERIFY(worker.isStarted());
        }
        QCOMPARE(runs.load(), 1);
        QVERIFY(thread.load() != nullptr);
        QVERIFY(thread.load() != QThread::currentThread());
    }

    void waitsForTheWork_data()
    {
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("asked to wait") << false;
        QTest::newRow("destroyed") << true;
    }

    void waitsForTheWork()
    {
        QFETCH(bool, destroyed);
        QSemaphore started;
        std::atomic<bool> finished { false };
        {
            StartupWorker worker;
            // Waiting before anything was started must return instead of blocking.
            worker.wait();
            worker.start([&] {
                started.release();
                QThread::msleep(200);
                finished = true;
            });
            // Holds the test until the work is running; its 200 ms sleep then keeps `finished`
            // false unless something really waits.
            started.acquire();
            if (!destroyed) {
                worker.wait();
                QVERIFY(finished);
            }
        }
        QVERIFY(finished);
    }
};

VRAX_TEST_MAIN(TestStartupWorker)
#include "tst_startupworker.moc"
