#include "desktop/api/GetDeviceIconRequest.h"
#include "desktop/api/GetPGDTreeRequest.h"
#include "desktop/api/GetSensorDetailsRequest.h"
#include "desktop/api/GetSensorsByIdRequest.h"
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
    QTest::addColumn<QStringList>("absent");

    const Items tree { { "content", "sensorxref" }, { "columns", GetPGDTreeRequest::treeColumns },
        { "sortby", "probegroupdevice" }, { "start", "0" }, { "count", "*" }, { "filter_basetype", "probe" },
        { "filter_basetype", "group" }, { "filter_basetype", "device" } };
    QTest::newRow("tree of the server") << Maker(
        [](QNetworkAccessManager *m, Account *a) { return new GetPGDTreeRequest(m, a); })
                                        << (tree + Items { { "id", "0" } }) << QStringList();
    QTest::newRow("tree without an id") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetPGDTreeRequest(m, a, -1);
    }) << tree << QStringList { "id" };
    QTest::newRow("one row of a tree with own columns") << Maker([](QNetworkAccessManager *m, Account *a) {
        auto *request = new GetPGDTreeRequest(
            m, a, 40, QStringLiteral("sensorxref"), QStringLiteral("objid=textraw,parentid=textraw"));
        request->setCount(1);
        return request;
    }) << Items { { "id", "40" }, { "columns", "objid=textraw,parentid=textraw" }, { "count", "1" } }
                                                        << QStringList();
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
    std::unique_ptr<BaseRequest> request(make(&m_manager, owner.get()));
    QSignalSpy received(request.get(), &AbstractRequest::jsonReceived);
    QSignalSpy failed(request.get(), &BaseRequest::error);
    request->go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/api/table.json"), "GET", expected, absent);
}

void TestTreeRequests::treeHoldsNoSensors()
{
    auto owner = RequestFixture::account(m_server);
    GetPGDTreeRequest request(&m_manager, owner.get());
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    const QJsonArray rows = received.first().at(0).toJsonObject().value(QLatin1String("sensorxref")).toArray();
    QVERIFY(rows.size() > 3);
    for (const QJsonValue &row : rows) {
        const QString type = row.toObject().value(QLatin1String("basetype")).toString();
        QVERIFY2(type == QLatin1String("probe") || type == QLatin1String("group") || type == QLatin1String("device"),
            qPrintable(type));
    }
}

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
    for (int i = 0; i < count; ++i)
        ids.append(known.at(i % known.size()));
    auto owner = RequestFixture::account(m_server);
    GetSensorsByIdRequest request(&m_manager, owner.get(), ids);
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    QTest::qWait(50);
    QCOMPARE(received.size(), 1);

    const QList<VraxSim::HttpRequest> sent = m_server.requests(QStringLiteral("/api/table.json"));
    QCOMPARE(sent.size(), pages);
    QStringList asked;
    for (const VraxSim::HttpRequest &page : sent) {
        const QStringList pageIds = page.item(QStringLiteral("ids")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        QVERIFY(pageIds.size() <= GetSensorsByIdRequest::pageSize);
        asked += pageIds;
    }
    QCOMPARE(asked.size(), count);
    const QJsonObject root = received.first().at(0).toJsonObject();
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
        QTest::addRow("%s, server error", name) << make << Fault::httpStatus(500) << int(VraxError::Unknown);
    }
    QTest::newRow("details, no array") << details << Fault::of(Fault::EmptyJson) << int(VraxError::InvalidJson);
    QTest::newRow("by id, not an object") << byId << Fault::of(Fault::WrongJsonType) << int(VraxError::InvalidJson);
}

void TestTreeRequests::malformedReplies()
{
    QFETCH(Maker, make);
    QFETCH(Fault, fault);
    QFETCH(int, code);
    m_server.setFault(QStringLiteral("/api/table.json"), fault);
    auto owner = RequestFixture::account(m_server);
    std::unique_ptr<BaseRequest> request(make(&m_manager, owner.get()));
    QSignalSpy received(request.get(), &AbstractRequest::jsonReceived);
    QSignalSpy failed(request.get(), &BaseRequest::error);
    request->go();
    QVERIFY(!RequestFixture::waitFor(received, failed));
    QCOMPARE(failed.first().at(0).toInt(), code);
}

void TestTreeRequests::pageWithoutRowsGoesOn()
{
    Fault empty = Fault::of(Fault::EmptyJson);
    empty.times = 1;
    m_server.setFault(QStringLiteral("/api/table.json"), empty);
    const QList<int> ids = sensorIds().mid(0, 3);
    QList<int> asked;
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
    QVERIFY(owner->isValid());
}

void TestTreeRequests::deviceIconIsCached()
{
    auto owner = RequestFixture::account(m_server);
    const QString path = deviceIconCachePath(owner->server(), QStringLiteral("server.png?svg"));
    QFile::remove(path);
    GetDeviceIconRequest request(&m_manager, owner.get(), QStringLiteral("server.png?svg"));
    QSignalSpy done(&request, &BaseRequest::success);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(done, failed));
    QCOMPARE(m_server.requests().last().path, QStringLiteral("/icons/devices/server.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), VraxSim::placeholderPng());
}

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
    owner->markDeleted();
    QVERIFY(RequestFixture::waitFor(done, failed));
    QVERIFY(!QFile::exists(path));
}

VRAX_TEST_MAIN(TestTreeRequests)
#include "tst_treerequests.moc"
