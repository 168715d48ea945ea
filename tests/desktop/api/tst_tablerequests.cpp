/*
 * Pins down the requests that fetch tables page by page from /api/table.json: the query items each
 * one sends, the rows it hands on, and the error code it gives for a bad reply. A Maker builds a
 * request from a network manager and an account, so data rows can describe a request before either
 * is at hand. Tests then call go, wait until jsonReceived or error fires, and look at the signal
 * or at what the simulated server recorded. The server is shared and cleared before each run,
 * since several checks count its requests. A few requests outside the paged family appear where
 * the account is deleted.
 */
#include "desktop/api/GetAPIv2HealthRequest.h"
#include "desktop/api/GetAlarmTableRequest.h"
#include "desktop/api/GetDatasetRequest.h"
#include "desktop/api/GetGraphSettings.h"
#include "desktop/api/GetLogsRequest.h"
#include "desktop/api/GetPasshashRequest.h"
#include "desktop/api/GetReportfilterTags.h"
#include "desktop/api/GetSensorsRequest.h"
#include "desktop/api/GetTicketsRequest.h"
#include "desktop/records/Sensor.h"
#include "support/RequestFixture.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <cmath>

using RequestFixture::Items;
using RequestFixture::Maker;
using Type = Vrax::SensorsRequestType;
using VraxSim::Fault;

// The paged table requests: what each sends for a page, and what it makes of the server's answers.
class TestTableRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void pageItems_data();
    void pageItems();
    void pagesOfOneRequest();
    void rowsOfTheServer();
    void lastValuesWithoutNumberStayNoNumber();
    void failingReplies_data();
    void failingReplies();
    void aDeletedAccountEndsTheRequestWithAnError_data();
    void aDeletedAccountEndsTheRequestWithAnError();
    void valueKeysAreNumbered_data();
    void valueKeysAreNumbered();
    void valueTableOfTheServer();

private:
    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
};

namespace {
// An id of -1 means no object and sends no id item, while 0 is a real id and is sent. The captures
// are by value because the lambda runs long after the data function has returned.
Maker sensors(Vrax::SensorsRequestTypes types, GetSensorsRequest::SortBy key, Qt::SortOrder order, int id)
{
    return [=](QNetworkAccessManager *m, Account *a) { return new GetSensorsRequest(m, a, types, key, order, id); };
}

// Same as sensors, but uses the constructor that takes a filter command such as
// "&filter_type=ping" in place of an object id.
Maker sensorsWithFilter(
    Vrax::SensorsRequestTypes types, GetSensorsRequest::SortBy key, Qt::SortOrder order, const QString &filter)
{
    return [=](QNetworkAccessManager *m, Account *a) { return new GetSensorsRequest(m, a, types, key, order, filter); };
}

// Gives one filter_status item for each value: { "5", "4" } becomes two items with the same key,
// not one joined value.
Items statusItems(const QStringList &values)
{
    Items items;
    for (const QString &value : values)
        items.append({ QStringLiteral("filter_status"), value });
    return items;
}
} // namespace

void TestTableRequests::initTestCase()
{
    QVERIFY(m_server.start());
}

void TestTableRequests::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

// The expected items need not be the whole query: some rows name a single item although more are
// sent. What must not be sent is therefore listed by key in the absent column. A count of -1
// stands for go() without a page.
void TestTableRequests::pageItems_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<Items>("expected");
    QTest::addColumn<QStringList>("absent");

    const GetSensorsRequest::SortBy name = GetSensorsRequest::Name;
    const QString sensorColumns = GetSensorsRequest::sensorColumns();
    // Without a page the request starts at 0 and asks for "*", every row. No flag means no
    // filter_status at all.
    QTest::newRow("all sensors, no filter")
        << sensors({}, name, Qt::AscendingOrder, -1) << 0 << -1
        << Items { { "content", "sensors" }, { "columns", sensorColumns }, { "sortby", "name" }, { "start", "0" },
               { "count", "*" }, { "subcheck", "1" }, { "output", "json" } }
        << QStringList { "id", "filter_status" };
    // Each state flag adds its own filter_status item, and a descending order puts a minus before
    // the sort column. The page start and the object id are both 40 here but travel as separate
    // items.
    QTest::newRow("down and warning, either order")
        << sensors(Vrax::SensorsRequestTypes(Type::Warning) | Type::Down, name, Qt::DescendingOrder, 40) << 40 << 20
        << (Items { { "sortby", "-name" }, { "start", "40" }, { "count", "20" }, { "id", "40" } }
               + statusItems({ "5", "4" }))
        << QStringList();
    QTest::newRow("object id 0 is sent") << sensors(Type::All, name, Qt::AscendingOrder, 0) << 0 << -1
                                         << Items { { "id", "0" } } << QStringList { "filter_status" };
    // All takes precedence: combined with Down it sends no state filter, so the result is not
    // narrowed to sensors that are down.
    QTest::newRow("all with down has no filter")
        << sensors(Vrax::SensorsRequestTypes(Type::All) | Type::Down, name, Qt::AscendingOrder, -1) << 0 << -1
        << Items { { "content", "sensors" } } << QStringList { "filter_status" };
    // LibraryObjects changes the content to "libobjects" and, like All, suppresses the filter that
    // Down would add.
    QTest::newRow("library objects") << sensors(
        Vrax::SensorsRequestTypes(Type::LibraryObjects) | Type::Down, name, Qt::AscendingOrder, 800)
                                     << 0 << -1 << Items { { "content", "libobjects" }, { "id", "800" } }
                                     << QStringList { "filter_status" };
    // A single flag can stand for several states: Paused alone sends five filter_status items.
    QTest::newRow("paused") << sensors(Type::Paused, name, Qt::AscendingOrder, -1) << 0 << -1
                            << statusItems({ "7", "8", "9", "11", "12" }) << QStringList();
    // Name ascending is asked for, yet the alarms are sorted by "-downtimesince" and come with a
    // column list of their own.
    QTest::newRow("alarms ignore the sort key")
        << sensors(Type::Alarms, name, Qt::AscendingOrder, -1) << 0 << -1
        << (Items { { "sortby", "-downtimesince" },
                { "columns", "objid,name,message,status,probe,group,device,downtimesince,priority=textraw" } }
               + statusItems({ "5", "14", "4" }))
        << QStringList();
    // The sort column is put before the usual columns. The minus belongs to sortby alone:
    // "-downtime" there, plain "downtime" in the column list. The filter command arrives as an
    // ordinary query item.
    QTest::newRow("top list drops the minus of the sort column")
        << sensorsWithFilter(
               Type::TopList, GetSensorsRequest::Downtime, Qt::DescendingOrder, QStringLiteral("&filter_type=ping"))
        << 0 << 10
        << Items { { "columns", "downtime," + sensorColumns }, { "filter_type", "ping" }, { "sortby", "-downtime" } }
        << QStringList { "filter_status" };
    QTest::newRow("top list ascending") << sensorsWithFilter(Type::TopList, name, Qt::AscendingOrder, QString()) << 0
                                        << 10 << Items { { "columns", "name," + sensorColumns } } << QStringList();
    // With no flag set the filter command decides alone, and its filter_status=5 is passed
    // through.
    QTest::newRow("no flag: the filter command only")
        << sensorsWithFilter({}, name, Qt::AscendingOrder, QStringLiteral("&filter_status=5")) << 0 << -1
        << statusItems({ "5" }) << QStringList { "id" };
    // Here the flag and the command both name a state. The flag's value 1 is sent, where the row
    // above, without a flag, sends the command's 5.
    QTest::newRow("a state flag wins over the filter command")
        << sensorsWithFilter(Type::Unknown, name, Qt::AscendingOrder, QStringLiteral("&filter_status=5")) << 0 << -1
        << statusItems({ "1" }) << QStringList();
    // "lastvalue" is in the usual list already, so it is taken out of its old place and set in
    // front; otherwise the column would be asked for twice.
    QTest::newRow("extra column moves to the front") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetSensorsRequest(
            m, a, Type::All, GetSensorsRequest::Name, Qt::AscendingOrder, QStringLiteral("lastvalue"), -1);
    }) << 0 << -1 << Items { { "columns", "lastvalue," + QString(sensorColumns).remove(QStringLiteral("lastvalue,")) } }
                                                     << QStringList();
    // "comments" is not in the usual list, so it is put in front and the list itself stays
    // unchanged.
    QTest::newRow("extra column not in the list") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetSensorsRequest(
            m, a, Type::All, GetSensorsRequest::Name, Qt::AscendingOrder, QStringLiteral("comments"), -1);
    }) << 0 << -1 << Items { { "columns", "comments," + sensorColumns } }
                                                  << QStringList();
    // This constructor takes no sort key or order; the request sorts by "probegroupdevice" by
    // itself and is limited to the object with id 2001.
    QTest::newRow("sync form: tree order below an object")
        << Maker([](QNetworkAccessManager *m, Account *a) { return new GetSensorsRequest(m, a, 1, 2001); }) << 0 << -1
        << Items { { "sortby", "probegroupdevice" }, { "id", "2001" }, { "content", "sensors" } }
        << QStringList { "filter_status" };
    // In this request ascending order gives the minus form, "-lastvalue". GetSensorsRequest does
    // it the other way round, as the last row shows, where descending gives the minus. The two
    // orders must not be swapped for one another when code is shared.
    QTest::newRow("alarm table")
        << Maker([](QNetworkAccessManager *m, Account *a) {
               return new GetAlarmTableRequest(m, a, 0, GetSensorsRequest::LastValue, Qt::AscendingOrder);
           })
        << 0 << 25
        << (Items { { "content", "sensors" }, { "tableid", "alarmtable" }, { "sortable", "true" }, { "id", "0" },
                { "sortby", "-lastvalue" }, { "count", "25" },
                { "columns",
                    "downtimesince,objid,device,name,lastvalue,status,message=textraw,priority=textraw,parentid" } }
               + statusItems({ "5", "4", "10", "13", "14" }))
        << QStringList();
    // The third constructor argument is the sensor and goes out as id 2001; the fourth goes out as
    // graphid 2.
    QTest::newRow("value table") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetDatasetRequest(m, a, 2001, 2, QStringLiteral("-datetime"));
    }) << 0 << 50
                                 << Items { { "content", "values" }, { "tableid", "valuetable" }, { "graphid", "2" },
                                        { "id", "2001" }, { "sortby", "-datetime" },
                                        { "columns", "datetime,value_,coverage" } }
                                 << QStringList();
    // Log pages after the first are shifted by one: a start of 20 is sent as "21". A start of 0
    // stays "0", as the history row below shows. The object id -1 again sends no id.
    QTest::newRow("log page after the first")
        << Maker([](QNetworkAccessManager *m, Account *a) {
               return new GetLogsRequest(
                   m, a, -1, false, QStringLiteral("&filter_type_raw=probenode"), QStringLiteral("-datetime"));
           })
        << 20 << 20
        << Items { { "content", "messages" }, { "start", "21" }, { "count", "20" }, { "filter_type_raw", "probenode" },
               { "columns", "objid,datetime,parent,type,user,name,status,message,usertime,basetype" } }
        << QStringList { "id" };
    // The flag after the object id switches the content from "messages" to "history".
    QTest::newRow("history of an object") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetLogsRequest(m, a, 2001, true, QString(), QStringLiteral("-datetime"));
    }) << 0 << 20 << Items { { "content", "history" }, { "start", "0" }, { "id", "2001" } }
                                          << QStringList();
    // The arguments after the account are status 1, type 0 and account id 100. Type 0 means any
    // type and sends no item. The first flag is false, so 100 goes out as filter_user; the second
    // is true, which cuts the columns down to "objid".
    QTest::newRow("open tickets of a user, ids only") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetTicketsRequest(m, a, 1, 0, 100, QStringLiteral("datetime"), false, true);
    }) << 0 << -1
                                                      << Items { { "content", "tickets" }, { "columns", "objid" },
                                                             { "filter_status", "1" }, { "filter_user", "100" } }
                                                      << QStringList { "filter_type", "filter_group", "id" };
    // The first flag is true here, so 200 goes out as filter_group instead of filter_user. Status
    // 0 sends no filter_status.
    QTest::newRow("tickets of a group by type")
        << Maker([](QNetworkAccessManager *m, Account *a) {
               return new GetTicketsRequest(m, a, 0, 3, 200, QStringLiteral("-datetime"), true, false);
           })
        << 0 << -1
        << Items { { "filter_type", "3" }, { "filter_group", "200" },
               { "columns",
                   "datetime,priority=textraw,parentid,message=textraw,user,status,name,objid,type,basetype,"
                   "tickettype,usertime" } }
        << QStringList { "filter_status", "filter_user" };
    // Zero in all three places leaves out every filter item, so no row is excluded by status,
    // type, user or group.
    QTest::newRow("tickets without a user") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetTicketsRequest(m, a, 0, 0, 0, QStringLiteral("-datetime"), false, false);
    }) << 0 << -1 << Items {} << QStringList { "filter_status", "filter_type", "filter_user", "filter_group" };
    QTest::newRow("last value descending") << sensors(Type::All, GetSensorsRequest::LastValue, Qt::DescendingOrder, -1)
                                           << 0 << -1 << Items { { "sortby", "-lastvalue" } } << QStringList();
}

void TestTableRequests::pageItems()
{
    QFETCH(Maker, make);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(Items, expected);
    QFETCH(QStringList, absent);

    auto owner = RequestFixture::account(m_server);
    // Declared after the account, so the request is destroyed first and never outlives the account
    // it points to.
    std::unique_ptr<BaseRequest> request(make(&m_manager, owner.get()));
    QSignalSpy received(request.get(), &AbstractRequest::jsonReceived);
    QSignalSpy failed(request.get(), &BaseRequest::error);
    if (count < 0)
        request->go();
    else
        request->go(uint(start), uint(count));
    // waitFor returns true when the result arrived and false when the request failed;
    // failingReplies relies on the false case.
    QVERIFY(RequestFixture::waitFor(received, failed));

    RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/api/table.json"), "GET", expected, absent);
}

void TestTableRequests::pagesOfOneRequest()
{
    auto owner = RequestFixture::account(m_server);
    GetSensorsRequest request(&m_manager, owner.get(), Type::Alarms, GetSensorsRequest::Name, Qt::AscendingOrder, -1);
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go(0u, 5u);
    QVERIFY(RequestFixture::waitFor(received, failed));
    // The same request object serves further pages. The second call has to wait for the first
    // reply, so that both results can be told apart and counted.
    request.go(5u, 5u);
    QTRY_COMPARE(received.size(), 2);
    const QList<VraxSim::HttpRequest> sent = m_server.requests(QStringLiteral("/api/table.json"));
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(1).item(QStringLiteral("start")), QStringLiteral("5"));
    // The sort order that Alarms forces must hold for later pages too; pages sorted differently
    // would repeat or skip rows.
    QCOMPARE(sent.at(1).item(QStringLiteral("sortby")), QStringLiteral("-downtimesince"));
}

void TestTableRequests::rowsOfTheServer()
{
    auto owner = RequestFixture::account(m_server);
    GetSensorsRequest request(&m_manager, owner.get(), Type::All, GetSensorsRequest::Name, Qt::AscendingOrder, -1);
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go(0u, 7u);
    QVERIFY(RequestFixture::waitFor(received, failed));
    const QJsonObject root = received.first().at(0).toJsonObject();
    const QJsonArray rows = root.value(QLatin1String("sensors")).toArray();
    QCOMPARE(rows.size(), 7);
    QVERIFY(rows.first().toObject().contains(QLatin1String("objid")));
    // Counts the sensors that are still alive in the server's own data. The reply's treesize has
    // to match this total, not the 7 rows of the page, because a view needs it to know how many
    // rows remain.
    const int total = m_server.simulation().withState([](auto &data, auto &, auto &) {
        int sensorCount = 0;
        for (const auto &node : data.nodes())
            sensorCount += node.alive && node.kind == VraxSim::NodeKind::Sensor ? 1 : 0;
        return sensorCount;
    });
    QCOMPARE(root.value(QLatin1String("treesize")).toInt(), total);
}

// A server that writes its raw numbers as the bare word INF: the rows are repaired and read, and a last value of
// that kind reads as no number rather than as a real 0.
void TestTableRequests::lastValuesWithoutNumberStayNoNumber()
{
    m_server.setFault(QStringLiteral("/api/table.json"), Fault::of(Fault::NonFiniteNumbers));
    auto owner = RequestFixture::account(m_server);
    GetSensorsRequest request(&m_manager, owner.get(), Type::All, GetSensorsRequest::Name, Qt::AscendingOrder, -1);
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    // Has to be announced before the request runs. Qt Test also fails the test if the message
    // never comes, so this line proves that the repair took place.
    QTest::ignoreMessage(QtWarningMsg, "BaseRequest::successReply fixing JSON Error (INF)");
    request.go(0u, 20u);
    QVERIFY(RequestFixture::waitFor(received, failed));
    const QJsonArray rows = received.first().at(0).toJsonObject().value(QLatin1String("sensors")).toArray();
    QVERIFY(!rows.isEmpty());
    int withoutNumber = 0;
    for (const QJsonValue &row : rows) {
        Sensor sensor;
        sensor.readJson(row.toObject());
        QVERIFY(sensor.objId() > 0);
        // Picks the rows whose raw value is null after the repair. Rows with a number are skipped,
        // and so are rows lacking the key, since an undefined QJsonValue is not null.
        if (!row.toObject().value(QLatin1String("lastvalue_raw")).isNull())
            continue;
        QVERIFY2(std::isnan(sensor.lastValueRaw()), qPrintable(sensor.objIdString()));
        ++withoutNumber;
    }
    // Without at least one such row the loop would have checked nothing and the test would pass
    // for no reason.
    QVERIFY(withoutNumber > 0);
}

void TestTableRequests::failingReplies_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("code");
    // Text that cannot be parsed, a reply that is cut off, one without the expected array and one
    // that is not an object all end as InvalidJson. An HTTP error has its own code, so a caller
    // can tell a broken reply from a failing server.
    QTest::newRow("not JSON") << Fault::of(Fault::MalformedJson) << int(VraxError::InvalidJson);
    QTest::newRow("cut off") << Fault::of(Fault::TruncatedJson) << int(VraxError::InvalidJson);
    QTest::newRow("no sensors array") << Fault::of(Fault::EmptyJson) << int(VraxError::InvalidJson);
    QTest::newRow("not an object") << Fault::of(Fault::WrongJsonType) << int(VraxError::InvalidJson);
    QTest::newRow("server error") << Fault::httpStatus(500) << int(VraxError::Unknown);
}

void TestTableRequests::failingReplies()
{
    QFETCH(Fault, fault);
    QFETCH(int, code);
    m_server.setFault(QStringLiteral("/api/table.json"), fault);
    auto owner = RequestFixture::account(m_server);
    // All five kinds are run against the same fault, so each must map it to the same code although
    // each looks for rows of its own content.
    const QList<BaseRequest *> requests {
        new GetSensorsRequest(&m_manager, owner.get(), Type::All, GetSensorsRequest::Name, Qt::AscendingOrder, -1),
        new GetAlarmTableRequest(&m_manager, owner.get(), 0, GetSensorsRequest::Name, Qt::AscendingOrder),
        new GetDatasetRequest(&m_manager, owner.get(), 2001, 0, QString()),
        new GetLogsRequest(&m_manager, owner.get(), -1, false, QString(), QString()),
        new GetTicketsRequest(&m_manager, owner.get(), 0, 0, 0, QString(), false, false),
    };
    for (BaseRequest *request : requests) {
        QSignalSpy received(request, &AbstractRequest::jsonReceived);
        QSignalSpy failed(request, &BaseRequest::error);
        request->go();
        // The class name is given as the message because the loop would otherwise not tell which
        // request failed the check.
        QVERIFY2(!RequestFixture::waitFor(received, failed), request->metaObject()->className());
        QCOMPARE(failed.first().at(0).toInt(), code);
    }
    qDeleteAll(requests);
}

void TestTableRequests::aDeletedAccountEndsTheRequestWithAnError_data()
{
    QTest::addColumn<Maker>("make");
    // Paged requests ask for the first page before the account goes, and for the next one after.
    QTest::addColumn<bool>("paged");
    QTest::newRow("log pages") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetLogsRequest(m, a, -1, false, QString(), QStringLiteral("-datetime"));
    }) << true;
    QTest::newRow("sensor pages") << sensors(Type::All, GetSensorsRequest::Name, Qt::AscendingOrder, -1) << true;
    QTest::newRow("value table pages") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetDatasetRequest(m, a, 2001, 0, QString());
    }) << true;
    QTest::newRow("second API health") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetAPIv2HealthRequest(m, a);
    }) << false;
    QTest::newRow("graph settings") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetGraphSettings(m, a);
    }) << false;
    QTest::newRow("report filter tags") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetReportfilterTags(m, a, 2001);
    }) << false;
    QTest::newRow("pass hash") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetPasshashRequest(m, a, 0, QStringLiteral("secret"));
    }) << false;
}

// A request can outlive its account, for example while a view still holds it. The next go must
// then report InvalidOperation and neither send anything nor deliver a result.
void TestTableRequests::aDeletedAccountEndsTheRequestWithAnError()
{
    QFETCH(Maker, make);
    QFETCH(bool, paged);
    auto owner = RequestFixture::account(m_server);
    std::unique_ptr<BaseRequest> request(make(&m_manager, owner.get()));
    QSignalSpy received(request.get(), &AbstractRequest::jsonReceived);
    QSignalSpy failed(request.get(), &BaseRequest::error);
    if (paged) {
        request->go(0, QStringLiteral("5"));
        QVERIFY(RequestFixture::waitFor(received, failed));
    }
    // Both counts are taken just before the account goes. A paged request has one result by then
    // and the others have none, so the checks below compare with these counts and not with zero.
    const int sent = m_server.requests(QString()).size();
    const int results = received.size();
    owner.reset();
    if (paged)
        request->go(5, QStringLiteral("5"));
    else
        request->go();
    // Compared without waiting: the error is raised inside go itself, before control returns to
    // the caller.
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidOperation));
    // Leaves time for a stray request or a late result to show up before the counts are compared
    // again.
    QTest::qWait(50);
    QCOMPARE(received.size(), results);
    QCOMPARE(m_server.requests(QString()).size(), sent);
}

void TestTableRequests::valueKeysAreNumbered_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("numbered");
    // One value for a row needs no number, so the key stays "value".
    QTest::newRow("single value unchanged")
        << QByteArray(R"({"values":[{"datetime":"x","value":"1 ms","value_raw":1}]})")
        << QByteArray(R"({"values":[{"datetime":"x","value":"1 ms","value_raw":1}]})");
    // A JSON object read by Qt keeps one value for each key, so repeated "value" keys would lose
    // channels. They are numbered within each row: the first row gets value01 and value02, and the
    // second starts again at value01. "value_raw" is another key and stays as it is.
    QTest::newRow("two rows of two channels")
        << QByteArray(R"({"values":[{"value":"1","value_raw":1,"value":"2"},{"value":"3","value":"4"}]})")
        << QByteArray(R"({"values":[{"value01":"1","value_raw":1,"value02":"2"},{"value01":"3","value02":"4"}]})");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestTableRequests::valueKeysAreNumbered()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, numbered);
    // Works on the raw bytes, since after parsing the repeated keys would already be gone.
    QCOMPARE(GetDatasetRequest::numberValueKeys(body), numbered);
}

void TestTableRequests::valueTableOfTheServer()
{
    // Takes the id of the first living sensor from the server's data, so the test does not depend
    // on a fixed id. The result is -1 if there is none.
    const int sensor = m_server.simulation().withState([](auto &data, auto &, auto &) {
        for (const auto &node : data.nodes()) {
            if (node.alive && node.kind == VraxSim::NodeKind::Sensor)
                return node.id;
        }
        return -1;
    });
    auto owner = RequestFixture::account(m_server);
    GetDatasetRequest request(&m_manager, owner.get(), sensor, 0, QStringLiteral("-datetime"));
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go(0u, 3u);
    QVERIFY(RequestFixture::waitFor(received, failed));
    const QJsonArray rows = received.first().at(0).toJsonObject().value(QLatin1String("values")).toArray();
    QCOMPARE(rows.size(), 3);
    // A numbered key shows that the rows carry several channels and that the request numbered them
    // before parsing; a single channel would have kept the plain "value".
    QVERIFY(rows.first().toObject().contains(QLatin1String("value01")));
    QVERIFY(!rows.first().toObject().contains(QLatin1String("value")));
}

VRAX_TEST_MAIN(TestTableRequests)
#include "tst_tablerequests.moc"
