/*
 * Runs GenericSync against a simulated server and checks, for an action, the request that was
 * sent, the cached sensor afterwards and the event that comes back. A Requester emits a signal,
 * the sync sends the HTTP request, changes RAMObjectDataStorage once the server has accepted it,
 * and posts the outcome to the requester named through answerTo. The account is registered once,
 * and the server, the storage singleton and mostly the sync are shared by the test functions.
 * Tests therefore store their sensor afresh and start with no faults and no recorded requests.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/GenericSync.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

// The number after this one must stay without an account: withoutAccountEveryActionFails relies on
// it.
constexpr int AccountId = 9;

// Asks for actions through its signals, as views do, and records the outcomes it is sent.
class Requester : public QObject
{
    Q_OBJECT
public:
    // Event types in order of arrival. Tests compare the whole list, so a surplus outcome fails
    // them just as a missing one does.
    QList<int> events;

signals:
    void rename(const StorageId &id, const QString &name);
    void comment(const StorageId &id, const QString &comment);
    void remove(const StorageIdList &ids);
    void priority(const StorageId &id, int priority);
    void favorite(const StorageId &id);

protected:
    // Outcomes come as custom events, not as signals. Types from QEvent::User (1000) to 1009 are
    // recorded and consumed; the rest, such as Qt's own deferred deletion, goes on to QObject and
    // stays out of the list.
    bool event(QEvent *event) override
    {
        if (event->type() >= 1000 && event->type() <= 1009) {
            events.append(event->type());
            return true;
        }
        return QObject::event(event);
    }
};

} // namespace

class TestGenericSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void actions_data();
    void actions();
    void failedActionChangesNothing();
    void destroyedRequesterGetsNothing();
    void requesterGoneOnItsOwnThreadGetsNothing_data();
    void requesterGoneOnItsOwnThreadGetsNothing();
    void uncachedObjectIsNotSent();
    void withoutAccountEveryActionFails();

private:
    void connectRequester(Requester *requester);
    // A negative id stands for the shared sensor, m_sensorId.
    StorageId storeSensor(int objId = -1);

    SimulatedServer m_server;
    QNetworkAccessManager m_manager;
    // Declared after the server and the network manager, so it is destroyed before the manager
    // whose pointer it was given.
    std::unique_ptr<GenericSync> m_sync;
    int m_sensorId = -1;
    // The deletion removes its sensor from the server for good: it gets one of its own.
    int m_spareSensorId = -1;
};

// The account takes its url, user and passhash from the running server, so the server has to be
// started first.
void TestGenericSync::initTestCase()
{
    QVERIFY(m_server.start());
    auto *account = new Account;
    account->setSqlId(AccountId);
    account->setServer(m_server.url());
    account->setUsername(m_server.user());
    account->setPasshash(m_server.passhash());
    account->setServerGuid(QStringLiteral("{guid}"));
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    // The first sensor found becomes the shared one and the second the spare, then the walk stops.
    // With sensors 20 and 21 leading the data, m_sensorId is 20 and m_spareSensorId 21.
    m_server.simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.kind != VraxSim::NodeKind::Sensor)
                continue;
            if (m_sensorId < 0) {
                m_sensorId = node.id;
            } else {
                m_spareSensorId = node.id;
                break;
            }
        }
    });
    QVERIFY(m_sensorId > 0);
    m_sync = std::make_unique<GenericSync>(AccountId, RAMObjectDataStorage::instance(), &m_manager);
}

// A fault set on setpriority by one test must not answer the next, and the tests compare request
// counts with exact numbers.
void TestGenericSync::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

// The signals carry ids and values but no requester, so answerTo has to introduce it before the
// first action is emitted. Both objects live on the test's thread here, so an emitted signal runs
// the slot at once.
void TestGenericSync::connectRequester(Requester *requester)
{
    m_sync->answerTo(requester);
    connect(requester, &Requester::rename, m_sync.get(), &GenericSync::renameObject);
    connect(requester, &Requester::comment, m_sync.get(), &GenericSync::updateComment);
    connect(requester, &Requester::remove, m_sync.get(), &GenericSync::deleteObjects);
    connect(requester, &Requester::priority, m_sync.get(), &GenericSync::setPriority);
    connect(requester, &Requester::favorite, m_sync.get(), &GenericSync::toggleFavorite);
}

// Puts a sensor with known values into the cache, named "Ping" and with priority 3, and returns
// the id to address it by. failedActionChangesNothing counts on that 3.
StorageId TestGenericSync::storeSensor(int objId)
{
    if (objId < 0)
        objId = m_sensorId;
    Sensor sensor;
    sensor.setObjId(objId);
    sensor.setName(QStringLiteral("Ping"));
    sensor.setPriority(3);
    sensor.setAccountSqlId(AccountId);
    const AccountKey key = accountIdentifier(CentralInformationManager::instance()->account(AccountId));
    // The old entry goes first, so that nothing an earlier test changed, such as a comment or the
    // favorite mark, is carried into this one. The same key serves both calls, or they would
    // address different entries.
    RAMObjectDataStorage::instance()->deleteItem(StorageId(objId, Vrax::SensorType, key));
    return RAMObjectDataStorage::instance()->updateItem(sensor, key);
}

// Rename and comment share a path, so the path alone can't tell them apart: the event and the
// changed field do.
void TestGenericSync::actions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("event");
    QTest::newRow("rename") << "rename"
                            << "/editsettings" << int(GenericSync::RenameSucceeded);
    QTest::newRow("comment") << "comment"
                             << "/editsettings" << int(GenericSync::CommentSucceeded);
    QTest::newRow("priority") << "priority"
                              << "/api/setpriority.htm" << int(GenericSync::PrioritySucceeded);
    QTest::newRow("favorite") << "favorite"
                              << "/api/fave.htm" << int(GenericSync::FavoriteSucceeded);
    QTest::newRow("delete") << "delete"
                            << "/api/deleteobject.htm" << int(GenericSync::DeleteSucceeded);
}

void TestGenericSync::actions()
{
    QFETCH(QString, action);
    QFETCH(QString, path);
    QFETCH(int, event);
    const int objId = action == "delete" ? m_spareSensorId : m_sensorId;
    const StorageId id = storeSensor(objId);
    Requester requester;
    connectRequester(&requester);
    RAMObjectDataStorage *storage = RAMObjectDataStorage::instance();
    if (action == "rename")
        emit requester.rename(id, QStringLiteral("Renamed"));
    else if (action == "comment")
        emit requester.comment(id, QStringLiteral("Note"));
    else if (action == "priority")
        emit requester.priority(id, 5);
    else if (action == "favorite")
        emit requester.favorite(id);
    else
        emit requester.remove({ id });
    // The outcome is awaited before anything else is read, as the answer arrives through the event
    // loop. Once it is here, the request has been recorded and the storage changed.
    QTRY_COMPARE(requester.events, QList<int>({ event }));
    const QList<VraxSim::HttpRequest> sent = m_server.requests(path);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().item(QStringLiteral("id")), QString::number(objId));

    // Looking up a deleted sensor gives one with object id -1, which the last branch expects. The
    // favorite action is a toggle, so it yields true because storeSensor started from a fresh
    // sensor.
    const Sensor stored = storage->sensor(id);
    if (action == "rename")
        QCOMPARE(stored.name(), QStringLiteral("Renamed"));
    else if (action == "comment")
        QCOMPARE(stored.comments(), QStringLiteral("Note"));
    else if (action == "priority")
        QCOMPARE(stored.priority(), 5);
    else if (action == "favorite")
        QVERIFY(stored.favorite());
    else
        QCOMPARE(stored.objId(), -1);
}

// With status 500 the requester hears of the failure and the cache keeps priority 3 instead of the
// requested 1.
void TestGenericSync::failedActionChangesNothing()
{
    const StorageId id = storeSensor();
    m_server.setFault(QStringLiteral("/api/setpriority.htm"), VraxSim::Fault::httpStatus(500));
    Requester requester;
    connectRequester(&requester);
    emit requester.priority(id, 1);
    QTRY_COMPARE(requester.events, QList<int>({ GenericSync::PriorityFailed }));
    QCOMPARE(RAMObjectDataStorage::instance()->sensor(id).priority(), 3);
}

void TestGenericSync::destroyedRequesterGetsNothing()
{
    const StorageId id = storeSensor();
    // The delay keeps the answer outstanding until after the requester has been deleted.
    m_server.setFault(QStringLiteral("/api/setpriority.htm"), VraxSim::Fault::delay(300));
    auto *requester = new Requester;
    connectRequester(requester);
    emit requester->priority(id, 4);
    delete requester;
    // The change still reaches the storage; nothing is posted to the dead requester (a crash would end the test).
    QTRY_COMPARE(RAMObjectDataStorage::instance()->sensor(id).priority(), 4);
    // Leaves the event loop time to deliver an outcome posted just after the storage changed.
    QTest::qWait(50);
}

// The two rows pick the moment of destruction: while the ask still waits in the sync thread's
// queue, or once the server has received the request.
void TestGenericSync::requesterGoneOnItsOwnThreadGetsNothing_data()
{
    QTest::addColumn<bool>("beforeTheSyncReads");
    QTest::newRow("gone before the sync reads the ask") << true;
    QTest::newRow("gone while the answer comes") << false;
}

// As the client runs it: the sync on a thread of its own, each requester destroyed on the test's thread while the
// sync works on its ask. The sync must never follow the requester's pointer (the sanitizer build reports a read of
// freed memory), and one that stays still hears of its own asks, and only of those.
void TestGenericSync::requesterGoneOnItsOwnThreadGetsNothing()
{
    QFETCH(bool, beforeTheSyncReads);
    constexpr int rounds = 5;
    const StorageId id = storeSensor();
    QThread thread;
    // The manager has to work on the thread of the sync that uses it, so both are moved before the
    // thread starts. Neither has a parent, as moveToThread demands.
    auto *manager = new QNetworkAccessManager;
    auto *sync = new GenericSync(AccountId, RAMObjectDataStorage::instance(), manager);
    manager->moveToThread(&thread);
    sync->moveToThread(&thread);
    thread.start();
    // Held by the sync's thread while it waits on them, so they outlive every round.
    QSemaphore held;
    QSemaphore release;
    // Runs on an early return from a failed check too. The permits free the sync's thread if it is
    // still parked in acquire, since it could not leave its event loop otherwise. The objects are
    // deleted after wait, when their thread no longer runs.
    const auto stop = qScopeGuard([&thread, sync, manager, &release] {
        release.release(rounds);
        thread.quit();
        thread.wait();
        delete sync;
        delete manager;
    });
    Requester staying;
    sync->answerTo(&staying);
    connect(&staying, &Requester::favorite, sync, &GenericSync::toggleFavorite);
    for (int round = 0; round < rounds; ++round) {
        auto *gone = new Requester;
        sync->answerTo(gone);
        connect(gone, &Requester::priority, sync, &GenericSync::setPriority);
        if (beforeTheSyncReads) {
            // Parks the sync's thread inside a queued call. The priority signal emitted next
            // queues up behind it, so the requester is certainly deleted before the sync gets to
            // read the ask.
            QMetaObject::invokeMethod(sync, [&held, &release] {
                held.release();
                release.acquire();
            });
            QVERIFY(held.tryAcquire(1, 5000));
        }
        // Rounds 0 to 4 ask for priorities 1 to 5. Each differs from the one before, so the wait
        // on the storage can't be met by the previous round's value.
        emit gone->priority(id, 1 + round);
        if (!beforeTheSyncReads)
            QTRY_COMPARE(m_server.requests(QStringLiteral("/api/setpriority.htm")).size(), round + 1);
        delete gone;
        if (beforeTheSyncReads)
            release.release();
        // Sent right after the other requester is destroyed, so an outcome that went to the wrong
        // receiver would show up in this one's list.
        emit staying.favorite(id);
        // The change still reaches the storage. One round at a time: two changes on their way at once may be answered
        // in either order.
        QTRY_COMPARE(RAMObjectDataStorage::instance()->sensor(id).priority(), 1 + round);
    }
    // Five rounds must give five FavoriteSucceeded and no priority outcome, as those belonged to
    // the destroyed requesters.
    QTRY_COMPARE(staying.events, QList<int>(rounds, GenericSync::FavoriteSucceeded));
    QTest::qWait(50);
    QCOMPARE(staying.events.size(), rounds);
}

void TestGenericSync::uncachedObjectIsNotSent()
{
    Requester requester;
    connectRequester(&requester);
    const AccountKey key = accountIdentifier(CentralInformationManager::instance()->account(AccountId));
    const StorageId uncached(m_sensorId + 100000, Vrax::SensorType, key);
    emit requester.rename(uncached, QStringLiteral("x"));
    // One id of the list is cached and the other is not. The deletion fails as a whole: one
    // DeleteFailed comes back and not even the cached sensor is sent to the server.
    emit requester.remove({ storeSensor(), uncached });
    QTRY_COMPARE(requester.events, QList<int>({ GenericSync::RenameFailed, GenericSync::DeleteFailed }));
    QVERIFY(m_server.requests().isEmpty());
}

// The sensor is cached under the registered account, so the account of the sync, number 10, is the
// one thing missing. Both actions fail without a request.
void TestGenericSync::withoutAccountEveryActionFails()
{
    const StorageId id = storeSensor();
    GenericSync orphan(AccountId + 1, RAMObjectDataStorage::instance(), &m_manager);
    Requester requester;
    orphan.answerTo(&requester);
    connect(&requester, &Requester::rename, &orphan, &GenericSync::renameObject);
    connect(&requester, &Requester::favorite, &orphan, &GenericSync::toggleFavorite);
    emit requester.rename(id, QStringLiteral("x"));
    emit requester.favorite(id);
    QTRY_COMPARE(requester.events, QList<int>({ GenericSync::RenameFailed, GenericSync::FavoriteFailed }));
    QVERIFY(m_server.requests().isEmpty());
}

VRAX_TEST_MAIN(TestGenericSync)
#include "tst_genericsync.moc"
