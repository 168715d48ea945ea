/*
 * Runs the two search requests against a simulated server and checks the query they send, the
 * sensors, objects or tree rows they hand on, and the flag of their completion signal, which is
 * true when nothing was found. Names and ids to search for are read from the simulation's own
 * nodes, so that a hit can be expected. The spies are attached before go(), and the results are
 * read once completion or an error has arrived. The tests share one server, whose recorded
 * requests are cleared before each run. The text shortening is tested apart, without a request.
 */
#include "desktop/api/GetSearchAllRequest.h"
#include "desktop/api/GetSearchRequest.h"
#include "support/RequestFixture.h"
#include "support/TestEnvironment.h"

#include <QTreeWidgetItem>

using RequestFixture::Items;
using Type = Vrax::SensorsRequestType;

// The search requests: what they ask for, the records and rows they hand on, and the look-up by id.
class TestSearchRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void searchItems();
    void kindsThatCannotBeSearched();
    void sensorsFound();
    void nothingFound();
    void devicesFoundInAllKinds();
    void lookUpById_data();
    void lookUpById();
    void elideMiddle_data();
    void elideMiddle();

private:
    VraxSim::Node firstNode(VraxSim::NodeKind kind);

    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
};

void TestSearchRequests::initTestCase()
{
    // The list types travel as signal arguments, and a QSignalSpy can store them only when they
    // are registered, so this comes before the first spy.
    qRegisterMetaType<QList<Sensor>>();
    qRegisterMetaType<QList<QTreeWidgetItem *>>();
    qRegisterMetaType<QList<Ticket *>>();
    qRegisterMetaType<QList<PGDObject>>();
    qRegisterMetaType<QList<Ticket>>();
    QVERIFY(m_server.start());
}

void TestSearchRequests::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

// Returns a copy of the first live node of this kind with a positive id, or a default-constructed
// node when there is none. Callers use the name or id without checking for that case, so the data
// set must hold a live sensor and a live device.
VraxSim::Node TestSearchRequests::firstNode(VraxSim::NodeKind kind)
{
    return m_server.simulation().withState([kind](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.alive && node.kind == kind && node.id > 0)
                return node;
        }
        return VraxSim::Node();
    });
}

void TestSearchRequests::searchItems()
{
    auto owner = RequestFixture::account(m_server);
    // The text holds a blank and an ampersand to exercise the encoding, and two status flags are
    // combined to show how a set of them is sent.
    GetSearchRequest request(&m_manager, owner.get(), QStringLiteral("a b&c"), int(BaseRequest::ObjectType::Sensor),
        GetSensorsRequest::Name, Qt::DescendingOrder, Vrax::SensorsRequestTypes(Type::Warning) | Type::Down);
    QSignalSpy completed(&request, &GetSearchRequest::completedSearch);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go(10u, 5u);
    QVERIFY(RequestFixture::waitFor(completed, failed));
    // The two flags become two items with the same name, not one joined value. The arguments of
    // go() arrive as start and count, and the descending order as the minus sign in "-name".
    RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/api/search.htm"), "GET",
        Items { { "output", "json" }, { "maxcount", "500000" }, { "sortby", "-name" }, { "sortable", "true" },
            { "start", "10" }, { "count", "5" }, { "searchtext", "a%20b%26c" }, { "searchtype", "sensor" },
            { "filter_status", "5" }, { "filter_status", "4" } });
    // The text is encoded twice on the wire. First "a b&c" becomes "a%20b%26c", then each percent
    // sign becomes "%25", giving "a%2520b%2526c". Decoding the query takes off one layer, which is
    // why the item compared above still holds percent signs.
    QVERIFY(m_server.requests().first().rawQuery.contains("searchtext=a%2520b%2526c"));
}

void TestSearchRequests::kindsThatCannotBeSearched()
{
    auto owner = RequestFixture::account(m_server);
    for (auto kind : { BaseRequest::ObjectType::Map, BaseRequest::ObjectType::All }) {
        GetSearchRequest request(
            &m_manager, owner.get(), QStringLiteral("x"), int(kind), GetSensorsRequest::Name, Qt::AscendingOrder, {});
        QSignalSpy failed(&request, &BaseRequest::error);
        request.go();
        // There is no waiting here: the error must be emitted from within go() itself.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidOperation));
    }
    // Runs the event loop for a moment, so that a request sent by mistake would reach the server
    // before the count is taken.
    QTest::qWait(50);
    QCOMPARE(m_server.requests().size(), 0);
}

void TestSearchRequests::sensorsFound()
{
    const VraxSim::Node sensor = firstNode(VraxSim::NodeKind::Sensor);
    auto owner = RequestFixture::account(m_server);
    // An arbitrary id set before the search; the records must carry it, which ties them to the
    // account they were fetched for.
    owner->setSqlId(7);
    GetSearchRequest request(&m_manager, owner.get(), sensor.name, int(BaseRequest::ObjectType::Sensor),
        GetSensorsRequest::Name, Qt::AscendingOrder, {});
    QSignalSpy sensors(&request, &GetSearchRequest::receivedSensors);
    QSignalSpy completed(&request, &GetSearchRequest::completedSearch);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(completed, failed));
    QCOMPARE(completed.first().at(0).toBool(), false);
    const QList<Sensor> found = sensors.first().at(0).value<QList<Sensor>>();
    QVERIFY(!found.isEmpty());
    // The second argument may be larger than the number of records handed on, but never smaller.
    QVERIFY(sensors.first().at(1).toInt() >= found.size());
    for (const Sensor &record : found) {
        QCOMPARE(record.accountSqlId(), 7);
        // The search finds parts of names, so other sensors may match too. The test therefore asks
        // for the name to be contained, not equal.
        QVERIFY(record.name().contains(sensor.name, Qt::CaseInsensitive));
    }
}

void TestSearchRequests::nothingFound()
{
    auto owner = RequestFixture::account(m_server);
    GetSearchRequest request(&m_manager, owner.get(), QStringLiteral("no object is named like this"),
        int(BaseRequest::ObjectType::Device), GetSensorsRequest::Name, Qt::AscendingOrder, {});
    QSignalSpy objects(&request, &GetSearchRequest::receivedPgdObjects);
    QSignalSpy completed(&request, &GetSearchRequest::completedSearch);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(completed, failed));
    QCOMPARE(completed.first().at(0).toBool(), true);
    // An empty result is still announced: the signal comes once, with an empty list, besides the
    // completion flag.
    QCOMPARE(objects.size(), 1);
    QVERIFY(objects.first().at(0).value<QList<PGDObject>>().isEmpty());
}

void TestSearchRequests::devicesFoundInAllKinds()
{
    const VraxSim::Node device = firstNode(VraxSim::NodeKind::Device);
    auto owner = RequestFixture::account(m_server);
    GetSearchAllRequest request(&m_manager, owner.get(), device.name, BaseRequest::ObjectType::Device);
    QSignalSpy other(&request, &GetSearchAllRequest::receivedSearchOther);
    QSignalSpy completed(&request, &GetSearchAllRequest::completedSearch);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go(0u, 20u);
    QVERIFY(RequestFixture::waitFor(completed, failed));
    QCOMPARE(completed.first().at(0).toBool(), false);
    QCOMPARE(other.size(), 1);
    // The second argument tells the receiver which section the rows belong to.
    QCOMPARE(other.first().at(1).toInt(), int(GetSearchAllRequest::Devices));
    const QList<QTreeWidgetItem *> items = other.first().at(0).value<QList<QTreeWidgetItem *>>();
    QVERIFY(!items.isEmpty());
    // A row keeps the object id in column 1 and its section in column 0, so asking the wrong
    // column for a role would not find the value.
    const auto found = std::find_if(items.begin(), items.end(), [&device](const QTreeWidgetItem *item) {
        return item->data(1, GetSearchAllRequest::ObjectIdRole).toInt() == device.id;
    });
    QVERIFY(found != items.end());
    QCOMPARE((*found)->data(0, GetSearchAllRequest::SectionRole).toInt(), int(GetSearchAllRequest::Devices));
    QVERIFY((*found)->toolTip(0).startsWith(device.name + QStringLiteral("\n\nProbe ")));
    // The rows come without an owner and are the receiver's to delete.
    qDeleteAll(items);
    const VraxSim::HttpRequest sent = m_server.requests(QStringLiteral("/api/searchall.json")).first();
    QCOMPARE(sent.item(QStringLiteral("count")), QStringLiteral("20"));
    QCOMPARE(sent.item(QStringLiteral("maxcount")), QStringLiteral("500000"));
}

void TestSearchRequests::lookUpById_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("section");
    // The ids can be read here because Qt Test calls the data function after initTestCase. A
    // sensor is expected in the section Other, a device in Devices.
    QTest::newRow("sensor") << QString::number(firstNode(VraxSim::NodeKind::Sensor).id) << true
                            << int(GetSearchAllRequest::Other);
    QTest::newRow("device") << QString::number(firstNode(VraxSim::NodeKind::Device).id) << true
                            << int(GetSearchAllRequest::Devices);
    // The section of this row is a filler: the test compares it only when something was found.
    QTest::newRow("missing") << QStringLiteral("999999") << false << 0;
}

void TestSearchRequests::lookUpById()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(int, section);
    auto owner = RequestFixture::account(m_server);
    GetSearchAllRequest request(&m_manager, owner.get(), text);
    // Makes the request take its text as an object id instead of a name; it must be set before
    // go().
    request.setSearchById(true);
    QSignalSpy other(&request, &GetSearchAllRequest::receivedSearchOther);
    QSignalSpy completed(&request, &GetSearchAllRequest::completedSearch);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go(0u, 20u);
    QVERIFY(RequestFixture::waitFor(completed, failed));
    QCOMPARE(completed.first().at(0).toBool(), !found);
    // The look-up uses the details address alone. An unknown id must not fall back to a text
    // search within the same call.
    QCOMPARE(m_server.requests(QStringLiteral("/api/getsensordetails.json")).size(), 1);
    QCOMPARE(m_server.requests(QStringLiteral("/api/searchall.json")).size(), 0);
    // Unlike an empty device search in GetSearchRequest, a failed look-up sends no rows signal at
    // all, just completion with the flag true.
    QCOMPARE(other.size(), found ? 1 : 0);
    if (found) {
        QCOMPARE(other.first().at(1).toInt(), section);
        const QList<QTreeWidgetItem *> items = other.first().at(0).value<QList<QTreeWidgetItem *>>();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first()->data(1, GetSearchAllRequest::ObjectIdRole).toString(), text);
        // A row outside Other must come without an icon; for the sensor row the icon is left open.
        if (section != GetSearchAllRequest::Other)
            QVERIFY(items.first()->icon(0).isNull());
        qDeleteAll(items);
    }
    // The look-up is done once: the next page searches by text.
    request.go(0u, 20u);
    // The request is sent asynchronously, so the count is polled. It was 0 after the first call,
    // so the one request seen here comes from the second.
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/searchall.json")).size(), 1);
}

void TestSearchRequests::elideMiddle_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("shown");
    // A text of at most n characters stays as it is, with n itself included.
    QTest::newRow("short") << 12 << 40 << 12;
    QTest::newRow("exactly n") << 40 << 40 << 40;
    // The three dots come on top of n: 20 characters, the dots and 20 more make 43.
    QTest::newRow("fifty") << 50 << 40 << 43;
    // Half of an odd n is rounded down: 31 / 2 is 15, and 15 + 3 + 15 makes 33.
    QTest::newRow("odd n") << 50 << 31 << 33;
}

void TestSearchRequests::elideMiddle()
{
    QFETCH(int, length);
    QFETCH(int, n);
    QFETCH(int, shown);
    QString text;
    // Neighbouring letters differ, so a half cut at the wrong place is noticed. With 50 characters
    // and n of 40, the start runs from a to t and the end from e to x.
    for (int i = 0; i < length; ++i)
        text += QChar(QLatin1Char('a' + i % 26));
    const QString elided = GetSearchAllRequest::elideMiddle(text, n);
    QCOMPARE(elided.size(), shown);
    // Unshortened rows are checked by their length alone, as they have no dots to look for.
    if (shown < length) {
        QVERIFY(elided.startsWith(text.left(n / 2) + QStringLiteral("...")));
        QVERIFY(elided.endsWith(text.right(n / 2)));
    }
}

VRAX_TEST_MAIN(TestSearchRequests)
#include "tst_searchrequests.moc"
