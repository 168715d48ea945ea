/*
 * Runs the read requests for trees, sensors, object properties and device icons against a
 * simulated server and checks the query items sent, the results or errors signalled and the icon
 * files written. Where a Maker builds the request, RequestFixture runs it and compares the traffic
 * or the failure. The other tests build the request themselves, attach their spies before go() and
 * wait for a result or an error. Counts of requests hold because init() empties the server's
 * record before each row.
 */
#include "desktop/api/GetDeviceIconRequest.h"
#include "desktop/api/GetNodeDetailsRequest.h"
#include "desktop/api/GetObjectStatusRequest.h"
#include "desktop/api/GetPGDTreeRequest.h"
#include "desktop/api/GetPropertyRequest.h"
#include "desktop/api/GetSensorDetailsRequest.h"
#include "desktop/api/GetSensorTypesInUse.h"
#include "desktop/api/GetSensorsByIdRequest.h"
#include "desktop/api/GetSensorsByTagRequest.h"
#include "desktop/api/GetSensorsRequest.h"
#include "desktop/widgets/DeviceIcons.h"
#include "support/RequestFixture.h"
#include "support/TestEnvironment.h"
#include "tools/vraxsim/ClassicApi.h"

#include <QJsonArray>

using RequestFixture::Items;
using RequestFixture::Maker;
using VraxSim::Fault;

// The tree and object requests: what each asks the server for and what it makes of the answers.
class TestTreeRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void tableItems_data();
    void tableItems();
    void treeHoldsNoSensors();
    void objectReads_data();
    void objectReads();
    void tagSensorsFollowTheCallersSort();
    void sensorIdsInPages_data();
    void sensorIdsInPages();
    void malformedReplies_data();
    void malformedReplies();
    void pageWithoutRowsGoesOn();
    void refusedDetailsGiveTheServersReason();
    void deviceIconIsCached();
    void deviceIconNamesStayInTheCache_data();
    void deviceIconNamesStayInTheCache();
    void deviceIconOfADeletedAccount();

private:
    QList<int> sensorIds();

    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
};

void TestTreeRequests::initTestCase()
{
    QVERIFY(m_server.start());
}

void TestTreeRequests::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

// Reads the ids straight from the simulation, so the tests ask for sensors the server knows. Nodes
// not alive are left out.
QList<int> TestTreeRequests::sensorIds()
{
    return m_server.simulation().withState([](auto &data, auto &, auto &) {
        QList<int> ids;
        for (const auto &node : data.nodes()) {
            if (node.alive && node.kind == VraxSim::NodeKind::Sensor)
                ids.append(node.id);
        }
        return ids;
    });
}

void TestTreeRequests::tableItems_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<Items>("expected");
    // Names of items that must not be in the query, such as an id when none was given.
    QTest::addColumn<QStringList>("absent");

    // filter_basetype appears three times, once for each allowed type, so the items form a list
    // and not a map.
    const Items tree { { "content", "sensorxref" }, { "columns", GetPGDTreeRequest::treeColumns },
        { "sortby", "probegroupdevice" }, { "start", "0" }, { "count", "*" }, { "filter_basetype", "probe" },
        { "filter_basetype", "group" }, { "filter_basetype", "device" } };
    QTest::newRow("tree of the server") << Maker(
        [](QNetworkAccessManager *m, Account *a) { return new GetPGDTreeRequest(m, a); })
                                        << (tree + Items { { "id", "0" } }) << QStringList();
    // An id of -1 means no id item at all, while the row above expects the default to send id=0.
    QTest::newRow("tree without an id") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetPGDTreeRequest(m, a, -1);
    }) << tree << QStringList { "id" };
    // setCount(1) has to replace the "*" that the tree rows expect, and the columns given to the
    // constructor replace treeColumns.
    QTest::newRow("one row of a tree with own columns") << Maker([](QNetworkAccessManager *m, Account *a) {
        auto *request = new GetPGDTreeRequest(
            m, a, 40, QStringLiteral("sensorxref"), QStringLiteral("objid=textraw,parentid=textraw"));
        request->setCount(1);
        return request;
    }) << Items { { "id", "40" }, { "columns", "objid=textraw,parentid=textraw" }, { "count", "1" } }
                                                        << QStringList();
    // The tree's type filter names no sensor type, so a request for a sensor's details must go
    // without it.
    QTest::newRow("sensor details") << Maker(
        [](QNetworkAccessManager *m, Account *a) { return new GetSensorDetailsRequest(m, a, 2001); })
                                    << Items { { "id", "2001" }, { "content", "sensorxref" },
                                           { "columns", GetSensorDetailsRequest::detailColumns },
                                           { "sortby", "probegroupdevice" }, { "start", "0" }, { "count", "*" } }
                                    << QStringList { "filter_basetype" };
    QTest::newRow("parent of a sensor") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetSensorDetailsRequest(m, a, 2001, QStringLiteral("sensorxref"), QStringLiteral("parentid"));
    }) << Items { { "columns", "parentid" } }
                                        << QStringList();
    // The ids travel as one comma-separated item, and no sort order is asked for.
    QTest::newRow("sensors by id") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetSensorsByIdRequest(m, a, { 2001, 2002, 2003 });
    })
                                   << Items { { "content", "multiobj" }, { "ids", "2001,2002,2003" }, { "count", "*" },
                                          { "columns", GetSensorsRequest::sensorColumns() } }
                                   << QStringList { "sortby" };
}

void TestTreeRequests::tableItems()
{
    QFETCH(Maker, make);
    QFETCH(Items, expected);
    QFETCH(QStringList, absent);
    auto owner = RequestFixture::account(m_server);
    // resultOf() is given the signal by its signature. An empty result fails the row before the
    // query is looked at.
    QVERIFY(RequestFixture::resultOf(m_manager, owner.get(), make, "jsonReceived(QJsonObject)"));
    RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/api/table.json"), "GET", expected, absent);
}

void TestTreeRequests::objectReads_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Items>("expected");
    QTest::addColumn<QByteArray>("signal");
    // Key to read from the returned JSON object. Left empty when the signal carries plain text.
    QTest::addColumn<QString>("member");
    // Expected text. With a member set and this empty, the member only has to be an array with
    // entries.
    QTest::addColumn<QString>("value");

    // Needs at least one living sensor in the simulation, as first() on an empty list is invalid.
    const int sensor = sensorIds().first();
    const QString name = m_server.simulation().withState(
        [sensor](VraxSim::DataSet &data, auto &, auto &) { return data.node(sensor)->name; });
    const QString id = QString::number(sensor);
    QTest::newRow("node details") << Maker(
        [sensor](QNetworkAccessManager *m, Account *a) { return new GetNodeDetailsRequest(m, a, sensor); })
                                  << "/api/getsensordetails.json" << Items { { "id", id } }
                                  << QByteArray("jsonReceived(QJsonObject)") << "sensordata" << name;
    // This request reports through success(QJsonObject), not jsonReceived, which is why the signal
    // is a column.
    QTest::newRow("object status") << Maker([sensor](QNetworkAccessManager *m, Account *a) {
        return new GetObjectStatusRequest(m, a, sensor);
    }) << "/api/objectstatus.json" << Items { { "id", id } }
                                   << QByteArray("success(QJsonObject)") << "name" << name;
    QTest::newRow("property") << Maker([sensor](QNetworkAccessManager *m, Account *a) {
        return new GetPropertyRequest(m, a, sensor, QStringLiteral("name"));
    }) << "/api/getobjectproperty.htm"
                              << Items { { "id", id }, { "show", "text" }, { "name", "name" } }
                              << QByteArray("propertyReceived(QString)") << QString() << name;
    // Unencoded, this name would add a second id item and lose "#b" as a fragment. The server has
    // to get it whole and answer that it knows no such property.
    QTest::newRow("property with a look-alike name") << Maker([sensor](QNetworkAccessManager *m, Account *a) {
        return new GetPropertyRequest(m, a, sensor, QStringLiteral("a&id=1#b"));
    }) << "/api/getobjectproperty.htm" << Items { { "id", id }, { "name", "a&id=1#b" } }
                                                     << QByteArray("propertyReceived(QString)") << QString()
                                                     << "(Property not found)";
    QTest::newRow("sensor types") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetSensorTypesInUse(m, a);
    }) << "/api/sensortypesinuse.json"
                                  << Items {} << QByteArray("jsonReceived(QJsonObject)") << "types" << QString();
}

void TestTreeRequests::objectReads()
{
    QFETCH(Maker, make);
    QFETCH(QString, path);
    QFETCH(Items, expected);
    QFETCH(QByteArray, signal);
    QFETCH(QString, member);
    QFETCH(QString, value);
    auto owner = RequestFixture::account(m_server);
    const std::optional<QVariantList> arguments = RequestFixture::resultOf(m_manager, owner.get(), make, signal);
    QVERIFY(arguments);
    RequestFixture::compareOnlyRequest(m_server, path, "GET", expected);
    const QVariant result = arguments->first();
    if (member.isEmpty()) {
        QCOMPARE(result.toString(), value);
        return;
    }
    // The member is a list for the sensor types, an object holding a name for the node details and
    // plain text for the object status; the checks below cover these three shapes.
    const QJsonValue found = result.toJsonObject().value(member);
    if (value.isEmpty())
        QVERIFY(found.isArray() && !found.toArray().isEmpty());
    else
        QCOMPARE(found.isObject() ? found.toObject().value(QLatin1String("name")).toString() : found.toString(), value);
}

void TestTreeRequests::tagSensorsFollowTheCallersSort()
{
    // Put into the query raw, this tag would add a second filter_tags item and cut off the rest at
    // "#". It has to arrive as one item inside @tag(...).
    const QString tag = QStringLiteral("a&filter_tags=x#y");
    QString sort = QStringLiteral("name");
    auto owner = RequestFixture::account(m_server);
    // The sort text is changed after construction and the second call has to use the new value, so
    // the request must refer to this variable rather than hold a copy. It is declared earlier and
    // so outlives the request.
    GetSensorsByTagRequest request(&m_manager, owner.get(), -1, tag, sort);
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    sort = QStringLiteral("-name");
    // Both queries are expected with start=0 and count=*, also this one that passes 0 and 10.
    request.go(0u, 10u);
    QTRY_COMPARE(received.size(), 2);
    const Items common { { "content", "reportsensors" }, { "filter_tags", "@tag(" + tag + ")" }, { "start", "0" },
        { "count", "*" } };
    RequestFixture::compareRequests(m_server, QStringLiteral("/api/table.json"), "GET",
        { common + Items { { "sortby", "name" } }, common + Items { { "sortby", "-name" } } });
    QVERIFY(received.first().at(0).toJsonObject().value(QLatin1String("reportsensors")).isArray());
}

void TestTreeRequests::treeHoldsNoSensors()
{
    auto owner = RequestFixture::account(m_server);
    const std::optional<QVariantList> result = RequestFixture::resultOf(
        m_manager, owner.get(), [](QNetworkAccessManager *m, Account *a) { return new GetPGDTreeRequest(m, a); },
        "jsonReceived(QJsonObject)");
    QVERIFY(result);
    const QJsonArray rows = result->first().toJsonObject().value(QLatin1String("sensorxref")).toArray();
    // Without this the loop could pass on an empty answer.
    QVERIFY(rows.size() > 3);
    for (const QJsonValue &row : rows) {
        const QString type = row.toObject().value(QLatin1String("basetype")).toString();
        QVERIFY2(type == QLatin1String("probe") || type == QLatin1String("group") || type == QLatin1String("device"),
            qPrintable(type));
    }
}

// The page counts follow from 500 ids a page: 1000 ids fill two pages and 1001 need a third with a
// single id. An empty list still sends one request.
void TestTreeRequests::sensorIdsInPages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pages");
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("a few") << 7 << 1;
    QTest::newRow("two full pages") << 1000 << 2;
    QTest::newRow("one more") << 1001 << 3;
}

void TestTreeRequests::sensorIdsInPages()
{
    QFETCH(int, count);
    QFETCH(int, pages);
    const QList<int> known = sensorIds();
    QList<int> ids;
    // Repeats the known ids in turn to reach the count, so duplicates are sent on purpose. Each
    // has to bring back a row of its own, as the last check shows.
    for (int i = 0; i < count; ++i)
        ids.append(known.at(i % known.size()));
    auto owner = RequestFixture::account(m_server);
    GetSensorsByIdRequest request(&m_manager, owner.get(), ids);
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    // Leaves time for a wrong extra signal, for example one per page, before the count is checked.
    QTest::qWait(50);
    QCOMPARE(received.size(), 1);

    const QList<VraxSim::HttpRequest> sent = m_server.requests(QStringLiteral("/api/table.json"));
    QCOMPARE(sent.size(), pages);
    QStringList asked;
    for (const VraxSim::HttpRequest &page : sent) {
        // Skipping empty parts makes the empty list count as zero ids; a plain split of an empty
        // text gives one part.
        const QStringList pageIds = page.item(QStringLiteral("ids")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        QVERIFY(pageIds.size() <= GetSensorsByIdRequest::pageSize);
        asked += pageIds;
    }
    QCOMPARE(asked.size(), count);
    const QJsonObject root = received.first().at(0).toJsonObject();
    // The rows of all pages have to come merged under one key in one object.
    QCOMPARE(root.keys(), QStringList { "multiobj" });
    QCOMPARE(root.value(QLatin1String("multiobj")).toArray().size(), count);
}

void TestTreeRequests::malformedReplies_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("code");
    const Maker tree = [](QNetworkAccessManager *m, Account *a) { return new GetPGDTreeRequest(m, a); };
    const Maker details = [](QNetworkAccessManager *m, Account *a) { return new GetSensorDetailsRequest(m, a, 2001); };
    const Maker byId = [](QNetworkAccessManager *m, Account *a) { return new GetSensorsByIdRequest(m, a, { 2001 }); };
    for (const auto &[name, make] : { std::pair { "tree", tree }, { "details", details }, { "by id", byId } }) {
        QTest::addRow("%s, not JSON", name) << make << Fault::of(Fault::MalformedJson) << int(VraxError::InvalidJson);
        QTest::addRow("%s, cut off", name) << make << Fault::of(Fault::TruncatedJson) << int(VraxError::InvalidJson);
        // A 500 ends as Unknown; a 400 gives InvalidOperation, see
        // refusedDetailsGiveTheServersReason().
        QTest::addRow("%s, server error", name) << make << Fault::httpStatus(500) << int(VraxError::Unknown);
    }
    // For the details a reply without the array is an error. The by-id request accepts the same
    // fault on a page, see pageWithoutRowsGoesOn().
    QTest::newRow("details, no array") << details << Fault::of(Fault::EmptyJson) << int(VraxError::InvalidJson);
    QTest::newRow("by id, not an object") << byId << Fault::of(Fault::WrongJsonType) << int(VraxError::InvalidJson);
}

void TestTreeRequests::malformedReplies()
{
    QFETCH(Maker, make);
    QFETCH(Fault, fault);
    QFETCH(int, code);
    RequestFixture::compareFailure(m_server, m_manager, QStringLiteral("/api/table.json"), fault, make, code);
}

void TestTreeRequests::pageWithoutRowsGoesOn()
{
    Fault empty = Fault::of(Fault::EmptyJson);
    // Limits the fault to the first request, so page two gets a real answer.
    empty.times = 1;
    m_server.setFault(QStringLiteral("/api/table.json"), empty);
    const QList<int> ids = sensorIds().mid(0, 3);
    QList<int> asked;
    // Fills the whole first page with one id, which pushes the ids appended next onto the second
    // page. With the first page answered empty, exactly those rows are expected back.
    for (int i = 0; i < GetSensorsByIdRequest::pageSize; ++i)
        asked.append(ids.first());
    asked += ids;
    auto owner = RequestFixture::account(m_server);
    GetSensorsByIdRequest request(&m_manager, owner.get(), asked);
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    const QJsonArray rows = received.first().at(0).toJsonObject().value(QLatin1String("multiobj")).toArray();
    QCOMPARE(rows.size(), ids.size());
    // Going through QVariant lets objid be a number or a numeric string.
    QCOMPARE(rows.first().toObject().value(QLatin1String("objid")).toVariant().toInt(), ids.first());
}

void TestTreeRequests::refusedDetailsGiveTheServersReason()
{
    m_server.setFault(QStringLiteral("/api/table.json"), Fault::httpStatus(400));
    auto owner = RequestFixture::account(m_server);
    GetSensorDetailsRequest request(&m_manager, owner.get(), 2001);
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(!RequestFixture::waitFor(received, failed));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidOperation));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Simulated failure"));
    // A refused request must not make the account itself invalid.
    QVERIFY(owner->isValid());
}

void TestTreeRequests::deviceIconIsCached()
{
    auto owner = RequestFixture::account(m_server);
    const QString path = deviceIconCachePath(owner->server(), QStringLiteral("server.png?svg"));
    // A file left by an earlier run would let the check below pass without a download.
    QFile::remove(path);
    GetDeviceIconRequest request(&m_manager, owner.get(), QStringLiteral("server.png?svg"));
    QSignalSpy done(&request, &BaseRequest::success);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(done, failed));
    // The "?svg" belongs to the icon name but isn't part of the path the server sees.
    QCOMPARE(m_server.requests().last().path, QStringLiteral("/icons/devices/server.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), VraxSim::placeholderPng());
}

// Each of these names holds a path separator or nothing at all, so it must not be used as a file
// name in the cache folder.
void TestTreeRequests::deviceIconNamesStayInTheCache_data()
{
    QTest::addColumn<QString>("iconName");
    QTest::newRow("parent steps") << QStringLiteral("../../escaped.png");
    QTest::newRow("sub folder") << QStringLiteral("a/b.png");
    QTest::newRow("backslash") << QStringLiteral("..\\escaped.png");
    QTest::newRow("empty") << QString();
}

void TestTreeRequests::deviceIconNamesStayInTheCache()
{
    QFETCH(QString, iconName);
    auto owner = RequestFixture::account(m_server);
    GetDeviceIconRequest request(&m_manager, owner.get(), iconName);
    QSignalSpy done(&request, &BaseRequest::success);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(!RequestFixture::waitFor(done, failed));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidOperation));
    // The name has to be refused before anything is sent.
    QCOMPARE(m_server.requests().size(), 0);
    QVERIFY(owner->isValid());
}

void TestTreeRequests::deviceIconOfADeletedAccount()
{
    auto owner = RequestFixture::account(m_server);
    const QString path = deviceIconCachePath(owner->server(), QStringLiteral("late.png"));
    QFile::remove(path);
    GetDeviceIconRequest request(&m_manager, owner.get(), QStringLiteral("late.png"));
    QSignalSpy done(&request, &BaseRequest::success);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    // Marked after go() but before the wait lets the reply in, so the request meets a deleted
    // account when it finishes. Success is still signalled, but nothing may be written to the
    // cache.
    owner->markDeleted();
    QVERIFY(RequestFixture::waitFor(done, failed));
    QVERIFY(!QFile::exists(path));
}

VRAX_TEST_MAIN(TestTreeRequests)
#include "tst_treerequests.moc"
