/*
 * Runs a PolyvaneSetSync against a simulated HTTP server and checks which sensor ids it asks for,
 * how its state changes and what is left in the record cache. init() empties the set storage and
 * builds a fresh sync, a test then saves sets through saveSet(), and startSync() lets the sync
 * begin. Tests judge the outcome by the server's request log, read through requested(), and by a
 * spy on syncStateChanged. The account, the set storage and the RAM cache are shared between
 * tests, so state that matters has to be reset in init().
 */
#include "desktop/core/EventBus.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/PolyvaneSetSync.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

constexpr int AccountId = 21;
constexpr int OtherAccountId = 22;
// Has to be an id the simulation does not generate, so that a reply leaves it out. It must also be
// larger than the real ids, because the expected lists put it last.
constexpr int MissingSensor = 987654;

using State = PolyvaneSetSync::SyncState;

} // namespace

class TestPolyvaneSetSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void fetchesTheSetSensorsOfTheAccountInOneRequest();
    void omittedSensorLeavesTheCacheButNotItsSet();
    void everyRefreshDuringARequestQueuesOneMore();
    void lateReplyDoesNotTouchANewerRequest();
    void invalidAccountIgnoresRefreshesUntilValid();
    void accountWithoutSetSensorsSendsNothing();

private:
    // The sorted object ids of each sensor request the server received, in order.
    QList<QList<int>> requested() const;
    // Saves a new set of these sensors on the storage's thread and returns its id.
    int saveSet(const QList<int> &objIds, int accountId = AccountId);
    StorageId idOf(int objId) const;
    void startSync();
    void waitForFinished();

    SimulatedServer m_server;
    Account *m_account = nullptr;
    QList<int> m_sensors;
    QNetworkAccessManager m_manager;
    std::unique_ptr<PolyvaneSetSync> m_sync;
    std::unique_ptr<QSignalSpy> m_states;
};

void TestPolyvaneSetSync::initTestCase()
{
    // Lets signal arguments of these types be stored by the spies and travel through queued
    // connections.
    qRegisterMetaType<StorageIdList>();
    qRegisterMetaType<PolyvaneSetSync::SyncState>();
    QVERIFY(m_server.start());
    // Only this account's pointer is kept, because tests switch its validity; the second one just
    // has to exist.
    m_account = RequestFixture::registeredAccount(m_server, AccountId, QString(), QStringLiteral("{sets}"));
    RequestFixture::registeredAccount(m_server, OtherAccountId, QString(), QStringLiteral("{other}"));
    m_server.simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            // Takes the first four live sensors and passes over the rest. The size check below
            // reads the list right away, so the callback must have run by the time withState()
            // returns.
            if (node.kind == VraxSim::NodeKind::Sensor && node.alive && m_sensors.size() < 4)
                m_sensors.append(node.id);
        }
    });
    QCOMPARE(m_sensors.size(), 4);
    PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
    // A blocking queued call waits until the storage's own thread has run it. It would deadlock if
    // the storage lived on the calling thread.
    QMetaObject::invokeMethod(storage, &PolyvaneSetStorage::init, Qt::BlockingQueuedConnection);
}

void TestPolyvaneSetSync::init()
{
    // A test that stops at a failed check skips its remaining lines, so validity and faults are
    // restored here and not at the end of the tests that change them.
    m_account->setValidity(true, VraxError::None);
    m_server.clearFaults();
    PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
    for (const PolyvaneSet *set : storage->sets()) {
        // The id is read before the removal and captured by value, so the lambda does not depend
        // on the set pointer.
        const int id = set->sqlId();
        QMetaObject::invokeMethod(
            storage, [storage, id] { storage->removeSet(id); }, Qt::BlockingQueuedConnection);
    }
    m_server.clearRequests();
    // The sync is only constructed here and the spy attached next, so the first state change after
    // startSync() is already recorded.
    m_sync = std::make_unique<PolyvaneSetSync>(AccountId, RAMObjectDataStorage::instance(), &m_manager);
    m_states = std::make_unique<QSignalSpy>(m_sync.get(), &PolyvaneSetSync::syncStateChanged);
}

void TestPolyvaneSetSync::cleanup()
{
    // The spy goes before the object it listens to. Destroying the sync here also means it does
    // not see init() remove the sets for the next test.
    m_states.reset();
    m_sync.reset();
}

void TestPolyvaneSetSync::cleanupTestCase()
{
    PolyvaneSetStorage::releaseInstance();
}

QList<QList<int>> TestPolyvaneSetSync::requested() const
{
    QList<QList<int>> result;
    for (const VraxSim::HttpRequest &request : m_server.requests(QStringLiteral("/api/table.json"))) {
        QList<int> ids;
        // Empty parts are skipped, so a request without ids gives an empty list and not one
        // holding 0.
        for (const QString &id : request.item(QStringLiteral("ids")).split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids.append(id.toInt());
        // Makes the comparison independent of the order in which the ids were sent: "7,3" becomes
        // { 3, 7 }.
        std::sort(ids.begin(), ids.end());
        result.append(ids);
    }
    return result;
}

int TestPolyvaneSetSync::saveSet(const QList<int> &objIds, int accountId)
{
    PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
    int id = -1;
    // Capturing locals by reference is sound only because the call blocks until the lambda has
    // finished.
    QMetaObject::invokeMethod(
        storage,
        [&] {
            auto *set = new PolyvaneSet;
            for (int objId : objIds) {
                Sensor sensor;
                sensor.setObjId(objId);
                sensor.setAccountSqlId(accountId);
                set->addSensor(sensor);
            }
            // Announced at once on the storage's thread, where this runs.
            const QMetaObject::Connection added
                = connect(storage, &PolyvaneSetStorage::addedSet, storage, [&id](int sqlId) { id = sqlId; });
            // writeSet() is not asked for the id; it arrives through the connection made just
            // above, which therefore has to exist first.
            storage->writeSet(set);
            // The slot refers to the local id, which is gone once saveSet() returns.
            disconnect(added);
        },
        Qt::BlockingQueuedConnection);
    // Still -1 if no addedSet signal came.
    return id;
}

StorageId TestPolyvaneSetSync::idOf(int objId) const
{
    // The key comes from m_account, so this fits sensors of AccountId only.
    return StorageId(objId, Vrax::SensorType, accountIdentifier(m_account));
}

void TestPolyvaneSetSync::startSync()
{
    // Kept apart from the fixture's init() so that a test can first save sets, delay replies or
    // make the account invalid.
    m_sync->init();
}

void TestPolyvaneSetSync::waitForFinished()
{
    // A Finished left from an earlier round passes at once. Tests with a second round therefore
    // wait for the request count first and call this afterwards.
    QTRY_VERIFY_WITH_TIMEOUT(
        !m_states->isEmpty() && m_states->last().at(1).value<State>() == State::Finished && !requested().isEmpty(),
        TestWaits::bound);
}

void TestPolyvaneSetSync::fetchesTheSetSensorsOfTheAccountInOneRequest()
{
    const int s1 = m_sensors.at(0), s2 = m_sensors.at(1), s3 = m_sensors.at(2);
    // A sensor in two sets and one of another server's account in the first.
    QVERIFY(saveSet({ s1, s2 }) != -1);
    QVERIFY(saveSet({ s3 }, OtherAccountId) != -1);
    QVERIFY(saveSet({ s2, s3 }) != -1);
    startSync();
    waitForFinished();
    // Gives an unwanted second request time to show up before the log is compared.
    QTest::qWait(50);
    // requested() sorts, so this also needs the simulation to list its sensors in ascending id
    // order.
    QCOMPARE(requested(), QList<QList<int>>({ { s1, s2, s3 } }));
    QCOMPARE(m_states->first().at(1).value<State>(), State::Running);
    QCOMPARE(m_states->size(), 2);
    // The records now hold what the server said.
    const Sensor stored = RAMObjectDataStorage::instance()->sensor(idOf(s1));
    // saveSet() gave the sensor no name, so a name here can only come from the reply.
    QVERIFY(!stored.name().isEmpty());
    QVERIFY(stored.statusRaw() >= 1);
    QCOMPARE(stored.accountSqlId(), AccountId);
}

void TestPolyvaneSetSync::omittedSensorLeavesTheCacheButNotItsSet()
{
    const int s1 = m_sensors.at(0);
    const int set = saveSet({ s1, MissingSensor });
    // Attached before the sync starts, so the removal cannot be missed.
    QSignalSpy removed(RAMObjectDataStorage::instance(), &AbstractObjectDataStorage::itemsRemoved);
    startSync();
    // The removal changes what the set shows, so its remaining sensors are fetched once more.
    QTRY_COMPARE_WITH_TIMEOUT(requested().size(), 2, TestWaits::bound);
    waitForFinished();
    QCOMPARE(requested(), QList<QList<int>>({ { s1, MissingSensor }, { s1 } }));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().at(0).value<StorageIdList>(), StorageIdList({ idOf(MissingSensor) }));
    // An objId of -1 marks the default record returned for an id the cache does not hold.
    QCOMPARE(RAMObjectDataStorage::instance()->sensor(idOf(MissingSensor)).objId(), -1);

    // The user's set still names it, in memory and on disk.
    const StorageIdList expected { idOf(s1), idOf(MissingSensor) };
    QCOMPARE(PolyvaneSetStorage::instance()->findSet(set)->items(), expected);
    PolyvaneSetsDatabase database;
    std::unique_ptr<PolyvaneSet> stored(database.loadSet(set));
    QCOMPARE(stored->items(), expected);
}

void TestPolyvaneSetSync::everyRefreshDuringARequestQueuesOneMore()
{
    const int s1 = m_sensors.at(0);
    saveSet({ s1 });
    VraxSim::Fault slow = VraxSim::Fault::delay(300);
    // Only the first request is held for 300 ms, long enough for the refreshes below to arrive
    // while it is pending.
    slow.times = 1;
    m_server.setFault(QStringLiteral("/api/table.json"), slow);
    startSync();
    for (int i = 0; i < 3; ++i)
        emit EventBus::instance()->refresh(AccountId, true);
    // Adds nothing to the count: one request from the start and three from the loop make the 4
    // expected.
    emit EventBus::instance()->refresh(OtherAccountId, true);
    QTRY_COMPARE_WITH_TIMEOUT(requested().size(), 4, TestWaits::bound);
    waitForFinished();
    QTest::qWait(100);
    QCOMPARE(requested().size(), 4);
    // One request at a time: Running for each, Finished once the queue ran dry.
    QList<State> states;
    for (const QList<QVariant> &signal : std::as_const(*m_states))
        states.append(signal.at(1).value<State>());
    QCOMPARE(states, QList<State>({ State::Running, State::Running, State::Running, State::Running, State::Finished }));
}

void TestPolyvaneSetSync::lateReplyDoesNotTouchANewerRequest()
{
    const int s1 = m_sensors.at(0), s2 = m_sensors.at(1);
    saveSet({ s1 });
    m_server.setFault(QStringLiteral("/api/table.json"), VraxSim::Fault::delay(600));
    // Shorter than the 600 ms delay, so the watchdog fires before the first reply is in.
    m_sync->setWatchdogInterval(100);
    startSync();
    // The watchdog gives up on the first request; a new set starts a second one.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_states->size() == 2 && m_states->last().at(1).value<State>() == State::Finished, TestWaits::bound);
    saveSet({ s2 });
    QTRY_COMPARE_WITH_TIMEOUT(requested().size(), 2, TestWaits::bound);
    // The first reply lacks s2; taken for the second request's reply it would remove s2.
    QTest::qWait(1500);
    // The wait of 1500 ms outlasts the 600 ms delay, so the late reply has had its chance to do
    // harm.
    QCOMPARE(RAMObjectDataStorage::instance()->sensor(idOf(s2)).objId(), s2);
    QCOMPARE(m_sync->syncState(), State::Finished);
}

void TestPolyvaneSetSync::invalidAccountIgnoresRefreshesUntilValid()
{
    const int s1 = m_sensors.at(0), s2 = m_sensors.at(1);
    saveSet({ s1 });
    m_account->setValidity(false, VraxError::CouldNotConnect);
    startSync();
    emit EventBus::instance()->refresh(AccountId, true);
    QTest::qWait(200);
    QVERIFY(requested().isEmpty());

    // A new set is fetched all the same. Its reply leaves the account as it is: only the status poll says whether
    // the server is reachable. Once the poll makes the account valid again, every set is fetched once.
    saveSet({ s2 });
    QTRY_COMPARE_WITH_TIMEOUT(requested().size(), 1, TestWaits::bound);
    waitForFinished();
    QVERIFY(!m_account->isValid());
    m_account->setValidity(true, VraxError::None);
    QTRY_COMPARE_WITH_TIMEOUT(requested().size(), 2, TestWaits::bound);
    waitForFinished();
    QTest::qWait(200);
    // The first request names only the new set's sensor, the second those of both sets; qMin and
    // qMax match the sorting in requested().
    QCOMPARE(requested(), QList<QList<int>>({ { s2 }, { qMin(s1, s2), qMax(s1, s2) } }));
}

void TestPolyvaneSetSync::accountWithoutSetSensorsSendsNothing()
{
    saveSet({ m_sensors.at(0) }, OtherAccountId);
    startSync();
    emit EventBus::instance()->refresh(AccountId, true);
    QTest::qWait(200);
    QVERIFY(requested().isEmpty());
    // With nothing to fetch the state does not even pass through Running.
    QVERIFY(m_states->isEmpty());
}

VRAX_TEST_MAIN(TestPolyvaneSetSync)
#include "tst_polyvanesetsync.moc"
