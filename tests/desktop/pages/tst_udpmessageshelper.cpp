/*
 * Runs the message loader against a simulated server and checks the requests it sends and the
 * signals it emits. A page takes three steps: one request has the list prepared, a second is
 * polled for progress until the list is ready, and a third reads the rows. A page is delivered
 * through jsonReceived; when a step fails it is an empty object and error is emitted too, while
 * after abort no page comes. Faults set on one of the three paths choose the step that stalls or
 * fails, and one loader can be sent for several pages in turn.
 */
#include "desktop/api/VraxClient.h"
#include "desktop/pages/UdpMessagesHelper.h"
#include "desktop/storage/Account.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

// The three paths in the order in which a page uses them: prepare, poll, read.
const QString idPath = QStringLiteral("/api/requestudpmessagelist.htm");
const QString statusPath = QStringLiteral("/api/udpmessageliststatus.json");
const QString listPath = QStringLiteral("/api/table.json");

// Makes the status request answer with the given percentage. The second argument is the number of
// answers that are replaced before the server gives its real one; -1 replaces them until the fault
// is cleared.
VraxSim::Fault progress(int percent, int times = -1)
{
    VraxSim::Fault fault
        = VraxSim::Fault::replacedBody(QByteArray("{\"progress\":") + QByteArray::number(percent) + "}");
    fault.times = times;
    return fault;
}

} // namespace

// The three-step message loader against the simulated server: the steps on the wire, the polling budget, the
// failures that end a page without data and an abort that leaves no stale page behind.
class tst_UdpMessagesHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 91);
        // Messages are asked for by object, and any sensor of the simulated tree will do.
        m_sensor = m_server.firstNode(VraxSim::NodeKind::Sensor).id;
        QVERIFY(m_sensor > 0);
    }

    void init()
    {
        // Tests count the requests per path, and a leftover progress fault would keep the next
        // loader polling.
        m_server.clearFaults();
        m_server.clearRequests();
    }

    void stepsOnTheWire_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("columns");

        // The syslog request has the same columns as the one for traps, followed by location,
        // procid and tags.
        QTest::newRow("traps") << 0 << QStringLiteral("trap")
                               << QStringLiteral(
                                      "datetime,source=textraw,host,message,value,msgid,name,knowntime,condition");
        QTest::newRow("syslog") << 1 << QStringLiteral("syslog")
                                << QStringLiteral("datetime,source=textraw,host,message,value,msgid,name,knowntime,"
                                                  "condition,location,procid,tags");
    }

    // A page asks for its window of rows, polls the prepared list once it is ready, and reads all of that list.
    void stepsOnTheWire()
    {
        QFETCH(int, kind);
        QFETCH(QString, word);
        QFETCH(QString, columns);

        // The extra arguments are handed over already percent-encoded. The filter holds %26, an
        // encoded ampersand, which must arrive as part of the value (source='a&b') and not split
        // it into a second argument.
        UdpMessagesHelper helper(VraxClient::instance(), m_account, kind, m_sensor,
            QStringLiteral("&filter=%28source%3D%27a%26b%27%29&sdate=2026-01-01-00-00-00"));
        QSignalSpy pages(&helper, &AbstractRequest::jsonReceived);
        // The first argument is the row to start at and the second the number of rows, as the
        // start and count items below show.
        helper.go(40u, 20u);
        // The page comes after the last step, so once it is here all three requests have been
        // recorded.
        QTRY_COMPARE(pages.size(), 1);
        QVERIFY(pages.first().first().toJsonObject().value(QLatin1String("udpmessage")).isArray());

        RequestFixture::compareOnlyRequest(m_server, idPath, "GET",
            { { "type", word }, { "id", QString::number(m_sensor) }, { "start", "40" }, { "count", "20" },
                { "filter", "(source='a&b')" }, { "sdate", "2026-01-01-00-00-00" } });
        // The status request names the prepared list by requestid, which here equals the sensor's
        // id.
        RequestFixture::compareOnlyRequest(
            m_server, statusPath, "GET", { { "type", word }, { "requestid", QString::number(m_sensor) } });
        // The window of 40 and 20 was applied when the list was prepared, so this step starts at 0
        // and takes everything; sending the window again would skip rows. The content item is
        // expected twice.
        RequestFixture::compareOnlyRequest(m_server, listPath, "GET",
            { { "content", "udpmessage" }, { "content", "udpmessage" }, { "columns", columns }, { "udptype", word },
                { "udpmsgid", QString::number(m_sensor) }, { "id", QString::number(m_sensor) }, { "start", "0" },
                { "count", "*" }, { "sortby", "-datetime" } });
    }

    void allMessagesWithoutArguments()
    {
        UdpMessagesHelper helper(VraxClient::instance(), m_account, 1, m_sensor, QString());
        QSignalSpy pages(&helper, &AbstractRequest::jsonReceived);
        // Without arguments the window is the whole list, from row 0 with an asterisk as count.
        helper.go();
        QTRY_COMPARE(pages.size(), 1);
        RequestFixture::compareOnlyRequest(m_server, idPath, "GET", { { "start", "0" }, { "count", "*" } });
    }

    // 40 first, then ready: one re-poll, about a second after the first answer.
    void pollsUntilReady()
    {
        // One answer of 40 percent is replaced; the second poll gets the server's real status.
        m_server.setFault(statusPath, progress(40, 1));
        UdpMessagesHelper helper(VraxClient::instance(), m_account, 1, m_sensor, QString());
        QSignalSpy pages(&helper, &AbstractRequest::jsonReceived);
        QSignalSpy errors(&helper, &UdpMessagesHelper::error);
        QElapsedTimer clock;
        clock.start();
        helper.go();
        // The re-poll delay comes on top of the requests, so the wait uses the longer bound.
        QTRY_COMPARE_WITH_TIMEOUT(pages.size(), 1, TestWaits::bound);
        // The re-poll timer is a coarse one, which Qt may fire up to 5 % early.
        QVERIFY2(clock.elapsed() >= UdpMessagesHelper::repollDelayMs * 95 / 100,
            qPrintable(QString::number(clock.elapsed())));
        // Two polls, the first and one repetition, but a single read of the list.
        QCOMPARE(m_server.requests(statusPath).size(), 2);
        QCOMPARE(m_server.requests(listPath).size(), 1);
        QVERIFY(errors.isEmpty());
    }

    // One budget of ten re-polls per loader: a page that used three leaves seven to the next, which then gives up
    // with the error and an empty page; after that a page has the whole budget again.
    void pollBudget()
    {
        // Three unfinished answers cost three re-polls of the budget.
        m_server.setFault(statusPath, progress(40, 3));
        UdpMessagesHelper helper(VraxClient::instance(), m_account, 0, m_sensor, QString());
        QSignalSpy pages(&helper, &AbstractRequest::jsonReceived);
        QSignalSpy errors(&helper, &UdpMessagesHelper::error);
        helper.go();
        QTRY_COMPARE_WITH_TIMEOUT(pages.size(), 1, TestWaits::bound);
        // One first poll plus three re-polls. The first poll of a page is not taken from the
        // budget.
        QCOMPARE(m_server.requests(statusPath).size(), 4);

        m_server.clearRequests();
        // From here on the list is never ready, so each page runs until the budget is used up.
        m_server.setFault(statusPath, progress(40));
        helper.go(20u, 20u);
        QTRY_COMPARE_WITH_TIMEOUT(pages.size(), 2, TestWaits::bound);
        // One first poll plus the seven re-polls left over from the first page: 10 - 3 = 7, and 1
        // + 7 = 8.
        QCOMPARE(m_server.requests(statusPath).size(), 8);
        QVERIFY(pages.last().first().toJsonObject().isEmpty());
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toInt(), int(VraxError::Unknown));
        QCOMPARE(errors.first().at(1).toString(), QStringLiteral("Could not load messages"));
        // Giving up ends the page before the last step; a list that is not ready is not read.
        QVERIFY(m_server.requests(listPath).isEmpty());

        m_server.clearRequests();
        helper.go(40u, 20u);
        QTRY_COMPARE_WITH_TIMEOUT(pages.size(), 3, TestWaits::bound);
        // One first poll plus the full ten re-polls, which shows that giving up has restored the
        // budget.
        QCOMPARE(m_server.requests(statusPath).size(), 11);
        // The count covers both pages: each one that gives up reports its own error.
        QCOMPARE(errors.size(), 2);
    }

    void failedSteps_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<VraxSim::Fault>("fault");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");

        // The answer to the first step must be a usable id; both -1 and letters are refused with
        // the same message.
        QTest::newRow("id minus one") << idPath << VraxSim::Fault::cannedBody("-1") << int(VraxError::Unknown)
                                      << QStringLiteral("Missing Request Id");
        QTest::newRow("id letters") << idPath << VraxSim::Fault::cannedBody("abc") << int(VraxError::Unknown)
                                    << QStringLiteral("Missing Request Id");
        // A code of -1 and an empty message mean that this row does not check them; it asks just
        // for one error and one empty page.
        QTest::newRow("id 500") << idPath << VraxSim::Fault::httpStatus(500) << -1 << QString();
        QTest::newRow("status malformed") << statusPath << VraxSim::Fault::of(VraxSim::Fault::MalformedJson)
                                          << int(VraxError::InvalidJson) << QString();
        // The body is valid JSON, but udpmessage is an object where an array is needed, so the
        // answer is refused for its shape.
        QTest::newRow("list without array") << listPath << VraxSim::Fault::replacedBody(R"({"udpmessage":{}})")
                                            << int(VraxError::InvalidJson) << QStringLiteral("Invalid JSON");
        QTest::newRow("list 401") << listPath << VraxSim::Fault::httpStatus(401) << int(VraxError::InvalidPassword)
                                  << QString();
    }

    // Any failed step reports once and ends the page with an empty object, which the table takes as no rows.
    void failedSteps()
    {
        QFETCH(QString, path);
        QFETCH(VraxSim::Fault, fault);
        QFETCH(int, code);
        QFETCH(QString, message);

        m_server.setFault(path, fault);
        UdpMessagesHelper helper(VraxClient::instance(), m_account, 1, m_sensor, QString());
        QSignalSpy pages(&helper, &AbstractRequest::jsonReceived);
        QSignalSpy errors(&helper, &UdpMessagesHelper::error);
        helper.go();
        QTRY_COMPARE(pages.size(), 1);
        // The first page has arrived; the pause gives a second one, delivered by mistake, time to
        // show up in the count.
        QTest::qWait(100);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().first().toJsonObject().isEmpty());
        QCOMPARE(errors.size(), 1);
        // Checked just in the rows that name a code.
        if (code >= 0)
            QCOMPARE(errors.first().at(0).toInt(), code);
        if (!message.isEmpty())
            QCOMPARE(errors.first().at(1).toString(), message);
        // The account is shared, and the row with status 401 reports an invalid password. Setting
        // it valid again keeps that from reaching the following rows and tests.
        m_account->setValidity(true, VraxError::None);
    }

    // A status answer without progress counts as 0 and is polled again.
    void missingProgressIsZero()
    {
        VraxSim::Fault noProgress = VraxSim::Fault::replacedBody("{}");
        // One answer without progress is enough; the next poll finds the list ready.
        noProgress.times = 1;
        m_server.setFault(statusPath, noProgress);
        UdpMessagesHelper helper(VraxClient::instance(), m_account, 1, m_sensor, QString());
        QSignalSpy pages(&helper, &AbstractRequest::jsonReceived);
        helper.go();
        QTRY_COMPARE_WITH_TIMEOUT(pages.size(), 1, TestWaits::bound);
        // The second poll shows that the missing value was taken as not ready, and not as finished
        // or as an error.
        QCOMPARE(m_server.requests(statusPath).size(), 2);
        QVERIFY(!pages.first().first().toJsonObject().isEmpty());
    }

    void abortStopsThePage_data()
    {
        QTest::addColumn<QString>("pendingAt");

        // The row gives the path at which the page is held when abort is called: between two
        // polls, or with the list request unanswered.
        QTest::newRow("waiting for the re-poll") << statusPath;
        QTest::newRow("reading the list") << listPath;
    }

    // After abort neither a pending re-poll nor a late step answer delivers a page.
    void abortStopsThePage()
    {
        QFETCH(QString, pendingAt);

        // Progress that stays at 40 keeps the loader between polls, while a delay on the list path
        // leaves its last request open.
        if (pendingAt == statusPath)
            m_server.setFault(statusPath, progress(40));
        else
            m_server.setFault(listPath, VraxSim::Fault::delay(800));
        UdpMessagesHelper helper(VraxClient::instance(), m_account, 1, m_sensor, QString());
        QSignalSpy pages(&helper, &AbstractRequest::jsonReceived);
        helper.go();
        QTRY_VERIFY(!m_server.requests(pendingAt).isEmpty());
        // Gives the status answer time to arrive, so that the re-poll timer is running at the
        // abort. The pause is far shorter than the re-poll delay and the 800 ms hold on the list,
        // so the page is still pending.
        QTest::qWait(100);
        // Taken before the abort, so that any later poll shows as a difference.
        const int statusPolls = m_server.requests(statusPath).size();
        helper.abort();
        // Outlasts both the re-poll delay and the rest of the 800 ms, so a timer or an answer that
        // had survived the abort would have acted by now.
        QTest::qWait(UdpMessagesHelper::repollDelayMs + 500);
        QCOMPARE(pages.size(), 0);
        QCOMPARE(m_server.requests(statusPath).size(), statusPolls);
    }

    // A removed account ends the page without sending.
    void accountGoneEndsPage()
    {
        // Uses an account of its own instead of the shared one, because this test destroys it.
        auto account = RequestFixture::account(m_server);
        UdpMessagesHelper helper(VraxClient::instance(), account.get(), 1, m_sensor, QString());
        // The loader still exists when its account goes; it has to notice this when the page is
        // requested.
        account.reset();
        QSignalSpy pages(&helper, &AbstractRequest::jsonReceived);
        helper.go();
        // Compared without waiting: with no request to wait for, the empty page is delivered from
        // within go.
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().first().toJsonObject().isEmpty());
        QVERIFY(m_server.requests(idPath).isEmpty());
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    // Stays 0 until initTestCase has found a sensor, which the check there relies on.
    int m_sensor = 0;
};

VRAX_APPLICATION_TEST_MAIN(tst_UdpMessagesHelper)
#include "tst_udpmessageshelper.moc"
