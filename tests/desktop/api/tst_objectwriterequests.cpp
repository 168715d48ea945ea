/*
 * Sends write requests to a simulated server and checks, depending on the test, the HTTP call the
 * server received, the change left in its data set and the signal the request answered with. A
 * _data function fills rows with request factories; the test body then creates the account, lets
 * the factory build the request, starts it with go() and waits in the event loop. initTestCase has
 * to find the object ids first, because rows and expected values are built from them. The tests
 * share one server, so changes stay visible to later rows, except in actionsChangeTheServer, which
 * starts a new one for each row.
 */
#include "desktop/api/MoveObjectRequest.h"
#include "desktop/api/RestartRequest.h"
#include "desktop/api/SetActionRequest.h"
#include "desktop/api/SetCommentsRequest.h"
#include "desktop/api/SetDeleteRequest.h"
#include "desktop/api/SetDiscoverNowRequest.h"
#include "desktop/api/SetDuplicateRequest.h"
#include "desktop/api/SetEditTriggerRequest.h"
#include "desktop/api/SetFavoriteRequest.h"
#include "desktop/api/SetInheritTriggerRequest.h"
#include "desktop/api/SetPositionRequest.h"
#include "desktop/api/SetPrimaryChannelRequest.h"
#include "desktop/api/SetPriorityRequest.h"
#include "desktop/api/SetRecommendedSensorsRequest.h"
#include "desktop/api/SetRenameRequest.h"
#include "desktop/api/SetSortObjectRequest.h"
#include "desktop/api/SetToplistDeleteRequest.h"
#include "desktop/api/TransferProbeRequest.h"
#include "desktop/records/NotificationsData.h"
#include "desktop/storage/Account.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

using VraxSim::QueryItems;
using RequestFactory = std::function<WriteRequest *(QNetworkAccessManager *, Account *)>;

// Ids of the small simulated data set, looked up once.
struct Ids
{
    // The node ids start at -1, meaning not found yet. initTestCase fills such a field while it is
    // still negative, so the first match wins, and then insists on positive values.
    int group = -1; // a group below the root
    int device = -1; // a device that is not inside `group`
    int sensor = -1;
    int downSensor = -1;
    int spareSensor = -1; // for deletion
    // Moving a sensor to position 0 is a visible change only if it is not there already, which is
    // why the position check needs this one rather than `sensor`.
    int laterSensor = -1; // not the first among its siblings
    int probe = -1;
    // Both values come from the same toplist record and belong together: the delete call sends the
    // sensor as id and the toplist as subId.
    int toplist = -1; // a toplist of toplistSensor
    int toplistSensor = -1;
};

namespace {
// Drops the credential keys and keeps the other items in their order, repeated ones included, so
// comparing the result also checks the order of the items. For example, username, passhash, id,
// newpos becomes id, newpos.
QueryItems withoutCredentials(const QueryItems &items)
{
    QueryItems kept;
    for (const auto &item : items) {
        if (item.first != QLatin1String("username") && item.first != QLatin1String("passhash")
            && item.first != QLatin1String("apitoken"))
            kept.append(item);
    }
    return kept;
}
} // namespace

// QtTest runs the private slots in the order they are declared and calls init() before each data
// row. Since the rows work on one data set, reordering slots changes the state that later tests
// start from.
class TestObjectWriteRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sentCalls_data();
    void sentCalls();
    void positionFormsStartWithTheCredentials_data();
    void positionFormsStartWithTheCredentials();
    void actionsChangeTheServer_data();
    void actionsChangeTheServer();
    void typedTextsArriveAsTyped_data();
    void typedTextsArriveAsTyped();
    void refusalCarriesTheServersReason_data();
    void refusalCarriesTheServersReason();
    void deletedAccountIsAFailureNotACrash();
    void pauseThenResume();
    void triggerForm_data();
    void triggerForm();
    void discoveryStartsOnlyOnTheServersOk_data();
    void discoveryStartsOnlyOnTheServersOk();

private:
    std::unique_ptr<Account> account(const QString &user = QString()) const;
    // Sends the request and waits for its one result; true on success.
    bool run(WriteRequest *request, QString *message = nullptr);

    // Declared before the manager, so the manager is destroyed first and the server is still there
    // while it goes away.
    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
    Ids m_ids;
};

// Picks the objects the tests work on by their properties rather than by fixed ids. If it fails,
// QtTest skips the test functions, so they do not run with ids of -1.
void TestObjectWriteRequests::initTestCase()
{
    QVERIFY(m_server.start());
    m_ids = m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
        Ids ids;
        // One pass finds the nodes whose choice depends on nothing found later. The conditions
        // that test for a negative field keep the first match and ignore the following ones.
        for (const VraxSim::Node &node : data.nodes()) {
            // The node with id 0 is passed over so that the group is a real move target below the
            // root.
            if (node.kind == VraxSim::NodeKind::Group && node.id != 0 && ids.group < 0)
                ids.group = node.id;
            if (node.kind == VraxSim::NodeKind::Sensor && ids.sensor < 0)
                ids.sensor = node.id;
            // On the first sensor the id equals ids.sensor, which was set just above, so the spare
            // becomes the second sensor in node order. Deleting it leaves `sensor` in place for
            // later rows.
            if (node.kind == VraxSim::NodeKind::Sensor && ids.sensor >= 0 && node.id != ids.sensor
                && ids.spareSensor < 0)
                ids.spareSensor = node.id;
            // Parents and children are stored as indexes, not ids, hence the indexOf() around the
            // node's id. The kind is tested first, so the parent lookup is made for sensors alone
            // and not for the root. A result above 0 means that a sibling comes before this
            // sensor.
            if (node.kind == VraxSim::NodeKind::Sensor && ids.laterSensor < 0
                && data.at(node.parent).children.indexOf(data.indexOf(node.id)) > 0)
                ids.laterSensor = node.id;
            if (node.kind == VraxSim::NodeKind::Sensor && node.baseStatus == VraxSim::Status::Down
                && ids.downSensor < 0)
                ids.downSensor = node.id;
            if (node.kind == VraxSim::NodeKind::Probe && ids.probe < 0)
                ids.probe = node.id;
        }
        // first() requires a non-empty list, so the data set must contain at least one toplist.
        ids.toplist = data.toplists().first().id;
        ids.toplistSensor = data.toplists().first().sensorId;
        // A second pass is needed because the device is judged against the group, which may come
        // later in the node order than a suitable device. The device must lie outside the group,
        // or the move test would find its expected result already in place.
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.kind == VraxSim::NodeKind::Device && !data.isInside(data.indexOf(node.id), data.indexOf(ids.group))
                && ids.device < 0)
                ids.device = node.id;
        }
        return ids;
    });
    // An id still at -1 stops the run here, instead of showing up later as a confusing refusal
    // from the server.
    QVERIFY(m_ids.group > 0 && m_ids.device > 0 && m_ids.sensor > 0 && m_ids.probe > 0 && m_ids.downSensor > 0
        && m_ids.spareSensor > 0 && m_ids.laterSensor > 0);
}

// Clears canned answers and recorded calls before each row. The tests rely on it when they count
// the calls for a path or take the first one. The data set is not reset.
void TestObjectWriteRequests::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

// Builds an account for the given user, or for the server's default user if the name is empty. The
// requests get it as a plain pointer, so callers keep the result alive while a request runs;
// declaring it before the request gives the right order of destruction.
std::unique_ptr<Account> TestObjectWriteRequests::account(const QString &user) const
{
    auto account = std::make_unique<Account>();
    account->setServer(m_server.url());
    account->setUsername(user.isEmpty() ? m_server.user() : user);
    account->setPasshash(m_server.passhash(user));
    return account;
}

// Returns true for exactly one success and no error. A timeout returns false and leaves `message`
// untouched; after an error, `message` receives the second signal argument, the text.
bool TestObjectWriteRequests::run(WriteRequest *request, QString *message)
{
    // The spies must exist before go(), because a request can report an error from within go()
    // itself, as it does when its account is gone.
    QSignalSpy succeeded(request, &BaseRequest::success);
    QSignalSpy failed(request, &BaseRequest::error);
    request->go();
    // Either signal ends the wait, so a refused request fails at once instead of using up the
    // whole time limit.
    if (!QTest::qWaitFor([&] { return succeeded.size() + failed.size() > 0; }, TestWaits::bound))
        return false;
    QTest::qWait(20); // nothing more may follow
    if (message && !failed.isEmpty())
        *message = failed.first().at(1).toString();
    return succeeded.size() == 1 && failed.isEmpty();
}

// Lists, for each request class, the exact call expected on the wire. The items are compared as an
// ordered list, so a row also fixes the order in which they are sent.
void TestObjectWriteRequests::sentCalls_data()
{
    // A value must have exactly the type of its column, so the lambdas are wrapped in
    // RequestFactory and the methods in QByteArray. Plain string literals are turned into QString
    // by QtTest.
    QTest::addColumn<RequestFactory>("factory");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QueryItems>("items"); // the query's items for a GET, the form's for a POST; credentials aside
    // The lambdas copy this local, because they run in sentCalls after this function has returned;
    // a captured reference would dangle.
    const Ids ids = m_ids;
    const QString device = QString::number(ids.device);
    const QString group = QString::number(ids.group);
    const QString sensor = QString::number(ids.sensor);

    // The 3 passed between the two ids appears nowhere in the expected form: the call carries the
    // object and its target and nothing else. The device stays in the group for the rows and tests
    // that follow.
    QTest::newRow("move") << RequestFactory([ids](auto *m, auto *a) {
        return new MoveObjectRequest(m, a, ids.device, 3, ids.group);
    }) << QByteArray("POST")
                          << "/api/moveobject.htm" << QueryItems { { "id", device }, { "targetid", group } };
    QTest::newRow("position") << RequestFactory([ids](auto *m, auto *a) {
        return new SetPositionRequest(m, a, ids.device, 0);
    }) << QByteArray("POST") << "/api/setposition.htm"
                              << QueryItems { { "id", device }, { "newpos", "0" } };
    QTest::newRow("rename") << RequestFactory([ids](auto *m, auto *a) {
        return new SetRenameRequest(m, a, ids.device, QStringLiteral("Core Switch"));
    }) << QByteArray("POST") << "/editsettings"
                            << QueryItems { { "id", device }, { "name_", "Core Switch" } };
    QTest::newRow("comments") << RequestFactory([ids](auto *m, auto *a) {
        return new SetCommentsRequest(m, a, ids.sensor, QStringLiteral("checked by the night shift"));
    }) << QByteArray("POST") << "/editsettings"
                              << QueryItems { { "id", sensor }, { "comments_", "checked by the night shift" } };
    // An empty comment must still send the comments_ item with an empty value. Leaving the item
    // out would give a shorter list and fail the comparison.
    QTest::newRow("empty comments") << RequestFactory([ids](auto *m, auto *a) {
        return new SetCommentsRequest(m, a, ids.sensor, QString());
    }) << QByteArray("POST") << "/editsettings"
                                    << QueryItems { { "id", sensor }, { "comments_", "" } };
    // A list of ids becomes one id item joined with commas, not one item per object. The single id
    // in the next row uses the same call without a comma.
    QTest::newRow("delete list") << RequestFactory([ids](auto *m, auto *a) {
        return new SetDeleteRequest(m, a, QList<int> { ids.spareSensor, 800 });
    }) << QByteArray("GET") << "/api/deleteobject.htm"
                                 << QueryItems { { "approve", "1" },
                                        { "id", QString::number(ids.spareSensor) + ",800" } };
    QTest::newRow("delete one") << RequestFactory([ids](auto *m, auto *a) { return new SetDeleteRequest(m, a, 801); })
                                << QByteArray("GET") << "/api/deleteobject.htm"
                                << QueryItems { { "approve", "1" }, { "id", "801" } };
    QTest::newRow("priority") << RequestFactory([ids](auto *m, auto *a) {
        return new SetPriorityRequest(m, a, ids.sensor, 5);
    }) << QByteArray("GET") << "/api/setpriority.htm"
                              << QueryItems { { "id", sensor }, { "prio", "5" } };
    QTest::newRow("favourite") << RequestFactory([ids](auto *m, auto *a) {
        return new SetFavoriteRequest(m, a, ids.device);
    }) << QByteArray("GET") << "/api/fave.htm"
                               << QueryItems { { "id", device }, { "action", "toggle" } };
    QTest::newRow("duplicate") << RequestFactory([](auto *m, auto *a) { return new SetDuplicateRequest(m, a, 811); })
                               << QByteArray("GET") << "/api/duplicateobject.htm" << QueryItems { { "id", "811" } };
    QTest::newRow("primary channel") << RequestFactory([ids](auto *m, auto *a) {
        return new SetPrimaryChannelRequest(m, a, ids.sensor, 2);
    }) << QByteArray("POST") << "/editsettings"
                                     << QueryItems { { "id", sensor }, { "primarychannel_", "2" } };
    QTest::newRow("inherit triggers") << RequestFactory([ids](auto *m, auto *a) {
        return new SetInheritTriggerRequest(m, a, ids.device, 0);
    }) << QByteArray("POST") << "/editsettings"
                                      << QueryItems { { "id", device }, { "inherittriggers_", "0" } };
    QTest::newRow("recommended sensors") << RequestFactory([ids](auto *m, auto *a) {
        return new SetRecommendedSensorsRequest(m, a, ids.device, QStringLiteral("4,7"));
    }) << QByteArray("POST") << "/api/recommendedconvert.htm"
                                         << QueryItems { { "id", device }, { "createid", "4,7" } };
    QTest::newRow("sort") << RequestFactory(
        [ids](auto *m, auto *a) { return new SetSortObjectRequest(m, a, ids.group); })
                          << QByteArray("POST") << "/api/sortsubobjects.htm" << QueryItems { { "id", group } };
    // The id selects the address: 0 goes to restartserver.htm, while the 1 in the next row goes to
    // restartprobes.htm. Both still send the id in the form.
    QTest::newRow("restart core") << RequestFactory([](auto *m, auto *a) { return new RestartRequest(m, a, 0); })
                                  << QByteArray("POST") << "/api/restartserver.htm" << QueryItems { { "id", "0" } };
    QTest::newRow("restart probe") << RequestFactory([](auto *m, auto *a) { return new RestartRequest(m, a, 1); })
                                   << QByteArray("POST") << "/api/restartprobes.htm" << QueryItems { { "id", "1" } };
    QTest::newRow("toplist delete") << RequestFactory([ids](auto *m, auto *a) {
        return new SetToplistDeleteRequest(m, a, ids.toplistSensor, ids.toplist);
    }) << QByteArray("GET") << "/api/toplistdelete.htm"
                                    << QueryItems { { "id", QString::number(ids.toplistSensor) },
                                           { "subId", QString::number(ids.toplist) } };
    // The target is text and comes before the probe id in the constructor. The probe is sent as
    // node, not as id like the objects in the other rows.
    QTest::newRow("transfer probe") << RequestFactory([ids](auto *m, auto *a) {
        return new TransferProbeRequest(m, a, QStringLiteral("target-7"), ids.probe);
    }) << QByteArray("GET") << "/api/transferprobe.htm"
                                    << QueryItems { { "target", "target-7" }, { "node", QString::number(ids.probe) } };
    using Action = SetActionRequest;
    // The number after the sensor id is the duration. With 0 the call goes to pause.htm without a
    // duration item; with 60, as in the next row, it goes to pauseobjectfor.htm, which gets a
    // duration but no action.
    QTest::newRow("pause") << RequestFactory([ids](auto *m, auto *a) {
        return new Action(m, a, Action::Pause, ids.sensor, 0, QStringLiteral("patch day"));
    }) << QByteArray("GET") << "/api/pause.htm"
                           << QueryItems { { "action", "0" }, { "pausemsg", "patch day" }, { "id", sensor } };
    // The message holds characters with a meaning in a URL. Unescaped, the & would end pausemsg
    // after "a" and the # would cut off the rest of the query, including the id.
    QTest::newRow("pause for an hour") << RequestFactory([ids](auto *m, auto *a) {
        return new Action(m, a, Action::Pause, ids.sensor, 60, QStringLiteral("a&b #1"));
    }) << QByteArray("GET") << "/api/pauseobjectfor.htm"
                                       << QueryItems { { "duration", "60" }, { "pausemsg", "a&b #1" },
                                              { "id", sensor } };
    // Resume shares its address with pause and differs by action 1 instead of 0. The empty message
    // leaves pausemsg out, unlike the empty comment above, which is sent.
    QTest::newRow("resume") << RequestFactory([ids](auto *m, auto *a) {
        return new Action(m, a, Action::Resume, ids.sensor, 0, QString());
    }) << QByteArray("GET") << "/api/pause.htm"
                            << QueryItems { { "action", "1" }, { "id", sensor } };
    // Here the duration is an extra item and does not change the address, in contrast to pause.
    QTest::newRow("acknowledge") << RequestFactory([ids](auto *m, auto *a) {
        return new Action(m, a, Action::Acknowledge, ids.downSensor, 30, QStringLiteral("on it"));
    }) << QByteArray("GET") << "/api/acknowledgealarm.htm"
                                 << QueryItems { { "ackmsg", "on it" }, { "duration", "30" },
                                        { "id", QString::number(ids.downSensor) } };
    QTest::newRow("simulate error") << RequestFactory([ids](auto *m, auto *a) {
        return new Action(m, a, Action::SimulateError, ids.sensor, 0, QString());
    }) << QByteArray("GET") << "/api/simulate.htm"
                                    << QueryItems { { "action", "1" }, { "id", sensor } };
    // Uses the constructor without a message, where the last number is the target. The address is
    // that of the duplicate row, with targetid added in front of the id.
    QTest::newRow("clone to") << RequestFactory([ids](auto *m, auto *a) {
        return new Action(m, a, Action::CloneTo, ids.device, ids.group);
    }) << QByteArray("GET") << "/api/duplicateobject.htm"
                              << QueryItems { { "targetid", group }, { "id", device } };
    // The seconds are cut off, not rounded: 13:45:59 is sent as 13-45-00 and 15:00:10 as 15-00-00.
    // The end of the window follows its start in the constructor as well as in the form.
    QTest::newRow("maintenance") << RequestFactory([ids](auto *m, auto *a) {
        return new Action(m, a, 0, ids.device, QDateTime(QDate(2024, 5, 1), QTime(13, 45, 59)),
            QDateTime(QDate(2024, 5, 1), QTime(15, 0, 10)));
    }) << QByteArray("POST") << "/editsettings"
                                 << QueryItems { { "id", device }, { "maintstart_", "2024-05-01-13-45-00" },
                                        { "maintend_", "2024-05-01-15-00-00" }, { "scheduledependency", "0" },
                                        { "maintenable_", "1" } };
    QTest::newRow("scan now") << RequestFactory(
        [ids](auto *m, auto *a) { return new Action(m, a, Action::ScanNow, ids.sensor, 0, QString()); })
                              << QByteArray("POST") << "/api/scannow.htm" << QueryItems { { "id", sensor } };
    // For this action the number after the id is the priority, not a duration. This row and the
    // next expect the same calls as SetPriorityRequest and SetFavoriteRequest, so both ways to
    // trigger them stay in step.
    QTest::newRow("action priority") << RequestFactory([ids](auto *m, auto *a) {
        return new Action(m, a, Action::Priority, ids.sensor, 2, QString());
    }) << QByteArray("GET") << "/api/setpriority.htm"
                                     << QueryItems { { "id", sensor }, { "prio", "2" } };
    QTest::newRow("action favourite") << RequestFactory([ids](auto *m, auto *a) {
        return new Action(m, a, Action::Favorite, ids.sensor, 0, QString());
    }) << QByteArray("GET") << "/api/fave.htm"
                                      << QueryItems { { "id", sensor }, { "action", "toggle" } };
}

// Sends one request and compares the recorded call with the row. The account is declared before
// the request, so the request is destroyed while its account still exists.
void TestObjectWriteRequests::sentCalls()
{
    QFETCH(RequestFactory, factory);
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QueryItems, items);
    auto owner = account();
    std::unique_ptr<WriteRequest> request(factory(&m_manager, owner.get()));
    QVERIFY(run(request.get()));

    const QList<VraxSim::HttpRequest> sent = m_server.requests(path);
    // More than one call would mean that the request was sent twice; init() has removed the calls
    // of earlier rows.
    QCOMPARE(sent.size(), 1);
    const VraxSim::HttpRequest &call = sent.first();
    QCOMPARE(call.method, method);
    // The version is joined in as an adjacent string literal, so VRAX_VERSION must expand to one.
    // The space before it matters: without it the compiler would read the name as a literal
    // suffix.
    QCOMPARE(call.header("User-Agent"), QByteArray("Vrax Desktop/" VRAX_VERSION " (Windows)"));
    // Every call carries the credentials at the end of its URL.
    QCOMPARE(call.query.value(call.query.size() - 2).first, QStringLiteral("username"));
    // Reached only if the item before it was username, so the query is not empty and last() is
    // valid. value() in the previous check returns an empty pair for a query that is too short,
    // which fails the comparison without an assertion.
    QCOMPARE(call.query.last(), qMakePair(QStringLiteral("passhash"), m_server.passhash()));
    // A POST has its data in the form, so the form is compared. A GET must have an empty body and
    // everything in the query.
    if (method == "POST") {
        QCOMPARE(call.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(withoutCredentials(call.form), items);
    } else {
        QVERIFY(call.body.isEmpty());
        QCOMPARE(withoutCredentials(call.query), items);
    }
}

// Move and position repeat the credentials in the form, in front of their own items. sentCalls
// strips these keys and would not notice if they were missing or in the wrong place, so they are
// checked here for both ways to log in.
void TestObjectWriteRequests::positionFormsStartWithTheCredentials_data()
{
    QTest::addColumn<RequestFactory>("factory");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("token");
    const Ids ids = m_ids;
    const RequestFactory move
        = [ids](auto *m, auto *a) { return new MoveObjectRequest(m, a, ids.device, 0, ids.group); };
    const RequestFactory position = [ids](auto *m, auto *a) { return new SetPositionRequest(m, a, ids.device, 1); };
    QTest::newRow("move, user name") << move << "/api/moveobject.htm" << false;
    QTest::newRow("move, API token") << move << "/api/moveobject.htm" << true;
    QTest::newRow("position, user name") << position << "/api/setposition.htm" << false;
    QTest::newRow("position, API token") << position << "/api/setposition.htm" << true;
}

void TestObjectWriteRequests::positionFormsStartWithTheCredentials()
{
    QFETCH(RequestFactory, factory);
    QFETCH(QString, path);
    QFETCH(bool, token);
    auto owner = account();
    // The account already has a user name and passhash at this point. With the key set, the form
    // must contain apitoken in their place, not in addition to them.
    if (token)
        owner->setApiKey({ 1, QString(), m_server.token() });
    std::unique_ptr<WriteRequest> request(factory(&m_manager, owner.get()));
    QVERIFY(run(request.get()));

    const VraxSim::HttpRequest call = m_server.requests(path).first();
    QStringList keys;
    for (const auto &item : call.form)
        keys.append(item.first);
    const QStringList credentials = token ? QStringList { "apitoken" } : QStringList { "username", "passhash" };
    const QString second = path.contains(QLatin1String("move")) ? QStringLiteral("targetid") : QStringLiteral("newpos");
    // Compares the complete list of keys: username, passhash, id, targetid for a move with a user
    // name, or apitoken, id, newpos for a position with a token. The extra parentheses keep the
    // macro from splitting its argument at the commas inside the braces.
    QCOMPARE(keys, (credentials + QStringList { "id", second }));
    QCOMPARE(call.form.first().second, token ? m_server.token() : m_server.user());
}

// Pairs each request with a check that is true once the change has been made. The check is also
// run before the request and must be false then, so a row needs a value that differs from the
// initial data.
void TestObjectWriteRequests::actionsChangeTheServer_data()
{
    using Check = std::function<bool(VraxSim::DataSet &)>;
    QTest::addColumn<RequestFactory>("factory");
    QTest::addColumn<Check>("changed");
    const Ids ids = m_ids;
    QTest::newRow("rename") << RequestFactory([ids](auto *m, auto *a) {
        return new SetRenameRequest(m, a, ids.sensor, QStringLiteral("Uplink Ping"));
    }) << Check([ids](VraxSim::DataSet &d) { return d.node(ids.sensor)->name == QLatin1String("Uplink Ping"); });
    QTest::newRow("comments") << RequestFactory([ids](auto *m, auto *a) {
        return new SetCommentsRequest(m, a, ids.device, QStringLiteral("rack 4"));
    }) << Check([ids](VraxSim::DataSet &d) {
        return d.node(ids.device)->details().comments == QLatin1String("rack 4");
    });
    // parent is an index into the data set, so at() resolves it before the id is compared, while
    // node() looks up by id.
    QTest::newRow("move") << RequestFactory([ids](auto *m, auto *a) {
        return new MoveObjectRequest(m, a, ids.device, 0, ids.group);
    }) << Check([ids](VraxSim::DataSet &d) { return d.at(d.node(ids.device)->parent).id == ids.group; });
    QTest::newRow("position") << RequestFactory([ids](auto *m, auto *a) {
        return new SetPositionRequest(m, a, ids.laterSensor, 0);
    }) << Check([ids](VraxSim::DataSet &d) {
        return d.at(d.at(d.node(ids.laterSensor)->parent).children.first()).id == ids.laterSensor;
    });
    QTest::newRow("priority") << RequestFactory([ids](auto *m, auto *a) {
        return new SetPriorityRequest(m, a, ids.sensor, 1);
    }) << Check([ids](VraxSim::DataSet &d) { return d.node(ids.sensor)->priority == 1; });
    // The call toggles the flag, so this works only for a device that is not a favourite at the
    // start.
    QTest::newRow("favourite") << RequestFactory([ids](auto *m, auto *a) {
        return new SetFavoriteRequest(m, a, ids.device);
    }) << Check([ids](VraxSim::DataSet &d) { return d.node(ids.device)->favorite; });
    QTest::newRow("duplicate map") << RequestFactory([](auto *m, auto *a) {
        return new SetDuplicateRequest(m, a, 812);
    }) << Check([](VraxSim::DataSet &d) { return d.maps().last().name == QLatin1String("Copy of Branch Offices"); });
    QTest::newRow("pause") << RequestFactory([ids](auto *m, auto *a) {
        return new SetActionRequest(m, a, SetActionRequest::Pause, ids.sensor, 0, QStringLiteral("patch day"));
    }) << Check([ids](VraxSim::DataSet &d) { return d.node(ids.sensor)->pausedByUser; });
    QTest::newRow("acknowledge") << RequestFactory([ids](auto *m, auto *a) {
        return new SetActionRequest(m, a, SetActionRequest::Acknowledge, ids.downSensor, 0, QStringLiteral("seen"));
    }) << Check([ids](VraxSim::DataSet &d) {
        return d.node(ids.downSensor)->baseStatus == VraxSim::Status::DownAcknowledged;
    });
    QTest::newRow("toplist delete") << RequestFactory([ids](auto *m, auto *a) {
        return new SetToplistDeleteRequest(m, a, ids.toplistSensor, ids.toplist);
    }) << Check([ids](VraxSim::DataSet &d) {
        return std::none_of(d.toplists().cbegin(), d.toplists().cend(),
            [ids](const VraxSim::Item &item) { return item.id == ids.toplist; });
    });
    // The list mixes a sensor with a report, and the check demands that both are gone: node()
    // gives null for the sensor's id, and two reports are left.
    QTest::newRow("delete sensor and report") << RequestFactory([ids](auto *m, auto *a) {
        return new SetDeleteRequest(m, a, QList<int> { ids.sensor, 822 });
    }) << Check([ids](VraxSim::DataSet &d) { return !d.node(ids.sensor) && d.reports().size() == 2; });
}

// Runs the check before and after the request, so a request that reports success without changing
// anything fails.
void TestObjectWriteRequests::actionsChangeTheServer()
{
    using Check = std::function<bool(VraxSim::DataSet &)>;
    QFETCH(RequestFactory, factory);
    QFETCH(Check, changed);
    // Each row starts from a fresh server, so rows do not see each other's changes.
    SimulatedServer server;
    QVERIFY(server.start());
    Account owner;
    owner.setServer(server.url());
    owner.setUsername(server.user());
    owner.setPasshash(server.passhash());
    // Guards against a row that proves nothing because its condition already holds.
    QVERIFY(!server.simulation().withState([&](auto &data, auto &, auto &) { return changed(data); }));
    std::unique_ptr<WriteRequest> request(factory(&m_manager, &owner));
    QVERIFY(run(request.get()));
    QVERIFY(server.simulation().withState([&](auto &data, auto &, auto &) { return changed(data); }));
}

// Texts that would arrive damaged if they were put into the form unescaped. The "&" and "=" would
// start new items, as in the third row, where a second comments_ item would appear; "+" would be
// read as a space, and "%41" and "%2B" as "A" and "+".
void TestObjectWriteRequests::typedTextsArriveAsTyped_data()
{
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("text");
    QTest::newRow("rename, form delimiters") << true << "Web & DB #2 name_=x";
    QTest::newRow("rename, plus, percent, umlaut") << true << "a+b 100% %41 Größe";
    QTest::newRow("comments, form delimiters") << false << "id=1&comments_=lost #tail";
    QTest::newRow("comments, plus, percent") << false << "1+1=2, 50% %2B";
}

// Checks each text twice, as decoded from the form and as stored in the data set. Rename and
// comments go to the same address and differ in the key, so one body serves both.
void TestObjectWriteRequests::typedTextsArriveAsTyped()
{
    QFETCH(bool, rename);
    QFETCH(QString, text);
    auto owner = account();
    std::unique_ptr<WriteRequest> request;
    if (rename)
        request = std::make_unique<SetRenameRequest>(&m_manager, owner.get(), m_ids.group, text);
    else
        request = std::make_unique<SetCommentsRequest>(&m_manager, owner.get(), m_ids.group, text);
    QVERIFY(run(request.get()));
    const VraxSim::HttpRequest call = m_server.requests(QStringLiteral("/editsettings")).first();
    const QString key = rename ? QStringLiteral("name_") : QStringLiteral("comments_");
    QCOMPARE(withoutCredentials(call.form), (QueryItems { { "id", QString::number(m_ids.group) }, { key, text } }));
    const QString stored = m_server.simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) {
        const VraxSim::Node *node = data.node(m_ids.group);
        return rename ? node->name : node->details().comments;
    });
    QCOMPARE(stored, text);
}

// Each row names a request the server must refuse, with the code and text expected in the error
// signal. An empty user means the default one; "readonly" logs in as that user, so the refusal
// comes from the account's rights and not from the values sent.
void TestObjectWriteRequests::refusalCarriesTheServersReason_data()
{
    QTest::addColumn<RequestFactory>("factory");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const Ids ids = m_ids;
    QTest::newRow("priority out of range")
        << RequestFactory([ids](auto *m, auto *a) { return new SetPriorityRequest(m, a, ids.sensor, 9); }) << QString()
        << int(VraxError::InvalidOperation) << "The object does not exist or cannot take this action.";
    QTest::newRow("move into a sensor") << RequestFactory([ids](auto *m, auto *a) {
        return new MoveObjectRequest(m, a, ids.device, 0, ids.sensor);
    }) << QString() << int(VraxError::InvalidOperation)
                                        << "The object does not exist or cannot take this action.";
    QTest::newRow("read-only user renames") << RequestFactory([ids](auto *m, auto *a) {
        return new SetRenameRequest(m, a, ids.sensor, QStringLiteral("x"));
    }) << "readonly" << int(VraxError::InsufficientAccessRights)
                                            << "Your account has no write access.";
}

void TestObjectWriteRequests::refusalCarriesTheServersReason()
{
    QFETCH(RequestFactory, factory);
    QFETCH(QString, user);
    QFETCH(int, code);
    QFETCH(QString, message);
    auto owner = account(user);
    std::unique_ptr<WriteRequest> request(factory(&m_manager, owner.get()));
    QSignalSpy succeeded(request.get(), &BaseRequest::success);
    QSignalSpy failed(request.get(), &BaseRequest::error);
    request->go();
    // wait() counts only signals that arrive while it is waiting. That fits here, because the
    // refusal comes with the server's reply and therefore not before the event loop runs.
    QVERIFY(failed.wait(TestWaits::bound));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).toInt(), code);
    QCOMPARE(failed.first().at(1).toString(), message);
    QCOMPARE(succeeded.size(), 0);
}

// The request outlives its account here. go() must notice this and report InvalidOperation instead
// of using the deleted object.
void TestObjectWriteRequests::deletedAccountIsAFailureNotACrash()
{
    auto owner = account();
    SetFavoriteRequest request(&m_manager, owner.get(), m_ids.device);
    owner.reset();
    QSignalSpy failed(&request, &BaseRequest::error);
    request.go();
    // Checked without a wait in between, so the error has to be emitted inside go().
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).toInt(), int(VraxError::InvalidOperation));
    // Gives a call that was sent by mistake time to reach the server before the count of 0 is
    // trusted.
    QTest::qWait(50);
    QCOMPARE(m_server.requests(QStringLiteral("/api/fave.htm")).size(), 0);
}

// Pauses and resumes the same device and reads the flag from the server after each step.
// Afterwards the device is no longer paused by the user, so later tests on the shared server find
// it running.
void TestObjectWriteRequests::pauseThenResume()
{
    auto owner = account();
    auto paused = [this] {
        return m_server.simulation().withState(
            [this](VraxSim::DataSet &data, auto &, auto &) { return data.node(m_ids.device)->pausedByUser; });
    };
    SetActionRequest pause(&m_manager, owner.get(), SetActionRequest::Pause, m_ids.device, 0, QString());
    QVERIFY(run(&pause));
    QVERIFY(paused());
    SetActionRequest resume(&m_manager, owner.get(), SetActionRequest::Resume, m_ids.device, 0, QString());
    QVERIFY(run(&resume));
    QVERIFY(!paused());
}

// The start is recognised by the text >OK< in the reply, and "<b>OK</b>" contains it as well. The
// third row has it at index 0, which catches a search that takes 0 for not found. A reply without
// it must not count as a start, even though the HTTP call itself succeeded.
void TestObjectWriteRequests::discoveryStartsOnlyOnTheServersOk_data()
{
    QTest::addColumn<QByteArray>("body"); // empty: the server's own answer
    QTest::addColumn<bool>("started");
    QTest::newRow("server accepts") << QByteArray() << true;
    QTest::newRow("marker after other text") << QByteArray("<p>queued</p><b>OK</b>") << true;
    QTest::newRow("marker at the start") << QByteArray(">OK<") << true;
    QTest::newRow("no marker") << QByteArray("<html>Auto-discovery is already running</html>") << false;
}

void TestObjectWriteRequests::discoveryStartsOnlyOnTheServersOk()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, started);
    // An empty body sets no fault, so the simulated server answers by itself. A canned body lasts
    // until init() clears it before the next row.
    if (!body.isEmpty())
        m_server.setFault(QStringLiteral("/api/discovernow.htm"), VraxSim::Fault::cannedBody(body));
    auto owner = account();
    SetDiscoverNowRequest request(&m_manager, owner.get(), { m_ids.device, m_ids.group }, { QStringLiteral("Linux") });
    QSignalSpy discovered(&request, &SetDiscoverNowRequest::startedDiscoverNow);
    QSignalSpy succeeded(&request, &BaseRequest::success);
    // Without the marker neither startedDiscoverNow nor success is emitted, so the end of the
    // network call is what the test can wait for in every row. For the same reason run() does not
    // fit: it waits for success or error.
    QSignalSpy finished(&m_manager, &QNetworkAccessManager::finished); // after the request has read the reply
    request.go();
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(discovered.size(), started ? 1 : 0);
    // Even an accepted start is announced through startedDiscoverNow alone and not through
    // success.
    QCOMPARE(succeeded.size(), 0);
    const VraxSim::HttpRequest call = m_server.requests(QStringLiteral("/api/discovernow.htm")).first();
    // The ids are joined with a comma in the order given, and the template name is sent inside
    // double quotes.
    QCOMPARE(
        call.item(QStringLiteral("id")), QString(QString::number(m_ids.device) + ',' + QString::number(m_ids.group)));
    QCOMPARE(call.item(QStringLiteral("template")), QStringLiteral("\"Linux\""));
}

// Shows how a trigger's JSON becomes form fields. The subid is the suffix of the field names, so 3
// gives latency_3 and "new" gives latency_new, while id, subid, objecttype and class have no
// suffix.
void TestObjectWriteRequests::triggerForm_data()
{
    QTest::addColumn<QJsonObject>("trigger");
    QTest::addColumn<QueryItems>("items");
    // Names are stored as text, but the form wants numbers. "Traffic Out" is looked up in the
    // channel options and gives 4; "above" and "Down" are the first entries of their lists and
    // give 0. The threshold is larger than a 32-bit integer can hold and must be written out in
    // full, not as 5e+09.
    const QJsonObject stored { { "subid", 3 }, { "type", "threshold" }, { "latency", 60 }, { "esclatency", 300 },
        { "repeatival", 10 }, { "threshold", 5000000000.0 }, { "onnotificationid", "5|Mail & SMS" },
        { "escnotificationid", "7|Pager" }, { "offnotificationid", "-1|None" }, { "nodest", "Down" },
        { "nodest_input", "Down, Warning" }, { "channel", "Traffic Out" },
        { "channel_input",
            "<select><option value=\"3\">Traffic In</option><option value=\"4\">Traffic "
            "Out</option></select>" },
        { "condition", "above" }, { "condition_input", "above, below" } };
    const QString id = QString::number(m_ids.device);
    // Notifications keep their id and name, except that -1 is sent with the label "no
    // notification" instead of the stored "None". The unit and period fields are not in the JSON
    // and get the values -1, 0 and 0.
    QTest::newRow("stored trigger") << stored
                                    << QueryItems { { "id", id }, { "nodest_3", "0" }, { "latency_3", "60" },
                                           { "onnotificationid_3", "5|Mail & SMS" }, { "esclatency_3", "300" },
                                           { "escnotificationid_3", "7|Pager" }, { "repeatival_3", "10" },
                                           { "offnotificationid_3", "-1|no notification" }, { "subid", "3" },
                                           { "channel_3", "4" }, { "condition_3", "0" },
                                           { "threshold_3", "5000000000" }, { "unitsize_3", "-1" },
                                           { "unittime_3", "0" }, { "period_3", "0" }, { "objecttype", "nodetrigger" },
                                           { "class", "threshold" } };
    // With just a subid and a type, the remaining fields fall back to defaults: 0 for times,
    // threshold and selections, -1 for the channel and "-1|no notification" for the notifications.
    QTest::newRow("new trigger") << QJsonObject { { "subid", "new" }, { "type", "state" } }
                                 << QueryItems { { "id", id }, { "nodest_new", "0" }, { "latency_new", "0" },
                                        { "onnotificationid_new", "-1|no notification" }, { "esclatency_new", "0" },
                                        { "escnotificationid_new", "-1|no notification" }, { "repeatival_new", "0" },
                                        { "offnotificationid_new", "-1|no notification" }, { "subid", "new" },
                                        { "channel_new", "-1" }, { "condition_new", "0" }, { "threshold_new", "0" },
                                        { "unitsize_new", "-1" }, { "unittime_new", "0" }, { "period_new", "0" },
                                        { "objecttype", "nodetrigger" }, { "class", "state" } };
}

// The trigger data is passed by pointer and declared before the request, so it exists for as long
// as the request does.
void TestObjectWriteRequests::triggerForm()
{
    QFETCH(QJsonObject, trigger);
    QFETCH(QueryItems, items);
    auto owner = account();
    NotificationsData data(trigger, QString(), false);
    SetEditTriggerRequest request(&m_manager, owner.get(), m_ids.device, &data);
    QVERIFY(run(&request));
    const VraxSim::HttpRequest call = m_server.requests(QStringLiteral("/editsettings")).first();
    QCOMPARE(call.method, QByteArray("POST"));
    QCOMPARE(withoutCredentials(call.form), items);
    const bool saved = m_server.simulation().withState([&](VraxSim::DataSet &d, auto &, auto &) {
        // The saved trigger is matched by object and type, not by subid. The two rows use
        // different types, so a trigger saved by the first row cannot satisfy the second.
        return std::any_of(d.savedTriggers().cbegin(), d.savedTriggers().cend(),
            [&](const VraxSim::SavedTrigger &t) { return t.objectId == m_ids.device && t.type == data.type(); });
    });
    QVERIFY(saved);
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header; without it the class's meta-object code would be missing at link time.
VRAX_TEST_MAIN(TestObjectWriteRequests)
#include "tst_objectwriterequests.moc"
