/*
 * Runs the report and toplist requests against a simulated server and checks both directions: the
 * query items that reach the server, and the values or error codes that come back through the
 * signals. Data rows carry a Maker, a function that builds a request from a network manager and an
 * account, so one test body serves several request classes. The tests share one server, started
 * once; its faults and recorded requests are cleared before each run, which lets a test count
 * requests from zero. The tag parser is tested on plain bytes, without a request.
 */
#include "desktop/api/GetReportfilterTags.h"
#include "desktop/api/GetReportsRequest.h"
#include "desktop/api/GetStoredReportsRequest.h"
#include "desktop/api/GetTopidxRequest.h"
#include "desktop/api/GetToplistRequest.h"
#include "desktop/api/GetToplistsRequest.h"
#include "support/RequestFixture.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QStandardItem>

using RequestFixture::Items;
using RequestFixture::Maker;
using VraxSim::Fault;

// The report and toplist requests: what each asks for and what it hands on.
class TestReportRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void requestItems_data();
    void requestItems();
    void reportItems();
    void filterTags_data();
    void filterTags();
    void failingReplies_data();
    void failingReplies();

private:
    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
};

void TestReportRequests::initTestCase()
{
    // When this check fails, Qt Test runs none of the test functions, so they can rely on a
    // running server.
    QVERIFY(m_server.start());
}

// Qt Test calls this before each data row as well as before each plain test, so a fault set for
// one row of failingReplies is gone in the next.
void TestReportRequests::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

void TestReportRequests::requestItems_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Items>("expected");
    // Names of query items that must not be sent. The expected column needs no full list: the row
    // for report -1 names just the sort order.
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QByteArray>("signal");

    // The ids come from the simulation's own data, so the server knows them. The first toplist is
    // taken without a check, so the data set must hold at least one.
    const VraxSim::Item toplist = m_server.simulation().withState(
        [](VraxSim::DataSet &data, auto &, auto &) { return data.toplists().first(); });
    const int sensor = toplist.sensorId;
    const int subId = toplist.id;
    const QString table = QStringLiteral("/api/table.json");
    // The lambda is wrapped in Maker because a row value must have exactly the type of its column,
    // and a lambda has a type of its own. The signal is spelled out as a QByteArray for the same
    // reason.
    QTest::newRow("reports") << Maker([](QNetworkAccessManager *m, Account *a) { return new GetReportsRequest(m, a); })
                             << table
                             << Items { { "content", "reports" }, { "columns", "objid,name,comments" },
                                    { "sortby", "name" }, { "start", "0" }, { "count", "*" } }
                             << QStringList { "id" } << QByteArray("reportsRetrieved(QList<QStandardItem*>)");
    // Report 0 is a real id and is sent as id=0. The descending order shows as the minus sign in
    // "-datetime".
    QTest::newRow("stored reports") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetStoredReportsRequest(m, a, 0, GetSensorsRequest::DateTime, Qt::DescendingOrder);
    }) << table
                                    << Items { { "content", "storedreports" },
                                           { "columns", "objid,name,datetime,size" }, { "id", "0" },
                                           { "sortby", "-datetime" } }
                                    << QStringList() << QByteArray("storedReportsReceived(QJsonArray)");
    // A negative report id leaves the id item out of the query altogether, and the ascending order
    // has no minus sign.
    QTest::newRow("stored reports without a report") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetStoredReportsRequest(m, a, -1, GetSensorsRequest::Name, Qt::AscendingOrder);
    }) << table << Items { { "sortby", "name" } } << QStringList { "id" }
                                                     << QByteArray("storedReportsReceived(QJsonArray)");
    QTest::newRow("filter tags") << Maker([](QNetworkAccessManager *m, Account *a) {
        return new GetReportfilterTags(m, a, 0);
    }) << "/api/getobjectproperty.htm"
                                 << Items { { "id", "0" }, { "name", "tagfilter" }, { "show", "text" } }
                                 << QStringList() << QByteArray("filterTagsReceived(QStringList)");
    // The ids are captured by value: the Maker runs in requestItems, after this function and its
    // locals are gone.
    QTest::newRow("toplist slots") << Maker([sensor, subId](QNetworkAccessManager *m, Account *a) {
        return new GetTopidxRequest(m, a, sensor, subId);
    }) << table
                                   << Items { { "content", "topidx" }, { "id", QString::number(sensor) },
                                          { "subid", QString::number(subId) }, { "sortby", "-datetime" },
                                          { "count", "*" } }
                                   << QStringList() << QByteArray("jsonReceived(QJsonObject)");
    // An empty slot text asks for the current data: it is sent as topnumber=live.
    QTest::newRow("live toplist") << Maker([sensor, subId](QNetworkAccessManager *m, Account *a) {
        return new GetToplistRequest(m, a, sensor, subId, QString());
    }) << "/api/toplist.json"
                                  << Items { { "id", QString::number(sensor) }, { "subId", QString::number(subId) },
                                         { "topnumber", "live" }, { "count", "*" } }
                                  << QStringList() << QByteArray("jsonReceived(QJsonObject)");
    // Put into the URL unencoded, this text would end topnumber at "1", add a second count of 5
    // and turn the rest into a fragment. The server must get the text back whole, with count still
    // "*".
    QTest::newRow("toplist slot with a look-alike text")
        << Maker([sensor, subId](QNetworkAccessManager *m, Account *a) {
               return new GetToplistRequest(m, a, sensor, subId, QStringLiteral("1&count=5#x"));
           })
        << "/api/toplist.json" << Items { { "topnumber", "1&count=5#x" }, { "count", "*" } } << QStringList()
        << QByteArray("jsonReceived(QJsonObject)");
    // The sensor is handed to the request, yet it must not appear as an id item in the query.
    QTest::newRow("all toplists") << Maker([sensor](QNetworkAccessManager *m, Account *a) {
        return new GetToplistsRequest(m, a, sensor);
    }) << table << Items { { "content", "toplists" }, { "columns", "name,objid,sensor" } }
                                  << QStringList { "id" } << QByteArray("jsonReceived(QJsonObject)");
}

void TestReportRequests::requestItems()
{
    QFETCH(Maker, make);
    QFETCH(QString, path);
    QFETCH(Items, expected);
    QFETCH(QStringList, absent);
    QFETCH(QByteArray, signal);
    // The signal is known here by its text alone, so Qt must have the argument's type registered
    // under its name before the value can be stored in a QVariant.
    qRegisterMetaType<QList<QStandardItem *>>();
    auto owner = RequestFixture::account(m_server);
    const std::optional<QVariantList> result = RequestFixture::resultOf(m_manager, owner.get(), make, signal);
    // The check returns from the test on an empty optional, which the next line would otherwise
    // dereference.
    QVERIFY(result);
    // Frees the items of the "reports" row, which belong to the receiver. In the other rows the
    // argument has another type, value() yields an empty list and nothing is deleted.
    qDeleteAll(result->first().value<QList<QStandardItem *>>());
    RequestFixture::compareOnlyRequest(m_server, path, "GET", expected, absent);
}

void TestReportRequests::reportItems()
{
    const QList<VraxSim::Item> reports
        = m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) { return data.reports(); });
    auto owner = RequestFixture::account(m_server);
    GetReportsRequest request(&m_manager, owner.get());
    // Both spies are attached before go(), so that no signal can be missed, not even one sent from
    // within go().
    QSignalSpy received(&request, &GetReportsRequest::reportsRetrieved);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(RequestFixture::waitFor(received, failed));
    const QList<QStandardItem *> items = received.first().at(0).value<QList<QStandardItem *>>();
    QCOMPARE(items.size(), reports.size());
    for (const QStandardItem *item : items) {
        // Items are matched by object id and not by position, so the order in which the server
        // sorted them plays no part.
        const int id = item->data(GetReportsRequest::ObjectIdRole).toInt();
        const auto found = std::find_if(
            reports.begin(), reports.end(), [id](const VraxSim::Item &report) { return report.id == id; });
        // Has to come before the comparisons below, which dereference found.
        QVERIFY(found != reports.end());
        QCOMPARE(item->text(), found->name);
        QCOMPARE(item->data(GetReportsRequest::CommentsRole).toString(), found->comments);
    }
    qDeleteAll(items);
}

void TestReportRequests::filterTags_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("tags");
    QTest::newRow("two tags") << QByteArray("<vrax><result>web db</result></vrax>") << QStringList { "web", "db" };
    // An empty tag would end up in the server's filter as "@tag(web,,db)".
    QTest::newRow("two blanks") << QByteArray("<vrax><result>web  db</result></vrax>") << QStringList { "web", "db" };
    QTest::newRow("blanks around") << QByteArray("<vrax><result> web db </result></vrax>")
                                   << QStringList { "web", "db" };
    // Splitting an empty text would by default give one empty tag; the list must have none.
    QTest::newRow("empty result") << QByteArray("<vrax><result></result></vrax>") << QStringList();
    QTest::newRow("no result") << QByteArray("<vrax><version>1</version></vrax>") << QStringList();
    // The first result in document order wins, even when it is nested deeper than a later one.
    QTest::newRow("first result counts") << QByteArray("<vrax><a><result>one</result></a><result>two</result></vrax>")
                                         << QStringList { "one" };
    // Truncated XML ends in an empty list, the same outcome as a reply without tags.
    QTest::newRow("broken XML") << QByteArray("<vrax><res") << QStringList();
}

void TestReportRequests::filterTags()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, tags);
    QCOMPARE(GetReportfilterTags::tagsOf(xml), tags);
}

void TestReportRequests::failingReplies_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("code");
    // Declared as Maker and not as auto: the pairs in the loop below must share one type, and
    // three lambdas would have three.
    const Maker reports = [](QNetworkAccessManager *m, Account *a) { return new GetReportsRequest(m, a); };
    const Maker stored = [](QNetworkAccessManager *m, Account *a) {
        return new GetStoredReportsRequest(m, a, 0, GetSensorsRequest::Name, Qt::AscendingOrder);
    };
    const Maker toplists = [](QNetworkAccessManager *m, Account *a) { return new GetToplistsRequest(m, a, 1); };
    for (const auto &[name, make] :
        { std::pair { "reports", reports }, { "stored", stored }, { "toplists", toplists } }) {
        // addRow formats its name like printf, where newRow takes it as it stands. The loop makes
        // six rows, such as "stored, refused".
        QTest::addRow("%s, not JSON", name) << make << Fault::of(Fault::MalformedJson) << int(VraxError::InvalidJson);
        QTest::addRow("%s, refused", name) << make << Fault::httpStatus(401) << int(VraxError::InvalidPassword);
    }
    // Readable JSON can still be the wrong JSON: these rows expect the same code as a reply that
    // cannot be parsed.
    QTest::newRow("reports, no array") << reports << Fault::of(Fault::EmptyJson) << int(VraxError::InvalidJson);
    QTest::newRow("stored, not an object") << stored << Fault::of(Fault::WrongJsonType) << int(VraxError::InvalidJson);
}

void TestReportRequests::failingReplies()
{
    QFETCH(Maker, make);
    QFETCH(Fault, fault);
    QFETCH(int, code);
    // One path fits all rows because the three request classes used there all ask the table
    // address; a fault set on another path would not meet them.
    RequestFixture::compareFailure(m_server, m_manager, QStringLiteral("/api/table.json"), fault, make, code);
}

VRAX_TEST_MAIN(TestReportRequests)
#include "tst_reportrequests.moc"
