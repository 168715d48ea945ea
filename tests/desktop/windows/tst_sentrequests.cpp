// The suite's rules for requests sent twice, read off a request log: a poll starts a new round as it reaches the
// server, or, in the rule the client tour judges by, only where neither a poll's arrival nor its answer lies between.
#include "SentRequests.h"
#include "support/TestEnvironment.h"

#include <QtTest>

namespace {

// A request of the log: what it asks, when it came, and for a poll when its answer left (0: never).
VraxSim::HttpRequest logged(const QString &path, qint64 receivedMs, qint64 answeredMs = 0)
{
    VraxSim::HttpRequest request;
    request.method = "GET";
    request.path = path;
    request.rawQuery = "content=sensors&id=7";
    request.receivedMs = receivedMs;
    request.answeredMs = answeredMs;
    return request;
}

VraxSim::HttpRequest poll(qint64 receivedMs, qint64 answeredMs)
{
    return logged(QStringLiteral("/api/getstatus.htm"), receivedMs, answeredMs);
}

VraxSim::HttpRequest list(qint64 receivedMs)
{
    return logged(QStringLiteral("/api/table.json"), receivedMs);
}

} // namespace

class tst_SentRequests : public QObject
{
    Q_OBJECT

private slots:
    void roundsOfBothRules_data()
    {
        QTest::addColumn<QList<VraxSim::HttpRequest>>("requests");
        QTest::addColumn<bool>("twiceInAPoll");
        QTest::addColumn<bool>("twiceInAnAnsweredPoll");
        QTest::newRow("twice before any poll") << QList { list(10), list(20) } << true << true;
        QTest::newRow("before the poll and for its answer")
            << QList { list(10), poll(20, 30), list(40) } << false << false;
        // Asked before the poll went out, it came in after it, on a connection of its own.
        QTest::newRow("overtaken by the poll") << QList { poll(10, 40), list(20), list(50) } << true << false;
        QTest::newRow("twice for one answer") << QList { poll(10, 20), list(30), list(40) } << true << true;
        // A poll between them as it arrived, not yet as it was answered: neither copy is an answer to it.
        QTest::newRow("on both sides of a poll on its way")
            << QList { list(10), poll(20, 40), list(30) } << false << false;
        QTest::newRow("a poll never answered") << QList { poll(10, 0), list(20), list(30) } << true << true;
        QTest::newRow("one round for each poll")
            << QList { poll(10, 20), list(30), poll(40, 50), list(60) } << false << false;
    }

    void roundsOfBothRules()
    {
        QFETCH(QList<VraxSim::HttpRequest>, requests);
        QFETCH(bool, twiceInAPoll);
        QFETCH(bool, twiceInAnAnsweredPoll);
        QCOMPARE(!SentRequests::sentTwiceWithinAPoll(requests).isEmpty(), twiceInAPoll);
        QCOMPARE(!SentRequests::sentTwiceWithinAnAnsweredPoll(requests).isEmpty(), twiceInAnAnsweredPoll);
    }

    // A request reported as sent twice names what it asked for, never the login it carried.
    void reportLeavesTheLoginOut()
    {
        VraxSim::HttpRequest request = list(10);
        request.rawQuery = "id=7&username=admin&passhash=12345&theme=1&password=secret";
        const QStringList twice = SentRequests::sentTwiceWithinAPoll({ request, request });
        QCOMPARE(twice.size(), 1);
        QCOMPARE(twice.first(), QStringLiteral("GET /api/table.json?id=7&theme=1& "));
    }
};

VRAX_TEST_MAIN(tst_SentRequests)
#include "tst_sentrequests.moc"
