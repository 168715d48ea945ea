#include "desktop/api/GetChartLegendRequest.h"
#include "desktop/api/GetDynamicGraphRequest.h"
#include "desktop/api/GetGraphSettings.h"
#include "support/RequestFixture.h"
#include "support/TestEnvironment.h"
#include "tools/vraxsim/ChartPicture.h"
#include "tools/vraxsim/DataSet.h"

using RequestFixture::Items;
using VraxSim::Fault;

// The graph and chart requests: image URLs, legends and the spans of the standard graphs.
class TestGraphRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void graphItems_data();
    void graphItems();
    void legendOfASensor();
    void legendWithoutChannelsIsAnError();
    void legendColourRepair_data();
    void legendColourRepair();
    void graphSpans();
    void unreadableGraphSpans();

private:
    int firstSensor();

    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
};

namespace {
// Reaches the repair of the legend reply, which the request runs on its reply buffer.
class LegendRepair : public GetChartLegendRequest
{
public:
    using GetChartLegendRequest::GetChartLegendRequest;
    bool repair(const QByteArray &body)
    {
        replyBuffer() = body;
        return fixJson();
    }
    QByteArray body() const { return replyBuffer(); }
};
} // namespace

void TestGraphRequests::initTestCase()
{
    QVERIFY(m_server.start());
}

void TestGraphRequests::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

int TestGraphRequests::firstSensor()
{
    return m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
        for (int index = 0; index < data.nodes().size(); ++index) {
            if (data.at(index).alive && data.at(index).kind == VraxSim::NodeKind::Sensor
                && data.channelIds(index).size() > 1)
                return data.at(index).id;
        }
        return -1;
    });
}

void TestGraphRequests::graphItems_data()
{
    QTest::addColumn<GraphParameters>("parameters");
    QTest::addColumn<bool>("dynamic");
    QTest::addColumn<Items>("expected");
    QTest::addColumn<QStringList>("absent");

    GraphParameters standard;
    standard.objectId = 2001;
    standard.graphId = 7;
    standard.width = 400;
    standard.height = 200;
    standard.showLegend = true;
    standard.theme = true; // the application's theme wins: light here
    QTest::newRow("standard") << standard << false
                              << Items { { "type", "graph" }, { "width", "400" }, { "height", "200" }, { "id", "2001" },
                                     { "graphid", "7" }, { "theme", "0" }, { "bgcolor", "#f3f2f2" },
                                     { "graphtitle", "@@notitle@@" }, { "charttext", "@@period@@" } }
                              << QStringList { "hide", "avg" };
    GraphParameters hidden = standard;
    hidden.hiddenChannels = QStringLiteral("3");
    hidden.keepBackground = true;
    QTest::newRow("standard with a hidden channel")
        << hidden << false << Items { { "hide", "3" } } << QStringList { "bgcolor" };
    GraphParameters span = standard;
    span.averageInterval = 60;
    span.start = QDateTime(QDate(2026, 3, 2), QTime(9, 5, 59));
    span.end = QDateTime(QDate(2026, 3, 2), QTime(17, 30));
    span.hiddenChannels = QStringLiteral("3");
    // A single channel with a one-digit id is still a channel to hide.
    QTest::newRow("free span with a one-character list")
        << span << true
        << Items { { "graphid", "-1" }, { "avg", "60" }, { "sdate", "2026-03-02-09-05-00" },
               { "edate", "2026-03-02-17-30-00" }, { "graphtitle", "@@notitle@@" }, { "hide", "3" } }
        << QStringList { "bgcolor" };
    span.hiddenChannels.clear();
    QTest::newRow("free span without hidden channels") << span << true << Items() << QStringList { "hide" };
    span.hiddenChannels = QStringLiteral("3,4&x");
    QTest::newRow("free span with hidden channels") << span << true << Items { { "hide", "3,4&x" } } << QStringList();
}

void TestGraphRequests::graphItems()
{
    QFETCH(GraphParameters, parameters);
    QFETCH(bool, dynamic);
    QFETCH(Items, expected);
    QFETCH(QStringList, absent);
    auto owner = RequestFixture::account(m_server);
    std::unique_ptr<GetGraphRequest> request(dynamic ? new GetDynamicGraphRequest(&m_manager, owner.get(), parameters)
                                                     : new GetGraphRequest(&m_manager, owner.get(), parameters));
    QSignalSpy received(request.get(), &GetGraphRequest::graphReceived);
    QSignalSpy failed(request.get(), &BaseRequest::error);
    request->go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    QCOMPARE(received.first().at(0).toInt(), parameters.graphId);
    RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/chart.png"), "GET", expected, absent);
    // The picture as the server drew it for that request, byte for byte.
    const VraxSim::HttpRequest sent = m_server.requests(QStringLiteral("/chart.png")).constLast();
    const QByteArray drawn = m_server.simulation().withState(
        [&sent](VraxSim::DataSet &data, auto &, auto &) { return VraxSim::ChartPicture::png(data, sent); });
    QCOMPARE(received.first().at(1).toByteArray(), drawn);
}

void TestGraphRequests::legendOfASensor()
{
    const int sensor = firstSensor();
    const int channels = m_server.simulation().withState(
        [sensor](VraxSim::DataSet &data, auto &, auto &) { return int(data.channelIds(data.indexOf(sensor)).size()); });
    auto owner = RequestFixture::account(m_server);
    GetChartLegendRequest request(&m_manager, owner.get(), sensor);
    QSignalSpy received(&request, &GetChartLegendRequest::legendReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    const auto legend = received.first().at(0).value<QHash<int, QVariantMap>>();
    QCOMPARE(legend.size(), channels);
    QVERIFY(legend.value(0).contains(QStringLiteral("name")));
    RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/api/chartlegend.json"), "GET",
        Items { { "id", QString::number(sensor) }, { "theme", "0" } });
}

// A server may answer a legend with an empty list of channels.
void TestGraphRequests::legendWithoutChannelsIsAnError()
{
    m_server.setFault(QStringLiteral("/api/chartlegend.json"), Fault::cannedBody(QByteArrayLiteral(R"({"items":[]})")));
    auto owner = RequestFixture::account(m_server);
    GetChartLegendRequest request(&m_manager, owner.get(), 0);
    QSignalSpy received(&request, &GetChartLegendRequest::legendReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(!RequestFixture::waitFor(received, failed));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidJson));
}

void TestGraphRequests::legendColourRepair_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("repaired");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("bare colour") << QByteArray(R"({"items":[{"color":183E}]})") << true
                                 << QByteArray(R"({"items":[{"color":"00183E"}]})");
    QTest::newRow("infinite number") << QByteArray(R"({"items":[{"max":INF}]})") << true
                                     << QByteArray(R"({"items":[{"max":0}]})");
    QTest::newRow("nothing to repair") << QByteArray(R"({"items":[}]})") << false << QByteArray(R"({"items":[}]})");
}

void TestGraphRequests::legendColourRepair()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, repaired);
    QFETCH(QByteArray, result);
    LegendRepair request(&m_manager, nullptr, 1);
    QCOMPARE(request.repair(body), repaired);
    QCOMPARE(request.body(), result);
    QVERIFY(!request.repair(request.body())); // a second pass finds nothing more
}

void TestGraphRequests::graphSpans()
{
    auto owner = RequestFixture::account(m_server);
    GetGraphSettings request(&m_manager, owner.get());
    QSignalSpy received(&request, &GetGraphSettings::success);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    QCOMPARE(received.first().at(0).value<QList<int>>(), (QList<int> { 60, 2, 30, 365 }));
    RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/api/table.xml"), "GET",
        Items { { "content", "sensortree" }, { "nosensors", "1" }, { "id", "1001" } });
}

void TestGraphRequests::unreadableGraphSpans()
{
    m_server.setFault(QStringLiteral("/api/table.xml"), Fault::of(Fault::MalformedJson));
    auto owner = RequestFixture::account(m_server);
    GetGraphSettings request(&m_manager, owner.get());
    QSignalSpy received(&request, &GetGraphSettings::success);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(!RequestFixture::waitFor(received, failed));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::Unknown));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Could not parse graph settings"));
}

VRAX_TEST_MAIN(TestGraphRequests)
#include "tst_graphrequests.moc"
