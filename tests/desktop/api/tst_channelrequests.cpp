/*
 * Sends the channel, library and map requests to a simulated server and checks both the query they
 * put on the wire and the objects they hand back. Tests read or change the simulation's data
 * inside withState(), run a request, and compare its signal with the values they took out. The
 * server runs for the whole class and init() wipes its recorded requests and faults before every
 * test and data row, but changes to the simulated data stay. Channels, and maps made without a
 * view, belong to the receiver, so the tests delete them.
 */
#include "desktop/api/GetChannelsRequest.h"
#include "desktop/api/GetLibraryListRequest.h"
#include "desktop/api/GetLibraryRequest.h"
#include "desktop/api/GetMapsRequest.h"
#include "desktop/api/Map.h"
#include "support/RequestFixture.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>

using RequestFixture::Items;
using RequestFixture::Maker;
using VraxSim::Fault;

// The channel, library and map requests: what each asks for and what it hands on.
class TestChannelRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void tableItems_data();
    void tableItems();
    void primaryChannelComesFirst();
    void sensorModeCarriesTheSensorsState();
    void libraries();
    void maps();
    void longMapNamesAreCut_data();
    void longMapNamesAreCut();
    void failingReplies_data();
    void failingReplies();

private:
    // The id of the first node of the kind with more than one child (sensor: with more than one channel).
    int firstId(VraxSim::NodeKind kind);
    // Runs the request to its end and returns its channels, which the caller must delete. A failed
    // request gives an empty list, so callers check the size before they look at an element.
    ChannelList channels(GetChannelsRequest &request);

    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
};

void TestChannelRequests::initTestCase()
{
    QVERIFY(m_server.start());
}

// QtTest calls this before each data row too, so a fault set for one row cannot reach the next,
// and the request log holds only what the current row sent.
void TestChannelRequests::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

int TestChannelRequests::firstId(VraxSim::NodeKind kind)
{
    // Walks the nodes in index order and skips those no longer alive. A sensor is measured by its
    // channels and other kinds by their children: a sensor with one channel is passed over, one
    // with two is taken. Without a match the result is -1.
    return m_server.simulation().withState([kind](VraxSim::DataSet &data, auto &, auto &) {
        for (int index = 0; index < data.nodes().size(); ++index) {
            const VraxSim::Node &node = data.at(index);
            const int parts = kind == VraxSim::NodeKind::Sensor ? data.channelIds(index).size() : node.children.size();
            if (node.alive && node.kind == kind && parts > 1)
                return node.id;
        }
        return -1;
    });
}

ChannelList TestChannelRequests::channels(GetChannelsRequest &request)
{
    // Both spies must exist before go(), so that neither outcome can be missed.
    QSignalSpy received(&request, &GetChannelsRequest::channelsReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    if (!RequestFixture::waitFor(received, failed))
        return {};
    return received.first().at(0).value<ChannelList>();
}

void TestChannelRequests::tableItems_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<Items>("expected");
    QTest::addColumn<QStringList>("absent");

    // Passing the signal as its signature text lets one test body listen to requests of different
    // classes.
    const QByteArray channelsSignal = QMetaMethod::fromSignal(&GetChannelsRequest::channelsReceived).methodSignature();
    // The items are pairs in a list, not a map, because filter_basetype has to appear once for
    // each of its three values.
    QTest::newRow("channels with hidden ones")
        << Maker([](QNetworkAccessManager *m, Account *a) { return new GetChannelsRequest(m, a, 2001, false, true); })
        << channelsSignal
        << Items { { "content", "channels" }, { "columns", "name,lastvalue_,info=treejson" }, { "id", "2001" },
               { "showhide", "1" }, { "sortby", "probegroupdevice" }, { "start", "0" }, { "count", "*" },
               { "filter_basetype", "probe" }, { "filter_basetype", "group" }, { "filter_basetype", "device" } }
        << QStringList { "filter_priority" };
    // Lists only what the last constructor argument changes: showhide turns from 1 to 0.
    QTest::newRow("channels without hidden ones")
        << Maker([](QNetworkAccessManager *m, Account *a) { return new GetChannelsRequest(m, a, 2001, false, false); })
        << channelsSignal << Items { { "showhide", "0" } } << QStringList();
    // The hidden ones are asked for here as well, yet showhide must be absent: sensor mode filters
    // by priority, 1 to 5, instead of by base type.
    QTest::newRow("sensor mode")
        << Maker([](QNetworkAccessManager *m, Account *a) { return new GetChannelsRequest(m, a, 40, true, true); })
        << channelsSignal
        << Items { { "content", "sensors" }, { "sortby", "priority" }, { "id", "40" },
               { "columns",
                   "objid,name,position=treejson,lastvalue,info=treejson,position,minimum,maximum,status=textraw,"
                   "priority=textraw,message=textraw" },
               { "filter_priority", "1" }, { "filter_priority", "2" }, { "filter_priority", "3" },
               { "filter_priority", "4" }, { "filter_priority", "5" } }
        << QStringList { "showhide", "filter_basetype" };
    QTest::newRow("library list") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetLibraryListRequest(m, a);
    }) << QMetaMethod::fromSignal(&GetLibraryListRequest::librariesReceived).methodSignature()
                                  << Items { { "content", "library" }, { "columns", "objid,name,comments" },
                                         { "filter_parentid", "-6" }, { "sortby", "name" }, { "start", "0" },
                                         { "count", "*" } }
                                  << QStringList { "id" };
    // Made without a view, so the maps have no parent and tableItems() has to delete them.
    QTest::newRow("maps") << Maker([](QNetworkAccessManager *m, Account *a) { return new GetMapsRequest(m, a); })
                          << QMetaMethod::fromSignal(&GetMapsRequest::mapsReceived).methodSignature()
                          << Items { { "content", "maps" }, { "columns", "objid,name,comments" }, { "sortby", "name" },
                                 { "start", "0" }, { "count", "*" } }
                          << QStringList { "id" };
    // The columns come from the request's own constant, so this row checks that they are sent, not
    // how they read.
    QTest::newRow("one library") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetLibraryRequest(m, a, 800);
    }) << QMetaMethod::fromSignal(&GetLibraryRequest::libraryReceived).methodSignature()
                                 << Items { { "content", "library" }, { "columns", GetLibraryRequest::libraryColumns },
                                        { "id", "800" }, { "filter_basetype", "@ntxt(sensor)" },
                                        { "sortby", "probegroupdevice" }, { "start", "*" }, { "count", "*" } }
                                 << QStringList();
}

void TestChannelRequests::tableItems()
{
    QFETCH(Maker, make);
    QFETCH(QByteArray, signal);
    QFETCH(Items, expected);
    QFETCH(QStringList, absent);
    auto owner = RequestFixture::account(m_server);
    const std::optional<QVariantList> result = RequestFixture::resultOf(m_manager, owner.get(), make, signal);
    // Has to come before the result is dereferenced, as a request that yielded nothing leaves the
    // optional empty.
    QVERIFY(result);
    // What the request handed over is the test's: the maps of a request made without a view, or the channels.
    const QVariant handed = result->first();
    // The type held by the variant decides how to clean up. A payload that is neither kind of
    // list, such as the JSON object of the library list, converts to an empty ChannelList, and
    // then nothing is deleted.
    if (handed.metaType() == QMetaType::fromType<QList<Map *>>())
        qDeleteAll(handed.value<QList<Map *>>());
    else
        qDeleteAll(handed.value<ChannelList>());
    RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/api/table.json"), "GET", expected, absent);
}

void TestChannelRequests::primaryChannelComesFirst()
{
    const int sensorId = firstId(VraxSim::NodeKind::Sensor);
    QVERIFY(sensorId > 0);
    // The last channel becomes the primary one, so it has to move to the front.
    const int last = m_server.simulation().withState([sensorId](VraxSim::DataSet &data, auto &, auto &) {
        // The channel is picked and made primary within one withState() call, and only its id
        // leaves it. The change stays in the simulation for the tests that follow.
        const int index = data.indexOf(sensorId);
        const int channel = data.channelIds(index).last();
        data.setPrimaryChannel(sensorId, channel);
        return channel;
    });
    auto owner = RequestFixture::account(m_server);
    GetChannelsRequest request(&m_manager, owner.get(), sensorId, false, true);
    const ChannelList list = channels(request);
    // With a single channel the order would prove nothing; firstId() chose a sensor that has at
    // least two.
    QVERIFY(list.size() > 1);
    QCOMPARE(list.first()->id(), last);
    QVERIFY(list.first()->isPrimary());
    // Exactly one channel may be primary, so a flag set on every row fails here even though the
    // first check passes.
    for (int i = 1; i < list.size(); ++i)
        QVERIFY(!list.at(i)->isPrimary());
    qDeleteAll(list);
}

void TestChannelRequests::sensorModeCarriesTheSensorsState()
{
    const int deviceId = firstId(VraxSim::NodeKind::Device);
    // Name and status are copied out of the simulation, so the comparison below works on values of
    // its own.
    struct Expected
    {
        QString name;
        int status;
    };
    const QList<Expected> sensors = m_server.simulation().withState([deviceId](VraxSim::DataSet &data, auto &, auto &) {
        QList<Expected> result;
        for (int index : data.sensorsBelow(data.indexOf(deviceId)))
            result.append({ data.at(index).name, data.status(index) });
        return result;
    });
    auto owner = RequestFixture::account(m_server);
    GetChannelsRequest request(&m_manager, owner.get(), deviceId, true, false);
    // Listens directly instead of using channels(), because that helper drops the signal's second
    // argument, which is checked here.
    QSignalSpy received(&request, &GetChannelsRequest::channelsReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    QCOMPARE(received.first().at(1).toBool(), false);
    const ChannelList list = received.first().at(0).value<ChannelList>();
    QCOMPARE(list.size(), sensors.size());
    for (const Channel *channel : list) {
        // Sensors are matched by name, so the order of the reply is left open. The search stops at
        // the first match: two sensors of one name would both be compared with the status of the
        // first.
        const auto found = std::find_if(
            sensors.begin(), sensors.end(), [channel](const Expected &e) { return e.name == channel->name(); });
        QVERIFY2(found != sensors.end(), qPrintable(channel->name()));
        QCOMPARE(channel->status(), found->status);
        // Equality alone would accept a value out of range if both sides shared it, for example 0.
        QVERIFY(channel->status() >= 1 && channel->status() <= 14);
    }
    qDeleteAll(list);
}

void TestChannelRequests::libraries()
{
    auto owner = RequestFixture::account(m_server);
    GetLibraryListRequest request(&m_manager, owner.get());
    QSignalSpy received(&request, &GetLibraryListRequest::librariesReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    // A reply without the "library" key turns into an empty array here, not an error, and then
    // shows up as a wrong row count below.
    const QJsonArray rows = received.first().at(0).toJsonObject().value(QLatin1String("library")).toArray();
    const int count = m_server.simulation().withState(
        [](VraxSim::DataSet &data, auto &, auto &) { return int(data.libraries().size()); });
    QCOMPARE(rows.size(), count);
    // first() needs a row, so this line relies on the simulation having at least one library.
    QVERIFY(rows.first().toObject().contains(QLatin1String("name")));
}

void TestChannelRequests::maps()
{
    const QList<VraxSim::Item> expected
        = m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) { return data.maps(); });
    // With no maps in the simulation the loop below would check nothing and the test would still
    // pass.
    QVERIFY(!expected.isEmpty());
    auto owner = RequestFixture::account(m_server);
    // Becomes the parent of the maps and deletes them when it goes out of scope, which is why this
    // test has no qDeleteAll().
    QObject view;
    GetMapsRequest request(&m_manager, owner.get(), &view);
    QSignalSpy received(&request, &GetMapsRequest::mapsReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    const QList<Map *> maps = received.first().at(0).value<QList<Map *>>();
    QCOMPARE(maps.size(), expected.size());
    for (Map *map : maps) {
        QCOMPARE(map->parent(), &view);
        const auto found = std::find_if(
            expected.begin(), expected.end(), [map](const VraxSim::Item &item) { return item.id == map->objectId(); });
        QVERIFY(found != expected.end());
        // The simulated name goes through the same shortening as the request's, so a long name in
        // the data does not fail the comparison.
        QCOMPARE(map->name(), GetMapsRequest::shownName(found->name));
        QCOMPARE(map->url().path(), QStringLiteral("/mapshow.htm"));
        // The link has to carry the id of this very map, so mixed-up rows are noticed even when
        // the path is right.
        QCOMPARE(QUrlQuery(map->url()).queryItemValue(QStringLiteral("id")), QString::number(found->id));
    }
}

void TestChannelRequests::longMapNamesAreCut_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("shown");
    QTest::newRow("short") << 3 << 3;
    QTest::newRow("exactly 70") << 70 << 70;
    // The limit applies to the name without its dots: 71 characters are cut to 70 and "..." is
    // added, which makes 73, longer than the name was. At 70 nothing is cut.
    QTest::newRow("71") << 71 << 73;
}

void TestChannelRequests::longMapNamesAreCut()
{
    QFETCH(int, length);
    QFETCH(int, shown);
    const QString name = GetMapsRequest::shownName(QString(length, QLatin1Char('m')));
    QCOMPARE(name.size(), shown);
    // Ties the dots to the cut: a name of 70 characters must not end in them, one of 71 must.
    QCOMPARE(name.endsWith(QLatin1String("...")), length > 70);
}

void TestChannelRequests::failingReplies_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("code");
    // One maker for each request, so that every fault below meets all four: five rows each, twenty
    // in all.
    const Maker channelList
        = [](QNetworkAccessManager *m, Account *a) { return new GetChannelsRequest(m, a, 2001, false, false); };
    const Maker libraryList = [](QNetworkAccessManager *m, Account *a) { return new GetLibraryListRequest(m, a); };
    const Maker library = [](QNetworkAccessManager *m, Account *a) { return new GetLibraryRequest(m, a, 800); };
    const Maker maps = [](QNetworkAccessManager *m, Account *a) { return new GetMapsRequest(m, a); };
    // The first entry spells out std::pair because the type of the list is deduced from it; the
    // bare braces after it convert to that type.
    for (const auto &[name, make] : { std::pair { "channels", channelList }, { "library list", libraryList },
             { "library", library }, { "maps", maps } }) {
        QTest::addRow("%s, not JSON", name) << make << Fault::of(Fault::MalformedJson) << int(VraxError::InvalidJson);
        QTest::addRow("%s, cut off", name) << make << Fault::of(Fault::TruncatedJson) << int(VraxError::InvalidJson);
        // Separate from the broken texts above: a reply can parse and still lack the array the
        // request reads, and that has to be reported as the same error.
        QTest::addRow("%s, no array", name) << make << Fault::of(Fault::EmptyJson) << int(VraxError::InvalidJson);
        QTest::addRow("%s, not an object", name)
            << make << Fault::of(Fault::WrongJsonType) << int(VraxError::InvalidJson);
        // The refusal comes as an HTTP status, so it must map to the access error and not to the
        // JSON one.
        QTest::addRow("%s, refused", name)
            << make << Fault::httpStatus(403) << int(VraxError::InsufficientAccessRights);
    }
}

void TestChannelRequests::failingReplies()
{
    QFETCH(Maker, make);
    QFETCH(Fault, fault);
    QFETCH(int, code);
    // All four requests use this one path, so a fault placed on it reaches whichever request the
    // row makes.
    RequestFixture::compareFailure(m_server, m_manager, QStringLiteral("/api/table.json"), fault, make, code);
}

VRAX_TEST_MAIN(TestChannelRequests)
#include "tst_channelrequests.moc"
