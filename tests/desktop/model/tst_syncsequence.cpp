#include "desktop/model/SyncSequence.h"

#include <QtTest>
#include <functional>

namespace {

struct QueuedCall
{
    int type = 0;
};

} // namespace

// How a sequenced sync lets a call in: one operation at a time, later calls queued in order, and a call for an
// account that cannot be served dropped without holding up what waits behind it.
class TestSyncSequence : public QObject
{
    Q_OBJECT

private slots:
    void enter_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<int>("queued");
        QTest::newRow("idle, usable account") << false << true << true << 0;
        QTest::newRow("idle, unusable account") << false << false << false << 0;
        QTest::newRow("busy: waits, the account asked later") << true << true << false << 1;
        QTest::newRow("busy, unusable account: still waits") << true << false << false << 1;
    }

    void enter()
    {
        QFETCH(bool, busy);
        QFETCH(bool, usable);
        QFETCH(bool, entered);
        QFETCH(int, queued);
        SyncSequence<QueuedCall> sequence;
        if (busy)
            sequence.begin(1, nullptr);
        int askedAccount = 0;
        const auto isUsable = [&] {
            ++askedAccount;
            return usable;
        };
        QCOMPARE(sequence.enter({ 7 }, isUsable, [](const QueuedCall &) { return true; }), entered);
        QCOMPARE(sequence.queue().size(), queued);
        QCOMPARE(askedAccount, busy ? 0 : 1);
        QCOMPARE(sequence.isBusy(), busy);
    }

    // When the running operation ends, each queued call enters again; one whose account is gone is dropped and the
    // sequence moves on to the next, so the whole queue drains.
    void droppedCallsDrainTheQueue()
    {
        SyncSequence<QueuedCall> sequence;
        sequence.begin(1, nullptr);
        sequence.enqueue({ 2 });
        sequence.enqueue({ 3 });
        QList<int> started;
        bool anyEntered = false;
        std::function<bool(const QueuedCall &)> start = [&](const QueuedCall &call) {
            started.append(call.type);
            anyEntered = sequence.enter(
                             call, [] { return false; }, start)
                || anyEntered;
            return true;
        };
        sequence.finish(start);
        QCOMPARE(started, (QList<int> { 2, 3 }));
        QVERIFY(!anyEntered);
        QVERIFY(sequence.queue().isEmpty());
        QVERIFY(!sequence.isBusy());
    }
};

QTEST_GUILESS_MAIN(TestSyncSequence)
#include "tst_syncsequence.moc"
