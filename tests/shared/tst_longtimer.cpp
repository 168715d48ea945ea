/*
 * Checks a timer that counts 64-bit millisecond intervals by running an inner QTimer in turns of
 * limited length. The data-driven test looks at the timer just after its start, without waiting,
 * which is how intervals of many days can be tried. The other tests run the event loop, two of
 * them with turns cut to 20 ms by the constructor's second argument, so that a wait of several
 * turns ends quickly. Spies on the inner timer count the turns, and spies on the outer one count
 * what a user of the timer sees.
 */
#include "shared/LongTimer.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>
#include <limits>

namespace {
constexpr qint64 day = LongTimer::dayMs;
// Held as qint64 so that adding one in the rows below gives 2147483648 and does not overflow an
// int.
constexpr qint64 longestQTimer = std::numeric_limits<int>::max();
} // namespace

// Intervals beyond what a QTimer can count keep their length: nothing wraps, nothing fires early, and a long wait is
// re-armed turn by turn until the whole interval has passed.
class TestLongTimer : public QObject
{
    Q_OBJECT

private slots:
    void anyIntervalIsKept_data()
    {
        QTest::addColumn<qint64>("interval");
        QTest::addColumn<qint64>("firstTurn");
        QTest::newRow("zero") << 0LL << 0LL;
        QTest::newRow("negative counts as zero") << -5LL << 0LL;
        QTest::newRow("an hour") << 3600000LL << 3600000LL;
        QTest::newRow("a day") << day << day;
        // The rest of one millisecond must not lengthen the first turn; it is left for a second
        // one.
        QTest::newRow("a day and a millisecond") << day + 1 << day;
        QTest::newRow("longest QTimer interval") << longestQTimer << day;
        QTest::newRow("one millisecond more") << longestQTimer + 1 << day;
        QTest::newRow("30 days") << 30 * day << day;
        QTest::newRow("400 days") << 400 * day << day;
        // Adding anything to this count would overflow, so the row fails if an end time worked out
        // from it wraps round.
        QTest::newRow("largest count") << std::numeric_limits<qint64>::max() << day;
    }

    void anyIntervalIsKept()
    {
        QFETCH(qint64, interval);
        QFETCH(qint64, firstTurn);
        QObject owner;
        auto *timer = new LongTimer(&owner);
        timer->setObjectName(QStringLiteral("waiting"));
        timer->start(interval);
        // The name was given to the LongTimer, but the search asks for a QTimer, so it succeeds
        // only if a QTimer below owner carries that name too.
        auto *turn = owner.findChild<QTimer *>(QStringLiteral("waiting"));
        QVERIFY(turn);
        QVERIFY(timer->isActive());
        QCOMPARE(qint64(turn->interval()), firstTurn);
        QCOMPARE(timer->interval(), qMax<qint64>(0, interval));
        // The clock ran a little since the start, never ahead of it.
        const qint64 remaining = timer->remainingTime();
        // Five seconds of slack allow for a slow machine. For an interval of zero the accepted
        // range is -5000 to 0.
        QVERIFY2(remaining <= qMax<qint64>(0, interval) && remaining >= qMax<qint64>(0, interval) - 5000,
            qPrintable(QString::number(remaining)));
        timer->stop();
        QVERIFY(!timer->isActive());
        // A stopped timer answers -1, which keeps it apart from one whose time is just up.
        QCOMPARE(timer->remainingTime(), qint64(-1));
    }

    void longWaitFiresOnceAfterAllItsTurns()
    {
        LongTimer timer(nullptr, 20);
        timer.setSingleShot(true);
        QSignalSpy turns(timer.findChild<QTimer *>(), &QTimer::timeout);
        QSignalSpy fired(&timer, &LongTimer::timeout);
        QElapsedTimer clock;
        clock.start();
        timer.start(150);
        QVERIFY(fired.wait(30000));
        // One millisecond less than 150 is accepted, since the clock counts in whole milliseconds.
        QVERIFY2(clock.elapsed() >= 149, qPrintable(QString::number(clock.elapsed())));
        // 150 ms in turns of 20 are seven full turns (140) and one of 10, so eight is the least.
        // More turns are allowed, but they must still lead to a single timeout.
        QVERIFY2(turns.size() >= 8, qPrintable(QString::number(turns.size())));
        QCOMPARE(fired.size(), 1);
        QVERIFY(!timer.isActive());
    }

    void repeatsTheWholeInterval()
    {
        LongTimer timer(nullptr, 20);
        QSignalSpy turns(timer.findChild<QTimer *>(), &QTimer::timeout);
        QSignalSpy fired(&timer, &LongTimer::timeout);
        timer.start(50);
        QTRY_COMPARE_WITH_TIMEOUT(fired.size(), 2, 30000);
        // Every timeout took its three turns (20, 20, 10).
        QVERIFY2(turns.size() >= 6, qPrintable(QString::number(turns.size())));
        QVERIFY(timer.isActive());
        QCOMPARE(timer.interval(), qint64(50));
    }

    void stoppedByItsReceiverStaysStopped()
    {
        LongTimer timer;
        // The timer is not single-shot, so it would run on if it were re-armed after the signal
        // without regard to a stop made by the receiver.
        connect(&timer, &LongTimer::timeout, &timer, &LongTimer::stop);
        QSignalSpy fired(&timer, &LongTimer::timeout);
        timer.start(0);
        QVERIFY(fired.wait(30000));
        QVERIFY(!timer.isActive());
    }
};

VRAX_TEST_MAIN(TestLongTimer)
#include "tst_longtimer.moc"
