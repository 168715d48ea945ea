/*
 * Drives four small readers (comment, service address, parent device, graph spans) through replies
 * scripted per API path on a simulated server. Tests that need a particular answer install a fault
 * first, then create or start the reader, and let the event loop run inside the QTRY macros until
 * a signal, a property or the reader's own deletion shows that the reply was handled. Server,
 * account and device are shared by all tests, so init() puts back the faults, request log, version
 * and validity before each of them. Tests on late or failed replies also wait a fixed time,
 * because there the expected result is that nothing changes.
 */
#include "desktop/dialogs/ServiceUrlHelper.h"
#include "desktop/pages/DependencyHelper.h"
#include "desktop/pages/GetCommentHelper.h"
#include "desktop/pages/GraphCachesizeHelper.h"
#include "desktop/storage/Account.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <QPointer>
#include <QSignalSpy>

// The readers of single object facts against the simulated server: what they hand over, what a failure leaves and
// how the graph spans decide an account's validity.
class tst_PropertyReaders : public QObject
{
    Q_OBJECT

private slots:
    // Runs once. The server has to be up before an account is registered on it and a device is
    // looked up; the id check stops the run early if there is no device to ask about.
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 71);
        m_device = m_server.firstNode(VraxSim::NodeKind::Device);
        QVERIFY(m_device.id > 0);
    }

    // Qt Test calls this before each test function and before each data row, so faults and logged
    // requests never carry over. Graph sizes are not reset here; the tests that compare them set
    // their own starting values.
    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
        // graphSpanFailure() changes the version and can leave the account invalid, so both are
        // restored for whichever test runs next.
        m_account->setVersion(QStringLiteral("26.3.128.1300"));
        m_account->setValidity(true, VraxError::None);
    }

    void propertyValues_data()
    {
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QUrl>("url");

        // Exactly one level of XML escaping is removed: "&lt;b&gt;" becomes "<b>" and "&amp;amp;"
        // becomes "&amp;". Decoding twice would leave a bare "&" and fail the row.
        QTest::newRow("markup kept as text")
            << QByteArray("&lt;b&gt;x&lt;/b&gt;&amp;amp; http://host/") << QStringLiteral("<b>x</b>&amp; http://host/")
            << QUrl(QStringLiteral("<b>x</b>&amp; http://host/"), QUrl::TolerantMode);
        // An empty result still counts as an answer: finished has to arrive once, carrying an
        // empty string and an empty URL.
        QTest::newRow("empty") << QByteArray() << QString() << QUrl();
        // The comment keeps its blank, while tolerant parsing turns the same blank into %20 in the
        // URL.
        QTest::newRow("address") << QByteArray("https://10.0.0.1:8443/a b")
                                 << QStringLiteral("https://10.0.0.1:8443/a b")
                                 << QUrl(QStringLiteral("https://10.0.0.1:8443/a%20b"));
    }

    // Both readers pass the server's text on as it came; the service address is parsed tolerantly.
    void propertyValues()
    {
        QFETCH(QByteArray, result);
        QFETCH(QString, comment);
        QFETCH(QUrl, url);

        // The row's bytes go into the XML unchanged, so a row has to escape its own markup.
        const QByteArray body = "<?xml version=\"1.0\"?><vrax><result>" + result + "</result></vrax>";
        m_server.setFault(QStringLiteral("/api/getobjectproperty.htm"), VraxSim::Fault::cannedBody(body));
        // Declared before the two readers and therefore destroyed after them; in the reverse order
        // a QObject parent would try to delete children that live on the stack.
        QObject owner;
        GetCommentHelper comments(m_account, m_device.id, &owner);
        ServiceUrlHelper service(m_account, m_device.id, &owner);
        // The spies are attached before the event loop first runs in QTRY_COMPARE, so an emission
        // caused by a reply cannot slip past them.
        QSignalSpy commentSpy(&comments, &GetCommentHelper::finished);
        QSignalSpy urlSpy(&service, &ServiceUrlHelper::finished);
        QTRY_COMPARE(commentSpy.size(), 1);
        QTRY_COMPARE(urlSpy.size(), 1);
        QCOMPARE(commentSpy.first().first().toString(), comment);
        QCOMPARE(urlSpy.first().first().toUrl(), url);

        const QList<VraxSim::HttpRequest> sent = m_server.requests(QStringLiteral("/api/getobjectproperty.htm"));
        QCOMPARE(sent.size(), 2);
        // The two requests may reach the server in either order, hence the sorting before the
        // comparison.
        QStringList names { sent.at(0).item(QStringLiteral("name")), sent.at(1).item(QStringLiteral("name")) };
        names.sort();
        QCOMPARE(names, QStringList({ QStringLiteral("comments"), QStringLiteral("serviceurl") }));
        QCOMPARE(sent.at(0).item(QStringLiteral("id")).toInt(), m_device.id);
    }

    // A failed request emits nothing and is freed at once, not kept with its long-lived reader.
    void failedPropertyIsSilentAndFreed()
    {
        m_server.setFault(QStringLiteral("/api/getobjectproperty.htm"), VraxSim::Fault::httpStatus(500));
        QObject owner;
        auto *reader = new GetCommentHelper(m_account, m_device.id, &owner);
        QSignalSpy spy(reader, &GetCommentHelper::finished);
        // The pointer has to be set at first, which proves that the request existed; only then
        // does its turning null mean that it was freed. The owner is still in scope at that point,
        // so the deletion does not come from the owner's destruction.
        QPointer<QObject> request = reader->findChild<QObject *>();
        QVERIFY(request);
        QTRY_VERIFY(!request);
        QCOMPARE(spy.size(), 0);
    }

    void dependency_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("parentDeviceId");

        QTest::newRow("text id") << QByteArray(R"({"sensordata":{"parentdeviceid":"2044"}})") << 2044;
        QTest::newRow("number id") << QByteArray(R"({"sensordata":{"parentdeviceid":2045}})") << 2045;
        // An answer without a usable id gives 0, which stays distinct from the -1 that stands
        // until an answer has been handled.
        QTest::newRow("no sensor data") << QByteArray(R"({"other":1})") << 0;
        QTest::newRow("not a number") << QByteArray(R"({"sensordata":{"parentdeviceid":"x"}})") << 0;
    }

    void dependency()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, parentDeviceId);

        m_server.setFault(QStringLiteral("/api/getsensordetails.json"), VraxSim::Fault::replacedBody(body));
        DependencyHelper helper;
        helper.load(m_account, 3001);
        QCOMPARE(helper.objId(), 3001);
        // Checked before the event loop runs, so the reply cannot have been handled yet. It also
        // gives the rows expecting 0 their meaning, since the value has to change from -1 to get
        // there.
        QCOMPARE(helper.parentDeviceId(), -1);
        QTRY_COMPARE(helper.parentDeviceId(), parentDeviceId);
    }

    // A failure leaves the link without a target.
    void dependencyFailure()
    {
        m_server.setFault(QStringLiteral("/api/getsensordetails.json"), VraxSim::Fault::httpStatus(500));
        DependencyHelper helper;
        helper.load(m_account, 3001);
        // The property keeps its value on failure and offers nothing to wait for. The test waits
        // for the request to arrive instead, then allows 200 ms for the error reply to be
        // processed.
        QTRY_VERIFY(m_server.requests(QStringLiteral("/api/getsensordetails.json")).size() == 1);
        QTest::qWait(200);
        QCOMPARE(helper.parentDeviceId(), -1);
    }

    // The answer of an earlier load never lands on a later one, whichever comes first.
    void dependencyIgnoresEarlierLoad()
    {
        VraxSim::Fault slow = VraxSim::Fault::replacedBody(R"({"sensordata":{"parentdeviceid":"111"}})");
        slow.delayMs = 600;
        slow.times = 1;
        m_server.setFault(QStringLiteral("/api/getsensordetails.json"), slow);
        DependencyHelper helper;
        helper.load(m_account, 1);
        // Lets the first request reach the server while the slow fault is still installed.
        // Replacing the fault sooner could give both loads the answer 222, and nothing would
        // arrive late.
        QTest::qWait(100);
        m_server.setFault(QStringLiteral("/api/getsensordetails.json"),
            VraxSim::Fault::replacedBody(R"({"sensordata":{"parentdeviceid":"222"}})"));
        helper.load(m_account, 2);
        QTRY_COMPARE(helper.parentDeviceId(), 222);
        // The first answer is due 600 ms after its request, so this wait runs well past it; a
        // stale 111 would show up in the checks below.
        QTest::qWait(900);
        QCOMPARE(helper.objId(), 2);
        QCOMPARE(helper.parentDeviceId(), 222);
    }

    // The sizes are emptied first, so the four values must come from the helper. The leading 60
    // differs from the 120 set after a failure, which shows that the server's answer was used. The
    // helper deletes itself when done, and the QPointer turning null is the signal to check.
    void graphSpans()
    {
        m_account->setGraphSizes({});
        QPointer<GraphCachesizeHelper> helper = new GraphCachesizeHelper(m_account);
        helper->start();
        QTRY_VERIFY(!helper);
        QCOMPARE(m_account->graphSizes(), QList<int>({ 60, 2, 30, 365 }));
        QVERIFY(m_account->isValid());
    }

    void graphSpanFailure_data()
    {
        QTest::addColumn<VraxSim::Fault>("fault");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("code");

        const VraxSim::Fault emptyPage
            = VraxSim::Fault::cannedBody("<html><body><B class=\"no-content\">OK</B></body></html>");
        // A 401 refuses the login whatever the server version, as this row and the next show.
        QTest::newRow("401, current server") << VraxSim::Fault::httpStatus(401) << QStringLiteral("26.3.128.1300")
                                             << false << int(VraxError::InvalidPassword);
        QTest::newRow("401, old server") << VraxSim::Fault::httpStatus(401) << QStringLiteral("19.1.1.1") << false
                                         << int(VraxError::InvalidPassword);
        QTest::newRow("500, current server")
            << VraxSim::Fault::httpStatus(500) << QStringLiteral("20.4.64.1000") << true << int(VraxError::None);
        QTest::newRow("500, old server") << VraxSim::Fault::httpStatus(500) << QStringLiteral("19.1.1.1") << true
                                         << int(VraxError::None);
        // An unknown version must not turn a plain server error into a refused login.
        QTest::newRow("500, no version") << VraxSim::Fault::httpStatus(500) << QString() << true
                                         << int(VraxError::None);
        QTest::newRow("closed connection, old server") << VraxSim::Fault::of(VraxSim::Fault::DropConnection)
                                                       << QStringLiteral("19.1.1.1") << true << int(VraxError::None);
        QTest::newRow("malformed, no version")
            << VraxSim::Fault::cannedBody("<<<") << QString() << true << int(VraxError::None);
        // The same page means different things by version: at 20.4.63.1000 it counts as a refused
        // password, at 20.4.64.1000 the account stays valid. These two rows pin the boundary.
        QTest::newRow("refusing empty page, old server")
            << emptyPage << QStringLiteral("20.4.63.1000") << false << int(VraxError::InvalidPassword);
        QTest::newRow("empty page, current server")
            << emptyPage << QStringLiteral("20.4.64.1000") << true << int(VraxError::None);
    }

    // Every failure sets the default spans; only a refused login marks the account invalid.
    void graphSpanFailure()
    {
        QFETCH(VraxSim::Fault, fault);
        QFETCH(QString, version);
        QFETCH(bool, valid);
        QFETCH(int, code);

        m_account->setVersion(version);
        // Placeholder spans that differ from the defaults, so values left untouched by a failure
        // would be noticed.
        m_account->setGraphSizes({ 1, 1, 1, 1 });
        m_server.setFault(QStringLiteral("/api/table.xml"), fault);
        // Outlives the wait below, so the helper has to delete itself rather than go along with
        // its parent.
        QObject window;
        QPointer<GraphCachesizeHelper> helper = new GraphCachesizeHelper(m_account, &window);
        helper->start();
        QTRY_VERIFY(!helper);
        QCOMPARE(m_account->isValid(), valid);
        QCOMPARE(int(m_account->errorCode()), code);
        // The last entry reads index 4, one past the four spans that graphSpans() expects, and has
        // to give 0.
        const QList<int> expected { 120, 2, 30, 365, 0 };
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(m_account->graphSize(i), expected.at(i));
    }

private:
    SimulatedServer m_server;
    // Set in initTestCase() and shared by all tests; this class does not delete it.
    Account *m_account = nullptr;
    VraxSim::Node m_device;
};

VRAX_APPLICATION_TEST_MAIN(tst_PropertyReaders)
#include "tst_propertyreaders.moc"
