#include "desktop/widgets/PacedCallQueue.h"

#include <QtTest>
#include <memory>

class TestPacedCallQueue : public QObject
{
    Q_OBJECT

private slots:
    // With no time to spare, each pass of the event loop runs one call; the calls keep their order, and one queued
    // by a running call comes after those waiting already.
    void callsRunInTheirOrderOnePassAtATime()
    {
        PacedCallQueue queue(nullptr, 0);
        QList<int> ran;
        queue.enqueue([&] {
            ran << 1;
            queue.enqueue([&] { ran << 4; });
        });
        queue.enqueue([&] { ran << 2; });
        queue.enqueue([&] { ran << 3; });
        QVERIFY(ran.isEmpty());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ran, QList<int> { 1 });
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ran, (QList<int> { 1, 2 }));
        QTRY_VERIFY(queue.isEmpty());
        QCOMPARE(ran, (QList<int> { 1, 2, 3, 4 }));
    }

    // Calls that fit the budget run in one pass.
    void aPassRunsWhatFitsItsBudget()
    {
        PacedCallQueue queue(nullptr, 60000);
        int ran = 0;
        for (int i = 0; i < 100; ++i)
            queue.enqueue([&] { ++ran; });
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ran, 100);
        QVERIFY(queue.isEmpty());
    }

    // The calls still waiting go with their queue.
    void aQueueGoneRunsNoMore()
    {
        auto queue = std::make_unique<PacedCallQueue>(nullptr, 0);
        int ran = 0;
        for (int i = 0; i < 3; ++i)
            queue->enqueue([&] { ++ran; });
        QCoreApplication::sendPostedEvents();
        queue.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ran, 1);
    }
};

VRAX_TEST_MAIN(TestPacedCallQueue)
#include "tst_pacedcallqueue.moc"
