/*
 * Runs Search::Searcher against three simulated servers and checks both ends of a search: the
 * requests a server received, and the counts, result lists and signals the searcher hands out. The
 * servers, their account ids and one network manager are shared by the tests, while a test builds
 * and configures a searcher of its own. The servers are reset before a test so that exact request
 * counts hold. Expected match counts are taken from the simulation's data at run time rather than
 * written into the tests. Most searches run on the test's own thread and end when running() turns
 * false; the last test moves the searcher to a second thread and follows it through a log of its
 * signals.
 */
#include "desktop/model/Searcher.h"
#include "desktop/storage/VraxTypes.h"
#include "support/SimulatedServerSet.h"
#include "support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <memory>

using Type = BaseRequest::ObjectType;

namespace {

constexpr int firstAccountId = 71;
// Text searches go to this path and lookups by id to tablePath, so the tests tell the two apart by
// path alone.
const QString searchPath = QStringLiteral("/api/search.htm");
const QString tablePath = QStringLiteral("/api/table.json");
// Four kinds, hence four search requests per server. A searcher that is given no kinds asks for
// more: lettersSendNoLookups counts five.
const BaseRequest::ObjectTypes treeAndSensors = Type::Probe | Type::Group | Type::Device | Type::Sensor;

// Maps the searcher's type to the simulation's. Whatever is not a probe, group or device falls
// through to Sensor, so pass only the four kinds of treeAndSensors: another type would be compared
// with the number of sensors.
VraxSim::NodeKind nodeKind(Type type)
{
    switch (type) {
    case Type::Probe:
        return VraxSim::NodeKind::Probe;
    case Type::Group:
        return VraxSim::NodeKind::Group;
    case Type::Device:
        return VraxSim::NodeKind::Device;
    default:
        return VraxSim::NodeKind::Sensor;
    }
}

// Gives one value per request, in the order recorded and with duplicates kept. Comparing the
// result with a list of four therefore checks the number of requests along with their values.
QStringList sentItems(const QList<VraxSim::HttpRequest> &requests, const QString &name)
{
    QStringList values;
    for (const VraxSim::HttpRequest &request : requests)
        values << request.item(name);
    return values;
}

// The search request for one kind of object; an empty request when none was sent.
VraxSim::HttpRequest sentOfKind(const QList<VraxSim::HttpRequest> &requests, const QString &kind)
{
    for (const VraxSim::HttpRequest &request : requests) {
        if (request.item(QStringLiteral("searchtype")) == kind)
            return request;
    }
    return {};
}

// The order in which every signal of a searcher reached a receiver, with the ids of the objects of result signals.
class SignalLog : public QObject
{
public:
    // The log itself is the context of these connections, so the lambdas run in the log's thread
    // even when the searcher emits from another one. Only that thread touches entries, and the
    // tests can read them without a lock.
    explicit SignalLog(Search::Searcher *searcher)
    {
        connect(searcher, &Search::Searcher::resultsCleared, this, [this] { entries << QStringLiteral("cleared"); });
        connect(searcher, &Search::Searcher::runningChanged, this,
            [this](bool running) { entries << (running ? QStringLiteral("running") : QStringLiteral("idle")); });
        // One lambda serves probes, groups and devices, so the log does not tell these three
        // apart. A signal with an empty list leaves no entry.
        auto objects = [this](const QList<PGDObject> &found) {
            for (const PGDObject &object : found)
                entries << QStringLiteral("object %1").arg(object.objId());
        };
        connect(searcher, &Search::Searcher::receivedNewProbeResults, this, objects);
        connect(searcher, &Search::Searcher::receivedNewGroupResults, this, objects);
        connect(searcher, &Search::Searcher::receivedNewDeviceResults, this, objects);
        connect(searcher, &Search::Searcher::receivedNewSensorResults, this, [this](const QList<Sensor> &found) {
            for (const Sensor &sensor : found)
                entries << QStringLiteral("sensor %1").arg(sensor.objId());
        });
    }

    // Counts result entries behind the last "cleared". With "object 5", "cleared", "running",
    // "sensor 7", "idle" the clear is at index 1, counting starts at 2 and the result is 1.
    // Without any "cleared", lastIndexOf gives -1 and counting starts at 0, so the whole log is
    // counted.
    int resultsAfterLastClear() const
    {
        const int cleared = int(entries.lastIndexOf(QStringLiteral("cleared")));
        int results = 0;
        for (int i = cleared + 1; i < entries.size(); ++i)
            results += entries.at(i).startsWith(QLatin1String("object"))
                || entries.at(i).startsWith(QLatin1String("sensor"));
        return results;
    }

    QStringList entries;
};

// Static because a Qt message handler is a plain function and cannot capture a test's local list.
// It keeps its content between data rows, so a test clears it before installing the handler.
QStringList s_logged;

// Stores the bare text and prints nothing: while this handler is installed, messages do not show
// up in the test output.
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    s_logged << message;
}

} // namespace

class tst_Searcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Each server its own data set, so that totals differ per account.
        QVERIFY(m_servers.start(3, firstAccountId));
        // Same order as the servers: the tests pair m_accounts.at(i) with m_servers.at(i). The
        // number three is also built into later expectations, such as three sensors for a window
        // of one per server.
        m_accounts = m_servers.sqlIds();
    }

    // Forgets the requests of the test before, without which the exact request counts below would
    // include them.
    void init() { m_servers.reset(); }

    void aTextAsksEveryServerForEachKindOnce()
    {
        Search::Searcher searcher;
        searcher.init(&m_manager);
        searcher.setAccounts(m_accounts);
        searcher.setObjectTypes(treeAndSensors);
        searcher.setShortColumns(true);
        searcher.setQueryText(QStringLiteral("Probe"));
        // The spy has to exist before startSearch: the signal comes during that call, and the next
        // check reads it before any event loop has run.
        QSignalSpy running(&searcher, &Search::Searcher::runningChanged);
        // The window is large enough to hold every match. The checks further down that a result
        // list is as long as its match count depend on that; a smaller window would cut the lists
        // but not the counts.
        searcher.startSearch(50000);
        QCOMPARE(running.size(), 1);
        QCOMPARE(running.first().first().toBool(), true);
        QTRY_VERIFY(!searcher.running());
        QCOMPARE(running.last().first().toBool(), false);

        for (int i = 0; i < m_servers.size(); ++i) {
            SimulatedServer &server = m_servers.at(i);
            const QList<VraxSim::HttpRequest> sent = server.requests(searchPath);
            // The four go out together, over connections of their own: the server may take them in any order.
            QStringList kinds = sentItems(sent, QStringLiteral("searchtype"));
            kinds.sort();
            QCOMPARE(kinds, QStringList({ "device", "group", "probenode", "sensor" }));
            QCOMPARE(sentItems(sent, QStringLiteral("start")), QStringList(4, QStringLiteral("0")));
            QCOMPARE(sentItems(sent, QStringLiteral("count")), QStringList(4, QStringLiteral("50000")));
            // The short sets: nothing beyond the name, the path and the status.
            QCOMPARE(sentOfKind(sent, QStringLiteral("probenode")).item(QStringLiteral("columns")),
                QStringLiteral("probegroupdevice=treejson,objid,parentid,name,probe,group,basetype"));
            QCOMPARE(sentOfKind(sent, QStringLiteral("sensor")).item(QStringLiteral("columns")),
                QStringLiteral("probegroupdevice=treejson,objid,parentid,name,probe,group,device,type,status"));
            QVERIFY(server.requests(tablePath).isEmpty());

            const int sqlId = m_accounts.at(i);
            // No id lookup was sent for this text, so the flag that adds hits by id makes no
            // difference here and the count must equal what the simulation finds by name.
            for (const Type type : { Type::Probe, Type::Group, Type::Device, Type::Sensor })
                QCOMPARE(searcher.accountMatchCount(sqlId, type, true), named(server, QStringLiteral("Probe"), type));
        }
        // Keeps the comparisons from passing on nothing: with no matches at all, the equalities
        // around these two lines would hold as 0 == 0.
        QVERIFY(searcher.matchCount(Type::Probe, false) > 0);
        QVERIFY(searcher.matchCount(Type::Device, false) > 0);
        QCOMPARE(searcher.probeResults().size(), searcher.matchCount(Type::Probe, false));
        QCOMPARE(searcher.deviceResults().size(), searcher.matchCount(Type::Device, false));
        QCOMPARE(searcher.sensorResults().size(), searcher.matchCount(Type::Sensor, false));
        QCOMPARE(searcher.groupResults().size(), searcher.matchCount(Type::Group, false));
        int sum = 0;
        for (const int sqlId : std::as_const(m_accounts))
            sum += searcher.accountMatchCount(sqlId, true);
        QCOMPARE(searcher.totalMatches(), sum);
        // Results of three servers share one list, so an object must still name the account it
        // came from.
        for (const PGDObject &probe : searcher.probeResults())
            QVERIFY(m_accounts.contains(probe.accountSqlId()));
    }

    void aNumberIsAlsoLookedUpAsAnId_data()
    {
        // The enums travel as int and are cast back in the test. "kind" picks the node in the
        // simulation, "types" is what the searcher is asked for, and "foundAs" is the type whose
        // count must grow by one.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("types");
        QTest::addColumn<int>("foundAs");
        QTest::newRow("sensor") << int(VraxSim::NodeKind::Sensor) << int(treeAndSensors) << int(Type::Sensor);
        QTest::newRow("device") << int(VraxSim::NodeKind::Device) << int(treeAndSensors) << int(Type::Device);
        QTest::newRow("probe") << int(VraxSim::NodeKind::Probe) << int(treeAndSensors) << int(Type::Probe);
        // Asked for groups only, a device found by its id still counts as a device.
        QTest::newRow("device among groups") << int(VraxSim::NodeKind::Device) << int(Type::Group) << int(Type::Device);
    }

    void aNumberIsAlsoLookedUpAsAnId()
    {
        QFETCH(int, kind);
        QFETCH(int, types);
        QFETCH(int, foundAs);
        SimulatedServer &server = m_servers.front();
        const int id = server.firstNode(VraxSim::NodeKind(kind)).id;
        Search::Searcher searcher;
        searcher.init(&m_manager);
        searcher.setAccounts({ m_accounts.front() });
        searcher.setObjectTypes(BaseRequest::ObjectTypes::fromInt(types));
        searcher.setShortColumns(true);
        searcher.setQueryText(QString::number(id));
        searcher.startSearch(50);
        QTRY_VERIFY(!searcher.running());

        const BaseRequest::ObjectTypes asked = BaseRequest::ObjectTypes::fromInt(types);
        const QList<VraxSim::HttpRequest> lookups = server.requests(tablePath);
        // Sensors have a lookup of their own, sent only when sensors are wanted; the other one
        // covers the tree objects. With treeAndSensors that makes 1 + 1 = 2, with groups only 0 +
        // 1 = 1.
        QCOMPARE(lookups.size(), int(asked.testFlag(Type::Sensor)) + 1);
        for (const VraxSim::HttpRequest &lookup : lookups) {
            QCOMPARE(lookup.item(QStringLiteral("id")), QString::number(id));
            QCOMPARE(lookup.item(QStringLiteral("content")), QStringLiteral("sensorxref"));
            QCOMPARE(lookup.item(QStringLiteral("count")), QStringLiteral("1"));
        }
        const Type type = Type(foundAs);
        // The last argument says whether a hit by id is counted. Taking the difference removes
        // matches of the number as text, so exactly the one hit by id remains.
        QCOMPARE(searcher.accountMatchCount(m_accounts.front(), type, true)
                - searcher.accountMatchCount(m_accounts.front(), type, false),
            1);
        QCOMPARE(searcher.totalMatches(true) - searcher.totalMatches(false), 1);
        QList<int> found;
        for (const Sensor &sensor : searcher.sensorResults())
            found << sensor.objId();
        for (const QList<PGDObject> &objects :
            { searcher.probeResults(), searcher.groupResults(), searcher.deviceResults() }) {
            for (const PGDObject &object : objects)
                found << object.objId();
        }
        // The id turns up once over the four lists together, even where two lookups asked for it.
        // The order in which the lists are gathered does not matter, as one element is expected.
        QCOMPARE(found, QList<int> { id });
    }

    void lettersSendNoLookups()
    {
        Search::Searcher searcher;
        searcher.init(&m_manager);
        searcher.setAccounts(m_accounts);
        // No object types are set here on purpose of the count below: it rests on the searcher's
        // default kinds.
        searcher.setQueryText(QStringLiteral("abc"));
        searcher.startSearch(50);
        QTRY_VERIFY(!searcher.running());
        for (int i = 0; i < m_servers.size(); ++i) {
            QVERIFY(m_servers.at(i).requests(tablePath).isEmpty());
            // Probe through ticket; maps, libraries and reports cannot be searched and fail before they are sent.
            QCOMPARE(m_servers.at(i).requests(searchPath).size(), 5);
        }
    }

    void nextWindowKeepsTheTotals()
    {
        Search::Searcher searcher;
        searcher.init(&m_manager);
        searcher.setAccounts(m_accounts);
        searcher.setObjectTypes(Type::Sensor);
        searcher.setQueryText(QStringLiteral("Health"));
        searcher.startSearch(1);
        QTRY_VERIFY(!searcher.running());
        const int total = searcher.totalMatches();
        // A server needs at least two matches, or the window starting at 1 would come back empty
        // and the later count of three would fail.
        for (const int sqlId : std::as_const(m_accounts))
            QVERIFY(searcher.accountMatchCount(sqlId, true) >= 2);
        QCOMPARE(searcher.sensorResults().size(), 3);
        // A copy, since fetchMore empties the searcher's own list before the new window arrives.
        const QList<Sensor> firstWindow = searcher.sensorResults();
        // Drops the requests of the first window, so the lists compared below hold those of the
        // second one only.
        m_servers.reset();

        QSignalSpy cleared(&searcher, &Search::Searcher::resultsCleared);
        searcher.fetchMore(1, 1);
        // Read before the event loop runs, so no reply can have arrived yet: fetchMore itself has
        // emptied the page. The total stays and resultsCleared is not sent, because this is still
        // the same search.
        QCOMPARE(searcher.sensorResults().size(), 0);
        QVERIFY(cleared.isEmpty());
        QCOMPARE(searcher.totalMatches(), total);
        QTRY_VERIFY(!searcher.running());
        for (int i = 0; i < m_servers.size(); ++i) {
            const QList<VraxSim::HttpRequest> sent = m_servers.at(i).requests(searchPath);
            // A list of one value also says that the server got a single request: the next window
            // does not fetch the first one again.
            QCOMPARE(sentItems(sent, QStringLiteral("start")), QStringList { QStringLiteral("1") });
            QCOMPARE(sentItems(sent, QStringLiteral("count")), QStringList { QStringLiteral("1") });
        }
        QCOMPARE(searcher.sensorResults().size(), 3);
        QCOMPARE(searcher.totalMatches(), total);
        for (const Sensor &sensor : searcher.sensorResults())
            QVERIFY(!firstWindow.contains(sensor));
    }

    void aFailingServerEndsOnlyItsOwnRequests_data()
    {
        QTest::addColumn<VraxSim::Fault>("fault");
        QTest::newRow("HTTP 500") << VraxSim::Fault::httpStatus(500);
        QTest::newRow("malformed JSON") << VraxSim::Fault::of(VraxSim::Fault::MalformedJson);
        QTest::newRow("dropped connection") << VraxSim::Fault::of(VraxSim::Fault::DropConnection);
    }

    void aFailingServerEndsOnlyItsOwnRequests()
    {
        QFETCH(VraxSim::Fault, fault);
        SimulatedServer &failing = m_servers.at(1);
        // Only the middle server fails; those at 0 and 2 have to deliver their results as usual.
        failing.setFault(searchPath, fault);
        Search::Searcher searcher;
        searcher.init(&m_manager);
        searcher.setAccounts(m_accounts);
        searcher.setObjectTypes(treeAndSensors);
        searcher.setQueryText(QStringLiteral("Probe"));
        s_logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        searcher.startSearch(50);
        // qWaitFor rather than QTRY_VERIFY, which returns from the test when it fails and would
        // leave recordMessage installed. For the same reason the result is verified only after the
        // previous handler is back.
        const bool ended = QTest::qWaitFor([&] { return !searcher.running(); }, TestWaits::bound);
        qInstallMessageHandler(previous);
        QVERIFY(ended);

        QCOMPARE(searcher.accountMatchCount(m_accounts.at(1), true), 0);
        for (const int i : { 0, 2 }) {
            QCOMPARE(searcher.accountMatchCount(m_accounts.at(i), Type::Sensor, false),
                named(m_servers.at(i), QStringLiteral("Probe"), Type::Sensor));
        }
        // Four kinds were asked of the failing server and each request logs its own error: 4
        // lines, none from the other two servers.
        QCOMPARE(s_logged.filter(QStringLiteral("Search returned error")).size(), 4);
        // Goes through everything logged during the search, not only the error lines: the passhash
        // must appear in none of it.
        for (const QString &line : std::as_const(s_logged))
            QVERIFY2(!line.contains(failing.passhash()), qPrintable(line));
    }

    void aFilteredOutSensorIsNoMatch()
    {
        SimulatedServer &server = m_servers.front();
        // Takes the first sensor in tree order that is up, so that a search limited to down
        // sensors has to leave it out. The -1 for "no such sensor" is caught by the check that
        // follows.
        const int sensorId = server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
            for (int index : data.treeOrder()) {
                if (data.at(index).kind == VraxSim::NodeKind::Sensor && data.status(index) == Vrax::RawStatusUp)
                    return data.at(index).id;
            }
            return -1;
        });
        QVERIFY(sensorId > 0);
        Search::Searcher searcher;
        searcher.init(&m_manager);
        searcher.setAccounts({ m_accounts.front() });
        searcher.setObjectTypes(Type::Sensor);
        searcher.setSensorRequestTypes(Vrax::SensorsRequestType::Down);
        searcher.setQueryText(QString::number(sensorId));
        QSignalSpy running(&searcher, &Search::Searcher::runningChanged);
        searcher.startSearch(50);
        QTRY_VERIFY(!searcher.running());
        QCOMPARE(running.last().first().toBool(), false);
        // Sensors only, so one lookup instead of two. That it was sent shows that the total of 0
        // comes from the status filter and not from a lookup left out.
        QCOMPARE(server.requests(tablePath).size(), 1);
        QCOMPARE(searcher.totalMatches(), 0);
        QVERIFY(searcher.sensorResults().isEmpty());
    }

    void withoutKeptResultsPagesOnlyTravelInSignals()
    {
        Search::Searcher searcher;
        searcher.init(&m_manager);
        searcher.setKeepResults(false);
        searcher.setAccounts(m_accounts);
        searcher.setObjectTypes(Type::Probe | Type::Sensor);
        searcher.setQueryText(QStringLiteral("Probe"));
        QSignalSpy probes(&searcher, &Search::Searcher::receivedNewProbeResults);
        QSignalSpy sensors(&searcher, &Search::Searcher::receivedNewSensorResults);
        searcher.startSearch(50);
        QTRY_VERIFY(!searcher.running());
        // One page per server and kind: three servers give three signals for probes and three for
        // sensors. The lists stay empty, yet the matches are still counted.
        QCOMPARE(probes.size(), 3);
        QCOMPARE(sensors.size(), 3);
        QVERIFY(searcher.probeResults().isEmpty());
        QVERIFY(searcher.sensorResults().isEmpty());
        QVERIFY(searcher.totalMatches() > 0);

        // Created after the search has ended, so the spies hold only what clearSearchResult emits,
        // and it emits during the call: nothing waits before the sizes are read.
        QSignalSpy cleared(&searcher, &Search::Searcher::resultsCleared);
        QSignalSpy totals(&searcher, &Search::Searcher::totalMatchesChanged);
        searcher.clearSearchResult();
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(totals.size(), 1);
        QCOMPARE(totals.first().first().toInt(), 0);
        QCOMPARE(searcher.totalMatches(), 0);
    }

    // The quick search clears from the GUI thread while the searcher's thread may be handling a reply: nothing of
    // the cleared search may arrive after its resultsCleared, and its requests stop at once.
    void clearingFromAnotherThreadDropsTheRepliesOnTheWay()
    {
        // Replies are spread out: the first server answers without delay, the others after 300 and
        // 600 ms. A clear about 250 ms into the search thus meets results already delivered as
        // well as replies still to come.
        m_servers.at(1).setFault(searchPath, VraxSim::Fault::delay(300));
        m_servers.at(2).setFault(searchPath, VraxSim::Fault::delay(600));
        QThread thread;
        thread.start();
        // Has no parent, since an object with one cannot be moved to another thread.
        auto *searcher = new Search::Searcher;
        searcher->moveToThread(&thread);
        // Blocks until init has run in the searcher's thread, which must already be started or
        // this would wait forever. The shared m_manager is not passed: a network manager may be
        // used only from the thread it lives in, and that is the test's.
        QMetaObject::invokeMethod(
            searcher, [searcher] { searcher->init(); }, Qt::BlockingQueuedConnection);
        searcher->setAccounts(m_accounts);
        searcher->setObjectTypes(treeAndSensors);
        searcher->setQueryText(QStringLiteral("Probe"));
        SignalLog log(searcher);

        QMetaObject::invokeMethod(
            searcher, [searcher] { searcher->startSearch(50000); }, Qt::QueuedConnection);
        QTRY_VERIFY(log.entries.size() >= 2);
        QTest::qWait(250);
        searcher->clearSearchResult();
        QVERIFY(!searcher->running());
        QTRY_VERIFY(log.entries.contains(QStringLiteral("cleared")));
        // Longer than the slowest delay of 600 ms, so a reply that was not dropped would have
        // reached the log by now.
        QTest::qWait(800);
        QCOMPARE(log.resultsAfterLastClear(), 0);
        // Not even an "idle" may follow the clear, which already made running() false.
        QCOMPARE(log.entries.last(), QStringLiteral("cleared"));
        QCOMPARE(searcher->totalMatches(), 0);
        QVERIFY(searcher->sensorResults().isEmpty());

        // The next search runs as usual.
        QMetaObject::invokeMethod(
            searcher, [searcher] { searcher->startSearch(50000); }, Qt::QueuedConnection);
        // The last entry was "cleared" until now, so "idle" can only come from the new search.
        QTRY_VERIFY_WITH_TIMEOUT(log.entries.last() == QStringLiteral("idle"), TestWaits::bound);
        QVERIFY(log.resultsAfterLastClear() > 0);
        QVERIFY(searcher->totalMatches() > 0);
        // Deletion is left to the searcher's own thread. The wait is needed because destroying a
        // QThread that still runs aborts the program.
        searcher->deleteLater();
        thread.quit();
        thread.wait();
    }

private:
    // The expected count, worked out by the simulation from its own data and thus independent of
    // the searcher.
    static int named(SimulatedServer &server, const QString &text, Type type)
    {
        return server.countNamed(text, nodeKind(type));
    }

    SimulatedServerSet m_servers;
    QList<int> m_accounts;
    QNetworkAccessManager m_manager;
};

VRAX_TEST_MAIN(tst_Searcher)
#include "tst_searcher.moc"
