#include "desktop/api/GetChannelsRequest.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/SensorChannelListStorage.h"
#include "desktop/model/SensorChannelListSync.h"
#include "desktop/storage/Account.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"
#include "support/TestWaits.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

constexpr int AccountId = 11;
constexpr int MissingSensor = 987654;

} // namespace

class TestSensorChannelListSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void passFillsEveryEntryOfTheAccount();
    void addedEntryIsFilledAtOnce();
    void entryAddedWhileInitListsIsAskedForOnce();
    void refreshWithoutEntriesFinishesAtOnce();
    void refusedAccountDropsEveryEvent();
    void keyLeavesTheRefreshesWithItsLastHolder();
    void secondPollQueuesItsPassBehindTheFirst_data();
    void secondPollQueuesItsPassBehindTheFirst();
    void pollAsksAgainOnlyWhatWasSentBeforeIt_data();
    void pollAsksAgainOnlyWhatWasSentBeforeIt();
    void channelsOfAReplyNeverTakenAreFreed();

private:
    // "sensor:<id>" and "channels:<id>" for each request the server received, in order.
    QStringList log() const;
    void waitForFinished();
    // Removes the entry's last holder: true when a refresh then asks the server nothing.
    bool lastHolderLeavesTheRefreshes(const SensorChannelListId &id);

    SimulatedServer m_server;
    Account *m_account = nullptr;
    int m_sensor = -1;
    QNetworkAccessManager m_manager;
    std::unique_ptr<SensorChannelListStorage> m_storage;
    std::unique_ptr<SensorChannelListSync> m_sync;
};

void TestSensorChannelListSync::initTestCase()
{
    qRegisterMetaType<SensorChannelListId>();
    qRegisterMetaType<SensorChannelListSync::SyncState>();
    QVERIFY(m_server.start());
    m_account = RequestFixture::registeredAccount(m_server, AccountId, QString(), QStringLiteral("{channels}"));
    m_server.simulation().withState([&](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.kind == VraxSim::NodeKind::Sensor && node.alive) {
                m_sensor = node.id;
                return;
            }
        }
    });
    QVERIFY(m_sensor > 0);
}

void TestSensorChannelListSync::init()
{
    m_account->setValidity(true, VraxError::None);
    // No poll applied: every refresh asks again, as the tests that emit refreshes of their own expect.
    m_account->setAppliedStatusPoll(0);
    m_server.clearFaults();
    m_server.clearRequests();
    m_storage = std::make_unique<SensorChannelListStorage>();
    m_sync = std::make_unique<SensorChannelListSync>(AccountId, m_storage.get(), &m_manager);
}

void TestSensorChannelListSync::cleanup()
{
    m_sync.reset();
    m_storage.reset();
}

QStringList TestSensorChannelListSync::log() const
{
    QStringList result;
    for (const VraxSim::HttpRequest &request : m_server.requests(QStringLiteral("/api/table.json"))) {
        const QString content = request.item(QStringLiteral("content"));
        if (content == QLatin1String("multiobj"))
            result.append(QStringLiteral("sensor:") + request.item(QStringLiteral("ids")));
        else
            result.append(content + ':' + request.item(QStringLiteral("id")));
    }
    return result;
}

void TestSensorChannelListSync::waitForFinished()
{
    QSignalSpy state(m_sync.get(), &SensorChannelListSync::syncStateChanged);
    QTRY_VERIFY_WITH_TIMEOUT(!state.isEmpty()
            && state.last().at(1).value<SensorChannelListSync::SyncState>()
                == SensorChannelListSync::SyncState::Finished,
        TestWaits::bound);
}

bool TestSensorChannelListSync::lastHolderLeavesTheRefreshes(const SensorChannelListId &id)
{
    m_storage->removeItem(id);
    QCoreApplication::processEvents();
    m_server.clearRequests();
    emit EventBus::instance()->refresh(AccountId, true);
    QTest::qWait(500);
    return log().isEmpty();
}

void TestSensorChannelListSync::passFillsEveryEntryOfTheAccount()
{
    const SensorChannelListId all { AccountId, m_sensor, {} };
    const SensorChannelListId missing { AccountId, MissingSensor, {} };
    const SensorChannelListId otherAccount { AccountId + 1, m_sensor, {} };
    for (const SensorChannelListId &id : { all, missing, otherAccount })
        m_storage->addItem(id);
    QSignalSpy sensorUpdates(m_storage.get(), &SensorChannelListStorage::itemSensorUpdated);
    m_sync->init();
    waitForFinished();

    const QString sensor = QString::number(m_sensor);
    // Sensor first, then its channels; a sensor the server does not have gets no channel request; the entry of
    // another account is not this sync's.
    QCOMPARE(
        log(), QStringList({ "sensor:" + sensor, "channels:" + sensor, "sensor:" + QString::number(MissingSensor) }));
    const SensorChannelListEntry filled = m_storage->item(all);
    QVERIFY(filled.sensor());
    QCOMPARE(filled.sensor()->objId(), m_sensor);
    QVERIFY(filled.sensor()->statusRaw() >= 1);
    QVERIFY(!filled.channels().isEmpty());
    const SensorChannelListEntry gone = m_storage->item(missing);
    QCOMPARE(gone.sensor()->statusRaw(), 0);
    QCOMPARE(gone.sensor()->objId(), MissingSensor);
    QVERIFY(!m_storage->item(otherAccount).sensor());
    QCOMPARE(sensorUpdates.size(), 2);

    // A refresh runs the same pass again.
    m_server.clearRequests();
    emit EventBus::instance()->refresh(AccountId, true);
    waitForFinished();
    QCOMPARE(log().size(), 3);
}

void TestSensorChannelListSync::addedEntryIsFilledAtOnce()
{
    const SensorChannelListId all { AccountId, m_sensor, {} };
    m_storage->addItem(all);
    m_sync->init();
    waitForFinished();
    const QList<QSharedPointer<const Channel>> channels = m_storage->item(all).channels();
    QVERIFY(channels.size() >= 2);

    // A widget picks two of the channels, listed in the other order.
    const QList<int> chosen { channels.at(1)->id(), channels.at(0)->id() };
    const SensorChannelListId some { AccountId, m_sensor, chosen };
    m_server.clearRequests();
    QSignalSpy channelUpdates(m_storage.get(), &SensorChannelListStorage::itemChannelsUpdated);
    m_storage->addItem(some);
    QTRY_COMPARE(channelUpdates.size(), 1);
    QCOMPARE(log().size(), 2);
    QList<int> stored;
    for (const auto &channel : m_storage->item(some).channels())
        stored.append(channel->id());
    QCOMPARE(stored, QList<int>({ channels.at(0)->id(), channels.at(1)->id() }));
}

void TestSensorChannelListSync::entryAddedWhileInitListsIsAskedForOnce()
{
    // A tile's entry added on the GUI thread while the sync's init runs on its own: init lists it, and the storage's
    // queued signal for it comes after.
    const SensorChannelListId tile { AccountId, m_sensor, {} };
    m_storage->addItem(tile);
    m_sync->init();
    emit m_storage->itemAdded(tile);
    waitForFinished();
    const QString sensor = QString::number(m_sensor);
    QCOMPARE(log(), QStringList({ "sensor:" + sensor, "channels:" + sensor }));

    // Its one holder gone, refreshes ask nothing more for it.
    QVERIFY(lastHolderLeavesTheRefreshes(tile));
}

void TestSensorChannelListSync::keyLeavesTheRefreshesWithItsLastHolder()
{
    // Two tiles of one sensor.
    const SensorChannelListId tile { AccountId, m_sensor, {} };
    m_storage->addItem(tile);
    m_storage->addItem(tile);
    m_sync->init();
    waitForFinished();

    // One tile deleted: the other still shows the sensor, so a refresh fetches it.
    m_storage->removeItem(tile);
    m_server.clearRequests();
    emit EventBus::instance()->refresh(AccountId, true);
    waitForFinished();
    QCOMPARE(log().size(), 2);

    // The last one deleted: refreshes ask the server nothing more for it.
    QVERIFY(lastHolderLeavesTheRefreshes(tile));
}

void TestSensorChannelListSync::secondPollQueuesItsPassBehindTheFirst_data()
{
    QTest::addColumn<bool>("channelsSent");
    QTest::addColumn<QStringList>("expected");
    const QString sensor = QStringLiteral("sensor:%1").arg(m_sensor);
    const QString channels = QStringLiteral("channels:%1").arg(m_sensor);
    QTest::newRow("while the first poll's sensor is on its way") << false << QStringList({ sensor, channels, sensor });
    QTest::newRow("while the first poll's channels are on their way")
        << true << QStringList({ sensor, channels, sensor, channels });
}

// Two status polls in a row, as the window's poll at its opening and the minute's poll may come: the second poll's
// refresh comes while the first one's pass is still going. The second pass waits behind the whole first one and asks
// again for what the first one had sent; the first pass's channels still waiting go out after the second poll was
// sent and serve it too, where a second request of them would reach the server after the second poll's answer.
void TestSensorChannelListSync::secondPollQueuesItsPassBehindTheFirst()
{
    QFETCH(bool, channelsSent);
    QFETCH(QStringList, expected);
    const SensorChannelListId tile { AccountId, m_sensor, {} };
    m_storage->addItem(tile);
    m_sync->init();
    waitForFinished();

    m_server.clearRequests();
    QSignalSpy state(m_sync.get(), &SensorChannelListSync::syncStateChanged);
    emit EventBus::instance()->refresh(AccountId, true);
    // The refresh reaches the sync before any reply can: its sensor request is on its way.
    QCoreApplication::sendPostedEvents(m_sync.get(), QEvent::MetaCall);
    QCOMPARE(state.size(), 1);
    if (channelsSent)
        QTRY_VERIFY_WITH_TIMEOUT(log().size() == 2, TestWaits::bound);
    emit EventBus::instance()->refresh(AccountId, true);
    QCoreApplication::sendPostedEvents(m_sync.get(), QEvent::MetaCall);
    QTRY_VERIFY_WITH_TIMEOUT(
        state.last().at(1).value<SensorChannelListSync::SyncState>() == SensorChannelListSync::SyncState::Finished,
        TestWaits::bound);
    QCOMPARE(log(), expected);
    QVERIFY(!m_storage->item(tile).channels().isEmpty());
}

void TestSensorChannelListSync::pollAsksAgainOnlyWhatWasSentBeforeIt_data()
{
    QTest::addColumn<int>("pollSent");
    QTest::addColumn<bool>("refreshAfterPass");
    QTest::addColumn<QStringList>("expected");
    const QString sensor = QStringLiteral("sensor:%1").arg(m_sensor);
    const QString channels = QStringLiteral("channels:%1").arg(m_sensor);
    // pollSent: 0 before the entry's first pass, 1 while its sensor is on its way, 2 after the pass.
    QTest::newRow("poll sent before the pass, refresh while the sensor is on its way")
        << 0 << false << QStringList({ sensor, channels });
    QTest::newRow("poll sent before the pass, refresh after it") << 0 << true << QStringList({ sensor, channels });
    QTest::newRow("poll sent while the sensor is on its way")
        << 1 << false << QStringList({ sensor, channels, sensor });
    QTest::newRow("poll sent while the sensor is on its way, refresh after the pass")
        << 1 << true << QStringList({ sensor, channels, sensor });
    QTest::newRow("poll sent after the pass") << 2 << true << QStringList({ sensor, channels, sensor, channels });
}

// A poll's refresh asks again for what was sent before the poll was sent, and only for that: on a busy machine the
// window's first poll lands anywhere in the pass of a tile just added.
void TestSensorChannelListSync::pollAsksAgainOnlyWhatWasSentBeforeIt()
{
    QFETCH(int, pollSent);
    QFETCH(bool, refreshAfterPass);
    QFETCH(QStringList, expected);
    const SensorChannelListId tile { AccountId, m_sensor, {} };
    m_storage->addItem(tile);
    if (pollSent == 0)
        m_account->countStatusPoll();
    m_sync->init();
    if (pollSent == 1)
        m_account->countStatusPoll();
    if (refreshAfterPass)
        waitForFinished();
    if (pollSent == 2)
        m_account->countStatusPoll();

    QSignalSpy state(m_sync.get(), &SensorChannelListSync::syncStateChanged);
    m_account->setAppliedStatusPoll(m_account->statusPolls());
    emit EventBus::instance()->refresh(AccountId, true);
    // Before any reply of the pass, when it still runs.
    QCoreApplication::sendPostedEvents(m_sync.get(), QEvent::MetaCall);
    QTRY_VERIFY_WITH_TIMEOUT(!state.isEmpty()
            && state.last().at(1).value<SensorChannelListSync::SyncState>()
                == SensorChannelListSync::SyncState::Finished,
        TestWaits::bound);
    QCOMPARE(log(), expected);
    const SensorChannelListEntry filled = m_storage->item(tile);
    QVERIFY(filled.sensor());
    QVERIFY(filled.sensor()->statusRaw() >= 1);
    QVERIFY(!filled.channels().isEmpty());
}

void TestSensorChannelListSync::refreshWithoutEntriesFinishesAtOnce()
{
    QSignalSpy state(m_sync.get(), &SensorChannelListSync::syncStateChanged);
    m_sync->init();
    QCOMPARE(state.size(), 1);
    QCOMPARE(state.first().at(1).value<SensorChannelListSync::SyncState>(), SensorChannelListSync::SyncState::Finished);
    QVERIFY(m_server.requests().isEmpty());
}

void TestSensorChannelListSync::refusedAccountDropsEveryEvent()
{
    m_storage->addItem({ AccountId, m_sensor, {} });
    m_storage->addItem({ AccountId, MissingSensor, {} });
    m_account->setValidity(false, VraxError::Unknown);
    QSignalSpy state(m_sync.get(), &SensorChannelListSync::syncStateChanged);
    m_sync->init();
    // Not a connection failure: the events are queued and each one is dropped without a request.
    QCOMPARE(state.size(), 1);
    QCOMPARE(state.first().at(1).value<SensorChannelListSync::SyncState>(), SensorChannelListSync::SyncState::Finished);
    QTest::qWait(100);
    QVERIFY(m_server.requests().isEmpty());
}

// A thread that ends deletes the calls still queued to its objects without running them. The channel records of a
// reply whose call went that way go with it: the sanitizer's leak check finds them otherwise, and nothing of them
// reaches the entry.
void TestSensorChannelListSync::channelsOfAReplyNeverTakenAreFreed()
{
    const SensorChannelListId all { AccountId, m_sensor, {} };
    m_storage->addItem(all);
    // Time to find the channel request before its reply comes.
    m_server.setFault(QStringLiteral("/api/table.json"), VraxSim::Fault::delay(300));
    m_sync->init();
    GetChannelsRequest *request = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((request = m_sync->findChild<GetChannelsRequest *>()) != nullptr, TestWaits::bound);
    QSignalSpy handed(request, &GetChannelsRequest::channelsReceived);
    // After the sync's own connection: its call for the records is queued by then, and goes as at a thread's end.
    connect(request, &GetChannelsRequest::channelsReceived, this,
        [this] { QCoreApplication::removePostedEvents(m_sync.get(), QEvent::MetaCall); });
    QVERIFY(handed.wait(TestWaits::bound));
    QVERIFY(!handed.first().at(0).value<ChannelList>().isEmpty());
    QCoreApplication::processEvents();
    QVERIFY(m_storage->item(all).channels().isEmpty());
}

VRAX_TEST_MAIN(TestSensorChannelListSync)
#include "tst_sensorchannellistsync.moc"
