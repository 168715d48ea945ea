#include "shared/platform/TerminationSignals.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>
#include <csignal>

// The signals that ask the client to end reach it as a Qt signal in its event loop, and only once each: a second one
// ends the process as it would without the client's handling.
class TestTerminationSignals : public QObject
{
    Q_OBJECT
private slots:
    void anEndingSignalArrivesInTheEventLoop_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void anEndingSignalArrivesInTheEventLoop()
    {
        QFETCH(int, signalNumber);
        TerminationSignals termination;
        QVERIFY(termination.install());
        QSignalSpy received(&termination, &TerminationSignals::received);
        QCOMPARE(std::raise(signalNumber), 0);
        // Not from inside the handler: only once the event loop reads the pipe.
        QCOMPARE(received.count(), 0);
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.constFirst().constFirst().toInt(), signalNumber);
        struct sigaction after
        {
        };
        QCOMPARE(sigaction(signalNumber, nullptr, &after), 0);
        QVERIFY(after.sa_handler == SIG_DFL);
    }

    // Started under nohup, the client keeps running when its terminal closes.
    void anIgnoredSignalStaysIgnored()
    {
        struct sigaction ignore
        {
        };
        ignore.sa_handler = SIG_IGN;
        struct sigaction before
        {
        };
        QCOMPARE(sigaction(SIGHUP, &ignore, &before), 0);
        {
            TerminationSignals termination;
            QVERIFY(termination.install());
            QSignalSpy received(&termination, &TerminationSignals::received);
            QCOMPARE(std::raise(SIGHUP), 0);
            QCOMPARE(std::raise(SIGTERM), 0);
            QTRY_COMPARE(received.count(), 1);
            QCOMPARE(received.constFirst().constFirst().toInt(), SIGTERM);
        }
        struct sigaction after
        {
        };
        QCOMPARE(sigaction(SIGHUP, &before, &after), 0);
        QVERIFY(after.sa_handler == SIG_IGN);
    }

    void oneObjectHoldsTheHandlers()
    {
        TerminationSignals first;
        QVERIFY(first.install());
        TerminationSignals second;
        QVERIFY(!second.install());
        struct sigaction handled
        {
        };
        QCOMPARE(sigaction(SIGTERM, nullptr, &handled), 0);
        QVERIFY(handled.sa_handler != SIG_DFL);
    }
};

VRAX_TEST_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
