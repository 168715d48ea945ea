#include "desktop/api/GetRecommendSensorsRequest.h"
#include "desktop/api/GetTicketHistoryRequest.h"
#include "support/RequestFixture.h"
#include "support/TestEnvironment.h"

using RequestFixture::Items;
using VraxSim::Fault;

// The requests of the object pages: a ticket's history and the sensors recommended for a device.
class TestPageRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void ticketHistory();
    void ticketHistoryOfADeletedAccount();
    void recommendedSensors();
    void noRecommendations();
    void failingHistory();

private:
    int firstId(VraxSim::NodeKind kind);

    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
};

void TestPageRequests::initTestCase()
{
    qRegisterMetaType<QList<TicketHistoryItem *>>();
    QVERIFY(m_server.start());
}

void TestPageRequests::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

int TestPageRequests::firstId(VraxSim::NodeKind kind)
{
    return m_server.simulation().withState([kind](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.alive && node.kind == kind && node.id > 0)
                return node.id;
        }
        return -1;
    });
}

void TestPageRequests::ticketHistory()
{
    const VraxSim::Ticket ticket = m_server.simulation().withState(
        [](VraxSim::DataSet &data, auto &, auto &) { return data.tickets().first(); });
    auto owner = RequestFixture::account(m_server);
    GetTicketHistoryRequest request(&m_manager, owner.get(), ticket.id);
    QSignalSpy received(&request, &GetTicketHistoryRequest::ticketHistoryReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    const QList<TicketHistoryItem *> items = received.first().at(0).value<QList<TicketHistoryItem *>>();
    QCOMPARE(items.size(), ticket.history.size());
    for (const TicketHistoryItem *item : items)
        QVERIFY(!item->parent());
    qDeleteAll(items);
    RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/api/table.json"), "GET",
        Items { { "content", "ticketdata" }, { "columns", "user,actions,datetime,content,modifiedby,usertime" },
            { "sortby", "-datetime" }, { "id", QString::number(ticket.id) }, { "count", "*" } });
}

void TestPageRequests::ticketHistoryOfADeletedAccount()
{
    const int ticket = m_server.simulation().withState(
        [](VraxSim::DataSet &data, auto &, auto &) { return data.tickets().first().id; });
    auto owner = RequestFixture::account(m_server);
    GetTicketHistoryRequest request(&m_manager, owner.get(), ticket);
    QSignalSpy received(&request, &GetTicketHistoryRequest::ticketHistoryReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    owner->markDeleted();
    QVERIFY(RequestFixture::waitFor(received, failed));
    QVERIFY(received.first().at(0).value<QList<TicketHistoryItem *>>().isEmpty());
}

void TestPageRequests::recommendedSensors()
{
    const int device = firstId(VraxSim::NodeKind::Device);
    auto owner = RequestFixture::account(m_server);
    GetRecommendSensorsRequest request(&m_manager, owner.get(), device);
    QSignalSpy received(&request, qOverload<const QJsonArray &>(&GetRecommendSensorsRequest::success));
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    QCOMPARE(received.first().at(0).toJsonArray().size(), 2);
    RequestFixture::compareOnlyRequest(
        m_server, QStringLiteral("/api/recommendedsensors.json"), "GET", Items { { "id", QString::number(device) } });
}

void TestPageRequests::noRecommendations()
{
    auto owner = RequestFixture::account(m_server);
    GetRecommendSensorsRequest request(&m_manager, owner.get(), firstId(VraxSim::NodeKind::Sensor));
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(failed.wait());
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::None));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("No data"));
}

void TestPageRequests::failingHistory()
{
    for (const Fault &fault : { Fault::of(Fault::EmptyJson), Fault::of(Fault::MalformedJson) }) {
        RequestFixture::compareFailure(
            m_server, m_manager, QStringLiteral("/api/table.json"), fault,
            [](QNetworkAccessManager *m, Account *a) { return new GetTicketHistoryRequest(m, a, 1); },
            int(VraxError::InvalidJson));
    }
}

VRAX_TEST_MAIN(TestPageRequests)
#include "tst_pagerequests.moc"
