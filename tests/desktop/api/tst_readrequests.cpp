/*
 * Tests read-only requests for syslog and trap messages, users, groups, tags and channel names
 * against one simulated server. Some tests let the server answer by itself and check the query
 * items it recorded along with the decoded result. Others put a fixed body in place with
 * cannedReply() before go() and check how it is decoded or refused. The message list takes three
 * requests in a fixed order, in which the id from the first is needed by the other two. init()
 * removes bodies and recorded requests between tests and rows, so first() on the log finds the
 * current test's request.
 */
#include "desktop/api/GetUdpMessageIdRequest.h"
#include "desktop/api/GetUdpMessageListRequest.h"
#include "desktop/api/GetUdpMessageListStatusRequest.h"
#include "desktop/api/GetUserEmailRequest.h"
#include "desktop/api/GetUserGroupRequest.h"
#include "desktop/api/GetUserTagsRequest.h"
#include "desktop/api/GetValueTableHeaderRequest.h"
#include "desktop/api/UserGroup.h"
#include "desktop/storage/Account.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>

using VraxSim::Fault;
using ChannelNames = QList<std::pair<int, QString>>;

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data is not
// a test itself: it supplies the rows for the slot of the same name without that ending.
class TestReadRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void messageListSteps_data();
    void messageListSteps();
    void messageIdReplies_data();
    void messageIdReplies();
    void listStatusReplies_data();
    void listStatusReplies();
    void userEmail();
    void userEmailReplies_data();
    void userEmailReplies();
    void userGroupsAsked_data();
    void userGroupsAsked();
    void userGroupsSorted();
    void userGroupsOfAFailedReply();
    void userTags();
    void valueTableHeaderOfASensor();
    void valueTableHeaderReplies_data();
    void valueTableHeaderReplies();

private:
    std::unique_ptr<Account> account() const;
    void cannedReply(const QString &path, const QByteArray &body);

    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
    // Id of the sensor the tests ask about. It stays -1 until initTestCase() has found one.
    int m_sensor = -1;
};

void TestReadRequests::initTestCase()
{
    QVERIFY(m_server.start());
    // Takes the first sensor in node order, and gives -1 if the simulation has none.
    m_sensor = m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.kind == VraxSim::NodeKind::Sensor)
                return node.id;
        }
        return -1;
    });
    // Stops the run here when no usable sensor was found, instead of letting later tests fail for
    // an unclear reason.
    QVERIFY(m_sensor > 0);
}

void TestReadRequests::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

// Builds a new account with the server's address and login. The caller owns it, while requests
// receive just the raw pointer, so the tests keep it in a local declared before the request and it
// is destroyed after it.
std::unique_ptr<Account> TestReadRequests::account() const
{
    auto account = std::make_unique<Account>();
    account->setServer(m_server.url());
    account->setUsername(m_server.user());
    account->setPasshash(m_server.passhash());
    return account;
}

// Replaces the reply body for one path until init() clears it. It has to be called before go().
void TestReadRequests::cannedReply(const QString &path, const QByteArray &body)
{
    m_server.setFault(path, Fault::cannedBody(body));
}

// Kind 1 stands for syslog and kind 0 for traps. Syslog asks for the same columns as traps and
// adds location, procid and tags.
void TestReadRequests::messageListSteps_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("columns");
    QTest::newRow("syslog") << 1 << "syslog"
                            << "datetime,source=textraw,host,message,value,msgid,name,knowntime,condition,location,"
                               "procid,tags";
    QTest::newRow("trap") << 0 << "trap"
                          << "datetime,source=textraw,host,message,value,msgid,name,knowntime,condition";
}

// Walks through the three steps as a page would: order the list and get its id, ask whether it is
// ready, then fetch the rows. Each step waits for the one before it, because the id is passed on.
void TestReadRequests::messageListSteps()
{
    QFETCH(int, kind);
    QFETCH(QString, type);
    QFETCH(QString, columns);
    auto owner = account();

    // The filter is handed over already encoded and with its leading &. The check for "@sub(link)"
    // below shows that it is sent as it stands; encoding it a second time would make the server
    // see "%40sub(link)".
    GetUdpMessageIdRequest prepare(
        &m_manager, owner.get(), kind, m_sensor, QStringLiteral("&filter_message=%40sub(link)"));
    QSignalSpy idReceived(&prepare, &GetUdpMessageIdRequest::receivedRequestId);
    // Without arguments go() asks for the whole list, seen below as start 0 and count "*".
    // messageIdReplies() covers a limited range.
    prepare.go();
    QVERIFY(idReceived.wait(TestWaits::bound));
    const int requestId = idReceived.first().at(0).toInt();
    const VraxSim::HttpRequest asked = m_server.requests(QStringLiteral("/api/requestudpmessagelist.htm")).first();
    QCOMPARE(asked.item(QStringLiteral("type")), type);
    QCOMPARE(asked.item(QStringLiteral("id")), QString::number(m_sensor));
    QCOMPARE(asked.item(QStringLiteral("start")), QStringLiteral("0"));
    QCOMPARE(asked.item(QStringLiteral("count")), QStringLiteral("*"));
    QCOMPARE(asked.item(QStringLiteral("filter_message")), QStringLiteral("@sub(link)"));

    GetUdpMessageListStatusRequest poll(&m_manager, owner.get(), kind, requestId);
    // For this request success means that the list is ready. A lower progress is reported by a
    // signal of its own, as listStatusReplies() shows.
    QSignalSpy ready(&poll, &BaseRequest::success);
    poll.go();
    QVERIFY(ready.wait(TestWaits::bound));
    const VraxSim::HttpRequest polled = m_server.requests(QStringLiteral("/api/udpmessageliststatus.json")).first();
    QCOMPARE(polled.item(QStringLiteral("requestid")), QString::number(requestId));
    QCOMPARE(polled.item(QStringLiteral("type")), type);

    // The argument order differs from the status request: sensor, request id, kind here, but kind,
    // request id there. All are plain integers, so the compiler does not notice a swap.
    GetUdpMessageListRequest fetch(&m_manager, owner.get(), m_sensor, requestId, kind);
    QSignalSpy received(&fetch, &AbstractRequest::jsonReceived);
    fetch.go();
    QVERIFY(received.wait(TestWaits::bound));
    const QJsonArray rows = received.first().at(0).toJsonObject().value(QLatin1String("udpmessage")).toArray();
    QCOMPARE(rows.size(), 3);
    QVERIFY(!rows.first().toObject().value(QLatin1String("message")).toString().isEmpty());
    const VraxSim::HttpRequest table = m_server.requests(QStringLiteral("/api/table.json")).first();
    QCOMPARE(table.item(QStringLiteral("columns")), columns);
    // The query names its content twice, so allItems() is used to see both. The extra parentheses
    // keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(table.allItems(QStringLiteral("content")), (QStringList { "udpmessage", "udpmessage" }));
    QCOMPARE(table.item(QStringLiteral("udptype")), type);
    QCOMPARE(table.item(QStringLiteral("udpmsgid")), QString::number(requestId));
    QCOMPARE(table.item(QStringLiteral("sortby")), QStringLiteral("-datetime"));
    QCOMPARE(table.item(QStringLiteral("count")), QStringLiteral("*"));
}

void TestReadRequests::messageIdReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("id"); // -1: "Missing Request Id"
    QTest::newRow("id") << QByteArray("17") << 17;
    // Zero is a valid id, so only values below it count as missing.
    QTest::newRow("zero") << QByteArray("0") << 0;
    // A reply of -1 is a readable number and still refused, with the same error as a page of HTML.
    QTest::newRow("negative") << QByteArray("-1") << -1;
    QTest::newRow("html page") << QByteArray("<html><body>Error</body></html>") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

void TestReadRequests::messageIdReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(int, id);
    // The empty row is sent as a single space, which gives the reply a body that holds no number.
    cannedReply(QStringLiteral("/api/requestudpmessagelist.htm"), body.isEmpty() ? QByteArray(" ") : body);
    auto owner = account();
    GetUdpMessageIdRequest request(&m_manager, owner.get(), 1, m_sensor, QString());
    QSignalSpy received(&request, &GetUdpMessageIdRequest::receivedRequestId);
    QSignalSpy failed(&request, &BaseRequest::error);
    // Asks for 20 messages from position 40; both numbers must turn up as start and count.
    request.go(40, 20);
    // Either outcome ends the wait, so a wrong one fails at once in the checks below instead of
    // after the full timeout.
    QVERIFY(QTest::qWaitFor([&] { return received.size() + failed.size() > 0; }, TestWaits::bound));
    const VraxSim::HttpRequest asked = m_server.requests(QStringLiteral("/api/requestudpmessagelist.htm")).first();
    QCOMPARE(asked.item(QStringLiteral("start")), QStringLiteral("40"));
    QCOMPARE(asked.item(QStringLiteral("count")), QStringLiteral("20"));
    if (id >= 0) {
        QCOMPARE(received.first().at(0).toInt(), id);
    } else {
        QCOMPARE(failed.first().at(0).toInt(), int(VraxError::Unknown));
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Missing Request Id"));
    }
}

void TestReadRequests::listStatusReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("progress"); // 100: ready, -1: an error
    QTest::newRow("almost") << QByteArray("{\"progress\":99}") << 99;
    QTest::newRow("ready") << QByteArray("{\"progress\":100}") << 100;
    // A missing value and a value given as text both read as 0, so "50" in quotes is not taken for
    // 50.
    QTest::newRow("no progress") << QByteArray("{}") << 0;
    QTest::newRow("text progress") << QByteArray("{\"progress\":\"50\"}") << 0;
    // A bare INF is not valid JSON. The reply is still accepted and reads as 0, whereas the HTML
    // page in the next row ends in an error.
    QTest::newRow("bare INF is repaired") << QByteArray("{\"progress\":INF}") << 0;
    QTest::newRow("no JSON") << QByteArray("<html>busy</html>") << -1;
}

void TestReadRequests::listStatusReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(int, progress);
    cannedReply(QStringLiteral("/api/udpmessageliststatus.json"), body);
    auto owner = account();
    GetUdpMessageListStatusRequest request(&m_manager, owner.get(), 0, 5);
    QSignalSpy progressed(&request, &GetUdpMessageListStatusRequest::progress);
    QSignalSpy ready(&request, &BaseRequest::success);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(QTest::qWaitFor([&] { return progressed.size() + ready.size() + failed.size() > 0; }, TestWaits::bound));
    // Success belongs to 100 alone: 99 gives a progress signal and neither success nor error.
    QCOMPARE(ready.size(), progress == 100 ? 1 : 0);
    QCOMPARE(failed.size(), progress < 0 ? 1 : 0);
    // At 100 the progress signal is not examined, so the test says nothing about whether it comes
    // as well.
    if (progress >= 0 && progress < 100)
        QCOMPARE(progressed.first().at(0).toInt(), progress);
    if (progress < 0)
        QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidJson));
}

void TestReadRequests::userEmail()
{
    // Id and address are copied out as a pair, so the pointer to the user is not used outside the
    // callback. The server's login name must belong to a simulated user.
    const auto [userId, email] = m_server.simulation().withState([this](auto &, VraxSim::Accounts &accounts, auto &) {
        const VraxSim::User *user = accounts.byName(m_server.user());
        return std::make_pair(user->id, user->email);
    });
    auto owner = account();
    // The request selects the user by the id stored in the account, so it has to be set before
    // go(). It is expected back as filter_objid.
    owner->setUserId(userId);
    GetUserEmailRequest request(&m_manager, owner.get());
    QSignalSpy found(&request, &GetUserEmailRequest::emailFound);
    request.go();
    QVERIFY(found.wait(TestWaits::bound));
    QCOMPARE(found.first().at(0).toString(), email);
    const VraxSim::HttpRequest asked = m_server.requests(QStringLiteral("/api/table.json")).first();
    QCOMPARE(asked.item(QStringLiteral("content")), QStringLiteral("users"));
    QCOMPARE(asked.item(QStringLiteral("columns")), QStringLiteral("name,email,objid"));
    QCOMPARE(asked.item(QStringLiteral("filter_objid")), QString::number(userId));
    // The user is chosen by the filter alone; an "id" item must not be sent besides it.
    QVERIFY(!asked.hasItem(QStringLiteral("id")));
}

void TestReadRequests::userEmailReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("email"); // empty: an InvalidJson error
    QTest::newRow("first of two") << QByteArray(R"({"users":[{"email":"a@x.org"},{"email":"b@x.org"}]})") << "a@x.org";
    QTest::newRow("empty array") << QByteArray(R"({"users":[]})") << "";
    // A single object in place of the array is refused, even though it contains an address.
    QTest::newRow("no array") << QByteArray(R"({"users":{"email":"a@x.org"}})") << "";
    QTest::newRow("truncated") << QByteArray(R"({"users":[{"email":)") << "";
}

void TestReadRequests::userEmailReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, email);
    cannedReply(QStringLiteral("/api/table.json"), body);
    auto owner = account();
    GetUserEmailRequest request(&m_manager, owner.get());
    QSignalSpy found(&request, &GetUserEmailRequest::emailFound);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(QTest::qWaitFor([&] { return found.size() + failed.size() > 0; }, TestWaits::bound));
    if (email.isEmpty()) {
        QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidJson));
        QCOMPARE(found.size(), 0);
    } else {
        QCOMPARE(found.first().at(0).toString(), email);
    }
}

// An object id of 0 or more adds "objectid" and sets "id" to "new". With -1 neither item is sent,
// and the server returns the plain list.
void TestReadRequests::userGroupsAsked_data()
{
    QTest::addColumn<int>("objectId");
    QTest::addColumn<QString>("id"); // the "id" item; empty when there is none
    QTest::newRow("for an object") << 2045 << "new";
    QTest::newRow("plain list") << -1 << "";
}

void TestReadRequests::userGroupsAsked()
{
    QFETCH(int, objectId);
    QFETCH(QString, id);
    auto owner = account();
    // Parent for the records the request creates. It is declared before the request, so it
    // outlives it, and it deletes the records at the end of the test.
    QObject records;
    GetUserGroupRequest request(&m_manager, owner.get(), objectId, &records);
    QSignalSpy found(&request, &GetUserGroupRequest::userGroupsFound);
    request.go();
    QVERIFY(found.wait(TestWaits::bound));
    const VraxSim::HttpRequest asked = m_server.requests(QStringLiteral("/api/userlist.json")).first();
    QCOMPARE(asked.item(QStringLiteral("id")), id);
    // Only the presence of the item is checked, not its value.
    QCOMPARE(asked.hasItem(QStringLiteral("objectid")), objectId >= 0);
    // The signal carries three lists of the same type in a fixed order: users with access, groups
    // with access, and entries without access. Swapping them would still compile, so the names
    // below tell them apart.
    const auto users = found.first().at(0).value<QList<UserGroup *>>();
    const auto groups = found.first().at(1).value<QList<UserGroup *>>();
    const auto disallowed = found.first().at(2).value<QList<UserGroup *>>();
    QVERIFY(!users.isEmpty());
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first()->name(), QStringLiteral("Administrators"));
    QCOMPARE(disallowed.size(), 1);
    QCOMPARE(disallowed.first()->name(), QStringLiteral("Guests"));
    // The records belong to the request's parent, not to the request.
    QCOMPARE(users.first()->parent(), &records);
}

// Shows how entries are sorted and how odd fields are read. Access is tested before isgroup:
// "Locked group" has access 0 and goes to the third list although it is a group.
void TestReadRequests::userGroupsSorted()
{
    // The id may be a number or a text of digits, so "2107" becomes 2107, while a missing id and
    // "x" both become 0 and the entry is kept. Access must be a real number: "1" as text counts as
    // no access.
    cannedReply(QStringLiteral("/api/userlist.json"), R"({"userlist":[
        {"objid":"2107","name":"Ops","access":1,"isgroup":1},
        {"objid":100,"name":"Ann","access":1,"isgroup":0},
        {"name":"Nobody","access":1,"isgroup":0},
        {"objid":7,"name":"Locked group","access":0,"isgroup":1},
        {"objid":8,"name":"Text access","access":"1","isgroup":0},
        {"objid":"x","name":"Odd id","access":1,"isgroup":0}]})");
    auto owner = account();
    QObject records;
    GetUserGroupRequest request(&m_manager, owner.get(), 5, &records);
    QSignalSpy found(&request, &GetUserGroupRequest::userGroupsFound);
    request.go();
    QVERIFY(found.wait(TestWaits::bound));
    // Writes each entry as name:id:kind. The kind is 0 for users, 1 for groups and 2 for entries
    // without access, so "Ops:2107:1" is a group with the id 2107.
    auto describe = [](const QList<UserGroup *> &list) {
        QStringList texts;
        for (const UserGroup *entry : list)
            texts << QStringLiteral("%1:%2:%3").arg(entry->name()).arg(entry->id()).arg(entry->kind());
        return texts;
    };
    QCOMPARE(describe(found.first().at(0).value<QList<UserGroup *>>()),
        (QStringList { "Ann:100:0", "Nobody:0:0", "Odd id:0:0" }));
    QCOMPARE(describe(found.first().at(1).value<QList<UserGroup *>>()), QStringList { "Ops:2107:1" });
    QCOMPARE(describe(found.first().at(2).value<QList<UserGroup *>>()),
        (QStringList { "Locked group:7:2", "Text access:8:2" }));
}

// The array stands under "users" instead of "userlist", which makes the reply invalid. No
// half-built records may remain with the parent then.
void TestReadRequests::userGroupsOfAFailedReply()
{
    cannedReply(QStringLiteral("/api/userlist.json"), R"({"users":[]})");
    auto owner = account();
    QObject records;
    GetUserGroupRequest request(&m_manager, owner.get(), 5, &records);
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidJson));
    QCOMPARE(records.findChildren<UserGroup *>().size(), 0);
}

void TestReadRequests::userTags()
{
    auto owner = account();
    GetUserTagsRequest request(&m_manager, owner.get());
    QSignalSpy received(&request, &AbstractRequest::jsonReceived);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    QVERIFY(received.first().at(0).toJsonObject().value(QLatin1String("tags")).isArray());

    // The same request object is sent a second time, now with a text where the array of tags
    // belongs.
    cannedReply(QStringLiteral("/api/usertags.json"), R"({"tags":"ping"})");
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidJson));
    // The one signal is from the first run, so the invalid reply was not passed on as data.
    QCOMPARE(received.size(), 1);
}

void TestReadRequests::valueTableHeaderOfASensor()
{
    // The expected list is built from the simulation itself, in the order of its channel ids. The
    // channel functions take the node's index, so the sensor id is converted first.
    const ChannelNames expected = m_server.simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
        ChannelNames names;
        const int index = data.indexOf(m_sensor);
        for (int channel : data.channelIds(index))
            names.append({ channel, data.channelName(index, channel) });
        return names;
    });
    // A sensor without channels would be answered by emptyResponse, and the wait for success below
    // would run into its timeout.
    QVERIFY(!expected.isEmpty());
    auto owner = account();
    GetValueTableHeaderRequest request(&m_manager, owner.get(), m_sensor, 2);
    QSignalSpy received(&request, &GetValueTableHeaderRequest::success);
    request.go();
    QVERIFY(received.wait(TestWaits::bound));
    QCOMPARE(received.first().at(0).value<ChannelNames>(), expected);
    const VraxSim::HttpRequest asked = m_server.requests(QStringLiteral("/api/table.xml")).first();
    QCOMPARE(asked.item(QStringLiteral("id")), QString::number(m_sensor));
    QCOMPARE(asked.item(QStringLiteral("graphid")), QStringLiteral("2"));
    QCOMPARE(asked.item(QStringLiteral("display")), QStringLiteral("extendedheaders"));
}

void TestReadRequests::valueTableHeaderReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<ChannelNames>("names"); // empty: emptyResponse
    // Document order is kept and ids are not sorted; a negative id such as -4 is a valid channel.
    QTest::newRow("two channels in order")
        << QByteArray(R"(<v><item><value channel="Traffic In" channelid="5">1</value>)"
                      R"(<value channel="Traffic Out" channelid="-4">2</value></item></v>)")
        << ChannelNames { { 5, "Traffic In" }, { -4, "Traffic Out" } };
    QTest::newRow("no values") << QByteArray("<v><item><datetime>now</datetime></item></v>") << ChannelNames {};
    // A value element without a channelid is left out, but one whose id is not a number stays in
    // the list with the id 0.
    QTest::newRow("short element skipped, text id")
        << QByteArray(R"(<v><value channel="Lone">1</value><value channel="Odd" channelid="x">2</value></v>)")
        << ChannelNames { { 0, "Odd" } };
    // Parsing stops at the stray "<<". The channel read before it is still delivered through
    // success, so a damaged reply is not reported as empty.
    QTest::newRow("broken XML keeps what came before")
        << QByteArray(R"(<v><value channel="First" channelid="1">1</value><value <<)")
        << ChannelNames { { 1, "First" } };
}

void TestReadRequests::valueTableHeaderReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(ChannelNames, names);
    cannedReply(QStringLiteral("/api/table.xml"), body);
    auto owner = account();
    GetValueTableHeaderRequest request(&m_manager, owner.get(), m_sensor, 0);
    QSignalSpy received(&request, &GetValueTableHeaderRequest::success);
    QSignalSpy empty(&request, &GetValueTableHeaderRequest::emptyResponse);
    request.go();
    QVERIFY(QTest::qWaitFor([&] { return received.size() + empty.size() > 0; }, TestWaits::bound));
    // No channels means exactly one emptyResponse, and at least one channel means none.
    QCOMPARE(empty.size(), names.isEmpty() ? 1 : 0);
    if (!names.isEmpty())
        QCOMPARE(received.first().at(0).value<ChannelNames>(), names);
}

VRAX_TEST_MAIN(TestReadRequests)
#include "tst_readrequests.moc"
