/*
 * Sends the object actions, such as scan, approve, duplicate or delete a trigger, to a simulated
 * server. Most tests pick an object with firstId(), send a request for it and then look at the
 * recorded HTTP request, at the simulated data or at the error that came back. succeeds() and
 * resultOf() wrap the sending: they attach spies for the expected signal and for the error, call
 * go() and wait. Changes to the simulated data outlast a test, because init() clears only faults
 * and recorded requests, so tests compare with a state read beforehand or set it up first.
 */
#include "desktop/api/DeleteTriggerRequest.h"
#include "desktop/api/DuplicateObjectRequest.h"
#include "desktop/api/GetFindDuplicatesRequest.h"
#include "desktop/api/GetPGDTreeRequest.h"
#include "desktop/api/GetProbestateRequest.h"
#include "desktop/api/GetRecommendNowRequest.h"
#include "desktop/api/GetRemoteprobeInstall.h"
#include "desktop/api/GetScannowRequest.h"
#include "desktop/storage/Status.h"
#include "support/RequestFixture.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>

using RequestFixture::Items;
using RequestFixture::Maker;
using VraxSim::Fault;

// The object action requests: what each sends, that the server's state changes, and refused actions.
class TestActionRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void actionItems_data();
    void actionItems();
    void scanReachesTheSensors();
    void approvedProbeIsApproved();
    void deletedTriggerIsGone();
    void recommendationsSwitchedOff();
    void duplicatesPage_data();
    void duplicatesPage();
    void refusedActionsGiveTheServersReason_data();
    void refusedActionsGiveTheServersReason();
    void duplicateForm_data();
    void duplicateForm();
    void duplicateShowsInTheTree();
    void refusedDuplicateGivesTheServersReason();

private:
    int firstId(VraxSim::NodeKind kind);
    bool succeeds(BaseRequest &request);
    QVariantList resultOf(BaseRequest &request, const QByteArray &signal);

    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
};

void TestActionRequests::initTestCase()
{
    QVERIFY(m_server.start());
}

void TestActionRequests::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

// Gives the id of the first living node of the kind in the order of the data set, or -1 if there
// is none. Callers use the result unchecked, so the simulated data must hold a node of each kind
// they ask for. Only the number leaves withState(), no reference to a node.
int TestActionRequests::firstId(VraxSim::NodeKind kind)
{
    return m_server.simulation().withState([kind](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.alive && node.kind == kind)
                return node.id;
        }
        return -1;
    });
}

// Both spies exist only inside this call. A caller that wants the error's arguments needs a spy of
// its own, attached beforehand.
bool TestActionRequests::succeeds(BaseRequest &request)
{
    QSignalSpy done(&request, &BaseRequest::success);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    return RequestFixture::waitFor(done, failed);
}

// Takes the signal as text because each request reports its result through a different one. An
// empty list comes back on failure, but also for a signal without arguments such as success().
QVariantList TestActionRequests::resultOf(BaseRequest &request, const QByteArray &signal)
{
    // Qt's SIGNAL() macro puts a 2 in front of the signature, and the text form of the spy expects
    // it: done(bool) becomes 2done(bool). The temporary array lives until the constructor has
    // returned, so the pointer stays valid long enough.
    QSignalSpy result(&request, QByteArray("2" + signal).constData());
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    if (!RequestFixture::waitFor(result, failed))
        return {};
    return result.first();
}

void TestActionRequests::actionItems_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<Items>("expected");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("result");

    // Works here because QtTest runs initTestCase(), which starts the server, before any data
    // function. The makers copy the id, as they are called long after this function has returned.
    const int device = firstId(VraxSim::NodeKind::Device);
    const QString id = QString::number(device);
    QTest::newRow("scan now") << Maker([device](QNetworkAccessManager *m, Account *a) {
        return new GetScannowRequest(m, a, device);
    }) << "/api/scannow.htm" << QByteArray("POST")
                              << Items { { "id", id } } << QByteArray("success()") << QVariantList();
    QTest::newRow("recommend now") << Maker([device](QNetworkAccessManager *m, Account *a) {
        return new GetRecommendNowRequest(m, a, device);
    }) << "/api/recommendnow.htm" << QByteArray("GET")
                                   << Items { { "id", id } } << QByteArray("done(bool)") << QVariantList { true };
    QTest::newRow("remote probe") << Maker(
        [device](QNetworkAccessManager *m, Account *a) { return new GetRemoteprobeInstall(m, a, device); })
                                  << "/api/remoteinstallprobe.htm" << QByteArray("GET") << Items { { "id", id } }
                                  << QByteArray("messageReceived(QString)") << QVariantList();
    // Put into the URL as it is, this text would be read as subid 1, a second id of 0 and a
    // fragment. It has to arrive as one value. The row names no signal, so only the sent request
    // is examined.
    QTest::newRow("trigger with a look-alike id") << Maker([device](QNetworkAccessManager *m, Account *a) {
        return new DeleteTriggerRequest(m, a, device, QStringLiteral("1&id=0#x"));
    }) << "/deletesub.htm" << QByteArray("GET") << Items { { "id", id }, { "subid", "1&id=0#x" } }
                                                  << QByteArray() << QVariantList();
    // Action 0 is sent as allowanddiscover and 1 as allow. For 3 there is no text, and the item is
    // still sent, with an empty value.
    for (const auto &[action, text] : { std::pair { 0, "allowanddiscover" }, { 1, "allow" }, { 3, "" } }) {
        // The copy in the capture list is needed because C++17 lambdas cannot capture a structured
        // binding directly.
        QTest::addRow("probe state %d", action) << Maker([action = action](QNetworkAccessManager *m, Account *a) {
            return new GetProbestateRequest(m, a, 1, action);
        }) << "/api/probestate.htm" << QByteArray("GET")
                                                << Items { { "id", "1" }, { "action", text } } << QByteArray()
                                                << QVariantList();
    }
}

void TestActionRequests::actionItems()
{
    QFETCH(Maker, make);
    QFETCH(QString, path);
    QFETCH(QByteArray, method);
    QFETCH(Items, expected);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, result);
    auto owner = RequestFixture::account(m_server);
    std::unique_ptr<BaseRequest> request(make(&m_manager, owner.get()));
    // Rows with a signal wait for it, and compare its arguments only if the row lists some. Rows
    // without one just wait until the server has recorded the request, whatever the answer is.
    if (!signal.isEmpty()) {
        const QVariantList arguments = resultOf(*request, signal);
        if (!result.isEmpty())
            QCOMPARE(arguments, result);
    } else {
        QSignalSpy failed(request.get(), &BaseRequest::error);
        request->go();
        QTRY_VERIFY(!m_server.requests(path).isEmpty());
    }
    const QList<VraxSim::HttpRequest> sent = m_server.requests(path);
    // Exactly one request per action: a repeated one could carry the action out twice.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().method, method);
    if (method == "POST")
        QCOMPARE(sent.first().header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    RequestFixture::compareItems(sent.first(), expected);
    QCOMPARE(sent.first().item(QStringLiteral("username")), m_server.user());
}

void TestActionRequests::scanReachesTheSensors()
{
    const int device = firstId(VraxSim::NodeKind::Device);
    // Reads the counter anew on each call. The test looks at the difference, because the scan row
    // of actionItems() has already scanned the same device.
    auto scans = [this, device] {
        return m_server.simulation().withState(
            [device](VraxSim::DataSet &data, auto &, auto &) { return data.node(device)->scanCount; });
    };
    const int before = scans();
    auto owner = RequestFixture::account(m_server);
    GetScannowRequest request(&m_manager, owner.get(), device);
    QVERIFY(succeeds(request));
    QCOMPARE(scans(), before + 1);
}

void TestActionRequests::approvedProbeIsApproved()
{
    const int probe = firstId(VraxSim::NodeKind::Probe);
    auto waiting = [this, probe] {
        return m_server.simulation().withState(
            [probe](VraxSim::DataSet &data, auto &, auto &) { return data.node(probe)->unapproved; });
    };
    // Puts the probe into the waiting state first; on a probe that is already approved the final
    // check would pass without any effect of the request.
    m_server.simulation().withState(
        [probe](VraxSim::DataSet &data, auto &, auto &) { data.node(probe)->unapproved = true; });
    auto owner = RequestFixture::account(m_server);
    GetProbestateRequest approve(&m_manager, owner.get(), probe, 1);
    QCOMPARE(resultOf(approve, "success(bool)"), QVariantList { true });
    QVERIFY(!waiting());
}

void TestActionRequests::deletedTriggerIsGone()
{
    const int device = firstId(VraxSim::NodeKind::Device);
    auto subIds = [this, device] {
        return m_server.simulation().withState([device](VraxSim::DataSet &data, auto &, auto &) {
            QList<int> ids;
            for (const VraxSim::Trigger &trigger : data.triggers(device))
                ids.append(trigger.subId);
            return ids;
        });
    };
    const QList<int> before = subIds();
    // With a single trigger the list would be empty afterwards, and deleting one could not be told
    // from deleting all. Removing the first must leave the others in their old order.
    QVERIFY(before.size() > 1);
    auto owner = RequestFixture::account(m_server);
    DeleteTriggerRequest request(&m_manager, owner.get(), device, QString::number(before.first()));
    QVERIFY(succeeds(request));
    QCOMPARE(subIds(), before.mid(1));
}

void TestActionRequests::recommendationsSwitchedOff()
{
    auto owner = RequestFixture::account(m_server);
    // The status switches the recommender off for this account. The request then finishes with
    // done(false), where the same request in actionItems() gives done(true).
    owner->applyStatus(Status(R"({"RecommenderEnabled":0,"Version":"24.1.90.1000"})"), false);
    QVERIFY(!owner->recommenderEnabled());
    GetRecommendNowRequest request(&m_manager, owner.get(), firstId(VraxSim::NodeKind::Device));
    QCOMPARE(resultOf(request, "done(bool)"), QVariantList { false });
}

void TestActionRequests::duplicatesPage_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("prepared");
    // The page is wrapped in a font element whose colour is the second argument of preparedPage().
    // No server is involved in these rows.
    const QString font
        = QStringLiteral("<font face=\"Segoe UI,Helvetica Neue,Roboto,Verdana\" color=\"black\">%1</font>");
    QTest::newRow("plain") << "<p>none</p>" << font.arg("<p>none</p>");
    // Only the lower-case link tag receives the colour; the upper-case one passes through
    // unchanged.
    QTest::newRow("links") << "<a href=\"x\">x</a> <A href=\"y\">y</A>"
                           << font.arg("<a style=\"color:#3498db\" href=\"x\">x</a> <A href=\"y\">y</A>");
    // Everything from the wingui tag onwards is dropped, so the paragraph after its closing tag is
    // lost as well.
    QTest::newRow("web interface part cut off") << "<p>a</p><wingui>b</wingui><p>c</p>" << font.arg("<p>a</p>");
}

void TestActionRequests::duplicatesPage()
{
    QFETCH(QString, html);
    QFETCH(QString, prepared);
    QCOMPARE(GetFindDuplicatesRequest::preparedPage(html, QStringLiteral("black")), prepared);
}

void TestActionRequests::refusedActionsGiveTheServersReason_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("message");
    // The texts come from the server, and the request must pass them on word for word together
    // with the code InvalidOperation. The rows rely on the simulated data having no object 999999
    // and no trigger 77 on object 0.
    const QString missing = QStringLiteral("The object does not exist or cannot take this action.");
    QTest::newRow("scan of a missing object")
        << Maker([](QNetworkAccessManager *m, Account *a) { return new GetScannowRequest(m, a, 999999); }) << missing;
    QTest::newRow("trigger that is not there") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new DeleteTriggerRequest(m, a, 0, QStringLiteral("77"));
    }) << missing;
    QTest::newRow("remote probe on a group")
        << Maker([](QNetworkAccessManager *m, Account *a) { return new GetRemoteprobeInstall(m, a, 0); })
        << QStringLiteral("A remote probe can only be installed on a device.");
    QTest::newRow("duplicates of a missing object")
        << Maker([](QNetworkAccessManager *m, Account *a) { return new GetFindDuplicatesRequest(m, a, 999999); })
        << missing;
}

void TestActionRequests::refusedActionsGiveTheServersReason()
{
    QFETCH(Maker, make);
    QFETCH(QString, message);
    auto owner = RequestFixture::account(m_server);
    std::unique_ptr<BaseRequest> request(make(&m_manager, owner.get()));
    QSignalSpy failed(request.get(), &BaseRequest::error);
    request->go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidOperation));
    QCOMPARE(failed.first().at(1).toString(), message);
}

void TestActionRequests::duplicateForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("serviceUrl");
    QTest::addColumn<QStringList>("formNames");
    // The id is in the form twice, once before the login items and once after them. Host and
    // service URL follow at the end, and only when a host is given.
    const QStringList base { "id", "username", "passhash", "id", "targetid", "name" };
    QTest::newRow("name only") << QStringLiteral("Copy") << QString() << QString() << base;
    QTest::newRow("host and service URL")
        << QStringLiteral("Copy") << QStringLiteral("10.0.0.9") << QStringLiteral("http://x/?a=1&b=2")
        << (base + QStringList { "host", "serviceurl" });
    // Unescaped, this name would end at the ampersand and add a second targetid of 1. The list of
    // form names must therefore stay the same as for a plain name.
    QTest::newRow("text that looks like form items")
        << QStringLiteral("Kopie für a&targetid=1#x+y %41") << QString() << QString() << base;
}

void TestActionRequests::duplicateForm()
{
    QFETCH(QString, name);
    QFETCH(QString, host);
    QFETCH(QString, serviceUrl);
    QFETCH(QStringList, formNames);
    const int device = firstId(VraxSim::NodeKind::Device);
    const int group = firstId(VraxSim::NodeKind::Group);
    auto owner = RequestFixture::account(m_server);
    DuplicateObjectRequest request(&m_manager, owner.get(), device, group, name, host, serviceUrl);
    QVERIFY(succeeds(request));

    const VraxSim::HttpRequest sent = m_server.requests(QStringLiteral("/api/duplicateobject.htm")).first();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // Names are compared as a list, which fixes their order, the doubled id and the absence of
    // further items. The values are compared separately below.
    QStringList names;
    for (const auto &item : sent.form)
        names.append(item.first);
    QCOMPARE(names, formNames);
    Items expected { { "id", QString::number(device) }, { "id", QString::number(device) },
        { "targetid", QString::number(group) }, { "name", name } };
    if (!host.isEmpty())
        expected += Items { { "host", host }, { "serviceurl", serviceUrl } };
    // The query is emptied in a copy, so that the values compared can only come from the body.
    VraxSim::HttpRequest formOnly = sent;
    formOnly.query.clear();
    RequestFixture::compareItems(formOnly, expected);
}

void TestActionRequests::duplicateShowsInTheTree()
{
    const int device = firstId(VraxSim::NodeKind::Device);
    const int group = firstId(VraxSim::NodeKind::Group);
    auto owner = RequestFixture::account(m_server);
    // The name differs from the ones used in duplicateForm(), so a copy left behind by that test
    // cannot satisfy the search below.
    DuplicateObjectRequest duplicate(
        &m_manager, owner.get(), device, group, QStringLiteral("Duplicated device"), QString(), QString());
    QVERIFY(succeeds(duplicate));

    GetPGDTreeRequest tree(&m_manager, owner.get(), group);
    QSignalSpy received(&tree, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&tree, &BaseRequest::error);
    tree.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    // If the answer lacks sensorxref, Qt yields an empty array, the search ends at rows.end() and
    // the test fails.
    const QJsonArray rows = received.first().at(0).toJsonObject().value(QLatin1String("sensorxref")).toArray();
    const auto copy = std::find_if(rows.begin(), rows.end(), [](const QJsonValue &row) {
        return row.toObject().value(QLatin1String("name")).toString() == QLatin1String("Duplicated device");
    });
    QVERIFY(copy != rows.end());
}

void TestActionRequests::refusedDuplicateGivesTheServersReason()
{
    auto owner = RequestFixture::account(m_server);
    DuplicateObjectRequest request(&m_manager, owner.get(), 999999, 0, QStringLiteral("x"), QString(), QString());
    // Attached in addition to the spies inside succeeds(), which are gone by the time the
    // arguments are read.
    QSignalSpy failed(&request, &BaseRequest::error);
    QVERIFY(!succeeds(request));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidOperation));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("The object does not exist or cannot take this action."));
}

// The moc output is included after the class because a class with Q_OBJECT is declared in this
// .cpp, and the generated code needs to see its full definition.
VRAX_TEST_MAIN(TestActionRequests)
#include "tst_actionrequests.moc"
