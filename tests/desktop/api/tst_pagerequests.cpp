/*
 * Drives the requests behind the object pages against a simulated HTTP server and checks both
 * sides of the exchange: what was sent and which signals came back. One server and one network
 * manager serve the whole class, and init() clears faults and recorded requests before each test
 * function and data row. A typical test picks an id from the simulation, makes an account for the
 * server, attaches its spies, calls go(), and only then waits. Spies and faults have to be in
 * place before go(), or the signal or altered reply is missed. Bad replies come from a Fault set
 * on the path the request will use.
 */
#include "desktop/api/GetRecommendSensorsRequest.h"
#include "desktop/api/GetSysInfoRequest.h"
#include "desktop/api/GetTicketHistoryRequest.h"
#include "desktop/api/GetTriggersRequest.h"
#include "support/RequestFixture.h"
#include "support/TestEnvironment.h"

using RequestFixture::Items;
using VraxSim::Fault;

// The requests of the object pages: a ticket's history, the sensors recommended for a device, a device's system
// information and an object's notification triggers.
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
    void sysInfoTable_data();
    void sysInfoTable();
    void sysInfoState_data();
    void sysInfoState();
    void sysInfoCheckNow();
    void sysInfoFailures_data();
    void sysInfoFailures();
    void triggerUrls_data();
    void triggerUrls();
    void triggerReplies_data();
    void triggerReplies();
    void triggersOutliveTheRequest();

private:
    int firstId(VraxSim::NodeKind kind);

    // Started once in initTestCase() and shared by the tests. init() resets its faults and its
    // request log, but does not touch the simulated nodes and tickets.
    SimulatedServer m_server;
    // Declared after m_server, so it is destroyed first and the connections go before the server
    // they lead to.
    QNetworkAccessManager m_manager;
};

void TestPageRequests::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariant, so the list type has to be known to the
    // meta-type system before ticketHistoryReceived is recorded and read back with value().
    qRegisterMetaType<QList<TicketHistoryItem *>>();
    // When initTestCase() fails, Qt Test skips the test functions, so none of them runs without a
    // server.
    QVERIFY(m_server.start());
}

void TestPageRequests::init()
{
    // A fault left over from one data row would alter the replies of the next, and old log entries
    // would mix with the request under test.
    m_server.clearFaults();
    m_server.clearRequests();
}

// Returns the id of the first living node of this kind, in the order of data.nodes(), or -1 when
// there is none. Nodes with an id of 0 or below are passed over. Only the plain number leaves the
// callback, so no reference into the simulation's state is kept.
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
    // The lambda returns by value, so the test compares the reply with its own copy of the ticket.
    // The simulation must hold at least one ticket for first() to be valid.
    const VraxSim::Ticket ticket = m_server.simulation().withState(
        [](VraxSim::DataSet &data, auto &, auto &) { return data.tickets().first(); });
    auto owner = RequestFixture::account(m_server);
    GetTicketHistoryRequest request(&m_manager, owner.get(), ticket.id);
    QSignalSpy received(&request, &GetTicketHistoryRequest::ticketHistoryReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    const QList<TicketHistoryItem *> items = received.first().at(0).value<QList<TicketHistoryItem *>>();
    // Only the number of entries is compared here, not their contents.
    QCOMPARE(items.size(), ticket.history.size());
    // The items arrive without a parent, which leaves the receiver of the signal to delete them.
    // That is why the test frees the list itself.
    for (const TicketHistoryItem *item : items)
        QVERIFY(!item->parent());
    qDeleteAll(items);
    RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/api/table.json"), "GET",
        Items { { "content", "ticketdata" }, { "columns", "user,actions,datetime,content,modifiedby,usertime" },
            { "sortby", "-datetime" }, { "id", QString::number(ticket.id) }, { "count", "*" } });
}

// An account deleted while the reply is still under way must not turn into an error: the history
// signal still comes, with an empty list. A page waiting for either signal is therefore released.
void TestPageRequests::ticketHistoryOfADeletedAccount()
{
    const int ticket = m_server.simulation().withState(
        [](VraxSim::DataSet &data, auto &, auto &) { return data.tickets().first().id; });
    auto owner = RequestFixture::account(m_server);
    GetTicketHistoryRequest request(&m_manager, owner.get(), ticket);
    QSignalSpy received(&request, &GetTicketHistoryRequest::ticketHistoryReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    // The order matters. go() has sent the request, but the reply is handled only once waitFor()
    // runs the event loop, so the deletion falls between the two.
    owner->markDeleted();
    QVERIFY(RequestFixture::waitFor(received, failed));
    QVERIFY(received.first().at(0).value<QList<TicketHistoryItem *>>().isEmpty());
}

void TestPageRequests::recommendedSensors()
{
    const int device = firstId(VraxSim::NodeKind::Device);
    auto owner = RequestFixture::account(m_server);
    GetRecommendSensorsRequest request(&m_manager, owner.get(), device);
    // qOverload picks the success signal that carries the JSON array, which is the one the test
    // reads below.
    QSignalSpy received(&request, qOverload<const QJsonArray &>(&GetRecommendSensorsRequest::success));
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    QCOMPARE(received.first().at(0).toJsonArray().size(), 2);
    RequestFixture::compareOnlyRequest(
        m_server, QStringLiteral("/api/recommendedsensors.json"), "GET", Items { { "id", QString::number(device) } });
}

// Asking for a sensor instead of a device brings no recommendations. This is reported through
// error with the code None and the text "No data", so a receiver of error cannot take the code
// None to mean that data was delivered.
void TestPageRequests::noRecommendations()
{
    auto owner = RequestFixture::account(m_server);
    GetRecommendSensorsRequest request(&m_manager, owner.get(), firstId(VraxSim::NodeKind::Sensor));
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::None));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("No data"));
}

void TestPageRequests::failingHistory()
{
    for (const Fault &fault : { Fault::of(Fault::EmptyJson), Fault::of(Fault::MalformedJson) }) {
        // Both faults must end in the same code, InvalidJson. The helper receives a lambda instead
        // of a finished request because the account to build it with is handed in by the helper.
        RequestFixture::compareFailure(
            m_server, m_manager, QStringLiteral("/api/table.json"), fault,
            [](QNetworkAccessManager *m, Account *a) { return new GetTicketHistoryRequest(m, a, 1); },
            int(VraxError::InvalidJson));
    }
}

namespace {
// Sent by the table requests as both "columns" and "headers", so tests and expectations share this
// one text.
const QString sysInfoColumns = QStringLiteral("_key,_value");

// The signals of a trigger request in the order they came, as short texts a table row can name.
QStringList recordTriggerSignals(GetTriggersRequest &request)
{
    // Keeping all signals in one list lets a row check their order as well as their content. A
    // reply with one class, the triggers 4 and 7 and the read-only mark gives "classes:1",
    // "one:4", "one:7", "readonly".
    QStringList events;
    QObject::connect(&request, &GetTriggersRequest::receivedNotification,
        [&events](NotificationsData *trigger) { events << QStringLiteral("one:") + trigger->subid(); });
    // The whole list becomes a single entry, so triggers 1 and 2 in one signal read "list:1,2" and
    // cannot be confused with the two entries "one:1" and "one:2".
    QObject::connect(
        &request, &GetTriggersRequest::receivedNotifications, [&events](const QList<NotificationsData *> &triggers) {
            QStringList ids;
            for (const NotificationsData *trigger : triggers)
                ids << trigger->subid();
            events << QStringLiteral("list:") + ids.join(QLatin1Char(','));
        });
    QObject::connect(
        &request, &GetTriggersRequest::emptyNotification, [&events] { events << QStringLiteral("empty"); });
    QObject::connect(
        &request, &GetTriggersRequest::readonlyTriggers, [&events] { events << QStringLiteral("readonly"); });
    QObject::connect(&request, &GetTriggersRequest::receivedStateTriggers,
        [&events](const QJsonArray &classes) { events << QStringLiteral("classes:%1").arg(classes.size()); });
    // The error code is dropped here; rows tell errors apart by their message.
    QObject::connect(&request, &BaseRequest::error,
        [&events](VraxError::ErrorCode, const QString &message) { events << QStringLiteral("error:") + message; });
    // Sent after all connections are made, so the first signal is already recorded.
    request.go();
    // A reply's signals all come from one handling of it, so the first one means the rest are there too.
    static_cast<void>(QTest::qWaitFor([&events] { return !events.isEmpty(); }, TestWaits::bound));
    // After a timeout the list is empty. No row of triggerReplies_data() expects an empty list, so
    // the comparison there fails.
    return events;
}
} // namespace

void TestPageRequests::sysInfoTable_data()
{
    // The modes 3 and -1 share the expectations of mode 0: an unknown mode falls back to reading
    // the table instead of failing.
    QTest::addColumn<int>("mode");
    QTest::newRow("table") << 0;
    QTest::newRow("unknown mode 3") << 3;
    QTest::newRow("negative mode") << -1;
}

void TestPageRequests::sysInfoTable()
{
    QFETCH(int, mode);
    const int device = firstId(VraxSim::NodeKind::Device);
    auto owner = RequestFixture::account(m_server);
    GetSysInfoRequest request(
        &m_manager, owner.get(), mode, device, QStringLiteral("system"), sysInfoColumns, QStringLiteral("_key"));
    QSignalSpy received(&request, qOverload<const QJsonArray &>(&GetSysInfoRequest::jsonReceived));
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    const QJsonArray rows = received.first().at(0).toJsonArray();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first().toObject().value(QLatin1String("_key")).toString(), QStringLiteral("Operating System"));
    RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/api/table.json"), "GET",
        Items { { "content", "sysinfo" }, { "usecaption", "true" }, { "headers", sysInfoColumns },
            { "columns", sysInfoColumns }, { "id", QString::number(device) }, { "category", "system" },
            { "sortby", "_key" } });
}

// Each row expects either a time or a failure text, and the other column stays empty. The same
// error code 2 reads differently by row: hardware gives "Error: 2", while system gives the message
// up to the first break, so "Access denied<br>Retry" becomes "Access denied".
void TestPageRequests::sysInfoState_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("body"); // empty: the server's own answer
    QTest::addColumn<QString>("timeago");
    QTest::addColumn<QString>("failure");
    QTest::newRow("retrieved") << "hardware" << QByteArray() << "5 minutes ago" << QString();
    QTest::newRow("numbered error") << "hardware"
                                    << QByteArray(R"({"hardware":{"error":2,"message":"WMI failed<br>x"}})")
                                    << QString() << "Error: 2";
    QTest::newRow("message of system") << "system"
                                       << QByteArray(R"({"system":{"error":2,"message":"Access denied<br>Retry"}})")
                                       << QString() << "Access denied";
    QTest::newRow("message without break")
        << "software" << QByteArray(R"({"software":{"error":5,"message":"No WMI"}})") << QString() << "No WMI";
    // The reply is valid and reports no error, but it speaks of "system" while "services" was
    // asked for, so it counts as having no data.
    QTest::newRow("kind missing") << "services" << QByteArray(R"({"system":{"error":0}})") << QString()
                                  << "No data available";
}

void TestPageRequests::sysInfoState()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, body);
    QFETCH(QString, timeago);
    QFETCH(QString, failure);
    if (!body.isEmpty())
        m_server.setFault(QStringLiteral("/api/sysinfo.json"), Fault::replacedBody(body));
    const int device = firstId(VraxSim::NodeKind::Device);
    auto owner = RequestFixture::account(m_server);
    GetSysInfoRequest request(
        &m_manager, owner.get(), GetSysInfoRequest::State, device, kind, sysInfoColumns, QStringLiteral("_key"));
    QSignalSpy received(&request, &GetSysInfoRequest::sysInfoReceived);
    QSignalSpy refused(&request, &GetSysInfoRequest::sysInfoError);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    // Waits for whichever of the two outcomes comes, and fails if both have been emitted by then.
    QTRY_COMPARE(received.size() + refused.size(), 1);
    // An error reported inside the state reply goes to sysInfoError, not to the general error
    // signal.
    QCOMPARE(failed.size(), 0);
    // A signal that did not come is read as an empty text, which is what the row holds in that
    // column. The same two comparisons thus serve good and refused replies, and first() is not
    // called on an empty spy.
    QCOMPARE(received.isEmpty() ? QString() : received.first().at(0).toString(), timeago);
    QCOMPARE(refused.isEmpty() ? QString() : refused.first().at(0).toString(), failure);
    RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/api/sysinfo.json"), "GET",
        Items { { "content", "sysinfo" }, { "id", QString::number(device) }, { "kind", kind } });
}

// Orders a fresh scan. Columns and sort order are left empty, and the expected request carries
// just the id and the kind.
void TestPageRequests::sysInfoCheckNow()
{
    const int device = firstId(VraxSim::NodeKind::Device);
    auto owner = RequestFixture::account(m_server);
    GetSysInfoRequest request(
        &m_manager, owner.get(), GetSysInfoRequest::CheckNow, device, QStringLiteral("services"), QString(), QString());
    QSignalSpy ready(&request, &GetSysInfoRequest::readyCheckNow);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(ready, failed));
    QCOMPARE(ready.first().at(0).toBool(), true);
    RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/api/sysinfochecknow.json"), "GET",
        Items { { "id", QString::number(device) }, { "kind", "services" } });

    // A refused order reports through error alone.
    GetSysInfoRequest refused(&m_manager, owner.get(), GetSysInfoRequest::CheckNow, firstId(VraxSim::NodeKind::Sensor),
        QStringLiteral("services"), QString(), QString());
    QSignalSpy notReady(&refused, &GetSysInfoRequest::readyCheckNow);
    QSignalSpy refusal(&refused, &BaseRequest::error);
    refused.go();
    QVERIFY(refusal.wait(TestWaits::bound));
    // The count says something only because the refusal has already arrived by this point.
    QCOMPARE(notReady.size(), 0);
}

// The three rows share the code InvalidJson and differ in how they get there: a sensor in place of
// a device, an object where the row array belongs, and text that does not parse. An empty message
// means that the wording is not compared.
void TestPageRequests::sysInfoFailures_data()
{
    QTest::addColumn<bool>("ofDevice");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("no rows") << false << Fault() << "Empty Sysinfo";
    QTest::newRow("no row array") << true << Fault::replacedBody(R"({"sysinfo":{}})") << "Invalid JSON";
    QTest::newRow("malformed") << true << Fault::of(Fault::MalformedJson) << QString();
}

void TestPageRequests::sysInfoFailures()
{
    QFETCH(bool, ofDevice);
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    m_server.setFault(QStringLiteral("/api/table.json"), fault);
    auto owner = RequestFixture::account(m_server);
    GetSysInfoRequest request(&m_manager, owner.get(), GetSysInfoRequest::Table,
        firstId(ofDevice ? VraxSim::NodeKind::Device : VraxSim::NodeKind::Sensor), QStringLiteral("system"),
        sysInfoColumns, QStringLiteral("_key"));
    QSignalSpy received(&request, qOverload<const QJsonArray &>(&GetSysInfoRequest::jsonReceived));
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    // waitFor() has to report that jsonReceived did not come, hence the negation.
    QVERIFY(!RequestFixture::waitFor(received, failed));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidJson));
    if (!message.isEmpty())
        QCOMPARE(failed.first().at(1).toString(), message);
}

// The class decides the address. None and "new" read triggers.json, "triggers" and "libtrigger"
// read table.json with the class as content, and the other classes listed ask newtrigger.json,
// where the device is named "parid" instead of "id". The text %1 marks where triggerUrls() puts
// the device id.
void TestPageRequests::triggerUrls_data()
{
    QTest::addColumn<QString>("triggerClass");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Items>("items");
    QTest::newRow("object") << QString() << "/api/triggers.json" << Items { { "id", "%1" } };
    QTest::newRow("last") << "new"
                          << "/api/triggers.json" << Items { { "id", "%1" } };
    QTest::newRow("table") << "triggers"
                           << "/api/table.json"
                           << Items { { "id", "%1" }, { "columns", "content" }, { "content", "triggers" } };
    QTest::newRow("library table") << "libtrigger"
                                   << "/api/table.json"
                                   << Items { { "id", "%1" }, { "columns", "content" }, { "content", "libtrigger" } };
    QTest::newRow("form") << "state"
                          << "/api/newtrigger.json" << Items { { "class", "state" }, { "parid", "%1" } };
    // A class is one item however it is written.
    QTest::newRow("form, class with separators")
        << "a&b#c"
        << "/api/newtrigger.json" << Items { { "class", "a&b#c" }, { "parid", "%1" } };
}

void TestPageRequests::triggerUrls()
{
    QFETCH(QString, triggerClass);
    QFETCH(QString, path);
    QFETCH(Items, items);
    const int device = firstId(VraxSim::NodeKind::Device);
    // With device 40, "%1" becomes "40". Values without a marker, such as "content", come out of
    // arg() unchanged, so the loop needs no special case.
    for (auto &item : items)
        item.second = item.second.arg(device);
    auto owner = RequestFixture::account(m_server);
    // The page that takes the triggers the request makes, as an object page does.
    QObject page;
    GetTriggersRequest request(&m_manager, owner.get(), device, triggerClass, &page);
    QSignalSpy failed(&request, &BaseRequest::error);
    QSignalSpy one(&request, &GetTriggersRequest::receivedNotification);
    QSignalSpy list(&request, &GetTriggersRequest::receivedNotifications);
    request.go();
    // An error ends the wait too, because only the outgoing request is examined here and not how
    // it was answered.
    QTRY_VERIFY(!failed.isEmpty() || !one.isEmpty() || !list.isEmpty());
    // For the class a&b#c the item has to arrive whole. Left unescaped, the & would begin another
    // item and the # would cut off the rest of the query.
    RequestFixture::compareOnlyRequest(m_server, path, "GET", items);
}

void TestPageRequests::triggerReplies_data()
{
    QTest::addColumn<QString>("triggerClass");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body"); // empty: the server's own answer
    QTest::addColumn<QStringList>("events");
    const QString triggers = QStringLiteral("/api/triggers.json");
    const QString table = QStringLiteral("/api/table.json");
    // With triggers present, the number of supported classes comes first, then one signal for each
    // trigger, and the read-only mark last.
    QTest::newRow("object") << QString() << triggers << QByteArray() << QStringList { "classes:5", "one:1", "one:2" };
    QTest::newRow("object, read-only")
        << QString() << triggers
        << QByteArray(R"({"data":[{"subid":"4"},{"subid":"7"}],"supported":["state"],"readonly":true})")
        << QStringList { "classes:1", "one:4", "one:7", "readonly" };
    // Data given as text counts as no triggers. Here "empty" precedes the class count, unlike in
    // the rows with triggers.
    QTest::newRow("object, data as text")
        << QString() << triggers << QByteArray(R"({"data":"","supported":["state","change"],"readonly":true})")
        << QStringList { "empty", "classes:2", "readonly" };
    // An empty list of supported classes produces no class signal at all, not a count of 0.
    QTest::newRow("object, nothing to add")
        << QString() << triggers << QByteArray(R"({"data":[],"supported":[]})") << QStringList { "empty" };
    // Missing data is an error, and the classes and read-only mark of the same reply are then not
    // reported.
    QTest::newRow("object, data missing")
        << QString() << triggers << QByteArray(R"({"supported":["state"],"readonly":true})")
        << QStringList { "error:Invalid JSON" };
    // For "new" only the last entry is delivered: of 1, 2 and 3 just 3.
    QTest::newRow("last of three") << "new" << triggers
                                   << QByteArray(R"({"data":[{"subid":"1"},{"subid":"2"},{"subid":"3"}]})")
                                   << QStringList { "one:3" };
    // Even without entries "new" delivers one trigger, with the sub-id 0, and not the "empty"
    // signal that the plain object request gives.
    QTest::newRow("last of none") << "new" << triggers << QByteArray(R"({"data":[]})") << QStringList { "one:0" };
    QTest::newRow("table") << "triggers" << table << QByteArray() << QStringList { "list:1,2" };
    QTest::newRow("library table, empty")
        << "libtrigger" << table << QByteArray(R"({"libtrigger":[]})") << QStringList { "empty" };
    QTest::newRow("form") << "threshold"
                          << "/api/newtrigger.json" << QByteArray() << QStringList { "one:new" };
    // The form must carry the sub-id "new"; the number 3 in its place makes the reply invalid.
    QTest::newRow("form without new sub-id")
        << "threshold"
        << "/api/newtrigger.json" << QByteArray(R"({"subid":"3"})") << QStringList { "error:Invalid JSON" };
}

void TestPageRequests::triggerReplies()
{
    QFETCH(QString, triggerClass);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, events);
    // The path is used only to place the altered body. Rows without one take the server's own
    // answer and do not check the address, which triggerUrls() does.
    if (!body.isEmpty())
        m_server.setFault(path, Fault::replacedBody(body));
    auto owner = RequestFixture::account(m_server);
    QObject page;
    GetTriggersRequest request(&m_manager, owner.get(), firstId(VraxSim::NodeKind::Device), triggerClass, &page);
    QCOMPARE(recordTriggerSignals(request), events);
}

// Checks who owns a received trigger: it is a child of the page handed to the request, so it stays
// valid after the request is gone.
void TestPageRequests::triggersOutliveTheRequest()
{
    QObject page;
    auto owner = RequestFixture::account(m_server);
    // Created on the heap because the test has to delete it before the page goes out of scope.
    auto *request = new GetTriggersRequest(
        &m_manager, owner.get(), firstId(VraxSim::NodeKind::Device), QStringLiteral("state"), &page);
    QSignalSpy received(request, &GetTriggersRequest::receivedNotification);
    QSignalSpy failed(request, &BaseRequest::error);
    request->go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    auto *trigger = received.first().at(0).value<NotificationsData *>();
    QCOMPARE(trigger->parent(), &page);
    QCOMPARE(trigger->type(), QStringLiteral("state"));
    // A QPointer turns null when its object is destroyed. Set before the delete, it shows
    // afterwards whether the trigger went with the request.
    QPointer<NotificationsData> kept(trigger);
    delete request;
    QVERIFY(!kept.isNull());
}

// The class has Q_OBJECT but is defined in a source file, so its moc output is included after it;
// without that include the meta-object code would be missing at link time.
VRAX_TEST_MAIN(TestPageRequests)
#include "tst_pagerequests.moc"
