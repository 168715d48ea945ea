#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dashboard/AddDialogChannelTableModel.h"
#include "desktop/dashboard/AddDialogSensorTableModel.h"
#include "desktop/dashboard/ChannelTabElements.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/dashboard/SensorChannelWidgetData.h"
#include "desktop/dashboard/SensorChannelWidgetTabElements.h"
#include "desktop/model/Searcher.h"
#include "desktop/model/SensorChannelListStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "support/RequestFixture.h"
#include "support/SensorRecord.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int AccountId = 31;
constexpr int OtherAccountId = 32;
// The local probe's health sensors of the simulated server.
constexpr int ProbeHealth = 1001;
constexpr int CoreHealth = 1002;
constexpr int CheckedRole = Qt::UserRole + 15;

Sensor sensorOf(int objId, int accountSqlId = AccountId)
{
    return sensorRecord(objId, accountSqlId);
}

QStringList column(const QAbstractItemModel *model, int column, int role = Qt::DisplayRole)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values.append(model->data(model->index(row, column), role).toString());
    return values;
}

} // namespace

class TestChannelTabElements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void chosenSensorBringsItsChannelsToTheTile();
    void anotherChoiceLetsThePreviousKeyGoFirst();
    void aKeyAnotherHolderHoldsStays();
    void aLateAnnouncementKeepsTheCheckedChannels();
    void editingATileChecksItsChannelsAgain();
    void tileWithoutSensorRecordChoosesNothing();
    void sensorOfARemovedAccountRegistersNothing();
    void aChangeOfTheAccountsClearsTheFoundSensors();

private:
    // Puts the sensor into the search results and chooses it.
    void choose(const Sensor &sensor);
    // The keys the storage holds for the sensor.
    int keysOf(int sensorObjId) const;
    // Sensor and channel requests the server received for the sensor.
    int requestsFor(int sensorObjId) const;

    SimulatedServer m_server;
    SensorChannelListStorage *m_storage = nullptr;
    SensorChannelWidgetTabElements *m_sensors = nullptr;
    ChannelTabElements *m_channels = nullptr;
    AddDialogSensorTableModel *m_sensorTable = nullptr;
};

void TestChannelTabElements::initTestCase()
{
    qRegisterMetaType<SensorChannelListId>();
    QVERIFY(m_server.start());
    RequestFixture::registeredAccount(m_server, AccountId, QString(), QStringLiteral("guid-channels"));
    m_storage = SensorChannelListStorage::instance();
    SyncRegistry::sensorChannelListSync(AccountId);
}

void TestChannelTabElements::init()
{
    m_sensors = static_cast<SensorChannelWidgetTabElements *>(SensorChannelWidgetTabElements::instance());
    m_channels = static_cast<ChannelTabElements *>(ChannelTabElements::instance(nullptr, nullptr));
    m_sensorTable = m_sensors->sensorTableModel();
}

void TestChannelTabElements::cleanup()
{
    // As the dialog's engine goes: the page lets its key go.
    delete m_channels;
    delete m_sensors;
    QVERIFY(m_storage->ids().isEmpty());
}

void TestChannelTabElements::choose(const Sensor &sensor)
{
    m_sensorTable->appendSensor(sensor);
    const int row = m_sensorTable->rowCount() - 1;
    QVERIFY(m_sensorTable->setData(m_sensorTable->index(row, 0), true, CheckedRole));
}

int TestChannelTabElements::keysOf(int sensorObjId) const
{
    int keys = 0;
    for (const SensorChannelListId &id : m_storage->ids())
        keys += id.sensorObjId == sensorObjId;
    return keys;
}

int TestChannelTabElements::requestsFor(int sensorObjId) const
{
    int count = 0;
    for (const VraxSim::HttpRequest &request : m_server.requests(QStringLiteral("/api/table.json"))) {
        const QString id = request.item(QStringLiteral("id")) + request.item(QStringLiteral("ids"));
        count += id == QString::number(sensorObjId);
    }
    return count;
}

void TestChannelTabElements::chosenSensorBringsItsChannelsToTheTile()
{
    choose(sensorOf(CoreHealth));
    QAbstractItemModel *channels = m_channels->channelModel();
    QTRY_VERIFY_WITH_TIMEOUT(channels->rowCount() >= 3, TestWaits::bound);
    QCOMPARE(m_channels->selectedSensorAccountSqlId().toInt(), AccountId);
    QCOMPARE(m_channels->selectedSensorId().toInt(), CoreHealth);
    QVERIFY(column(channels, 0).contains(QStringLiteral("CPU Load")));

    // Two channels, the second row first in the table's order.
    QVERIFY(channels->setData(channels->index(1, 0), true, CheckedRole));
    QVERIFY(channels->setData(channels->index(0, 0), true, CheckedRole));
    const QVariantList chosen = m_channels->channelIds();
    QCOMPARE(chosen.size(), 2);
    const QStringList names = column(channels, 0).mid(0, 2);

    DashboardWidgetStorage tiles;
    tiles.addSensorChannelWidget(QStringLiteral("Core"), m_channels->selectedSensorAccountSqlId().toInt(),
        m_channels->selectedSensorId().toInt(), chosen);
    // The dialog closes: its key goes, the tile's stays.
    m_channels->clearChannelData();
    QCOMPARE(keysOf(CoreHealth), 1);
    QAbstractItemModel *tileRows = tiles.widgetData(0).dynamicCast<SensorChannelWidgetData>()->sensorChannelListModel();
    QCOMPARE(tileRows->rowCount(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!column(tileRows, 0).contains(QString()), TestWaits::bound);
    QStringList shown = column(tileRows, 0);
    shown.sort();
    QStringList expected = names;
    expected.sort();
    QCOMPARE(shown, expected);
    QVERIFY(!column(tileRows, 0, Qt::UserRole + 5).contains(QString()));

    // A refresh fetches the tile's sensor; once the tile is removed, refreshes ask nothing more for it.
    m_server.clearRequests();
    emit EventBus::instance()->refresh(AccountId, true);
    QTRY_VERIFY_WITH_TIMEOUT(requestsFor(CoreHealth) >= 2, TestWaits::bound);
    tiles.removeWidget(0);
    QCOMPARE(keysOf(CoreHealth), 0);
    // The first refresh may ask for more than the two requests waited for: the log is cleared once they all came.
    m_server.waitForQuietLog();
    m_server.clearRequests();
    emit EventBus::instance()->refresh(AccountId, true);
    QTest::qWait(1000);
    QCOMPARE(requestsFor(CoreHealth), 0);
}

void TestChannelTabElements::anotherChoiceLetsThePreviousKeyGoFirst()
{
    QStringList order;
    auto record = [&order](const QString &what) {
        return [&order, what](const SensorChannelListId &id) { order.append(what + QString::number(id.sensorObjId)); };
    };
    choose(sensorOf(CoreHealth));
    const auto added = connect(m_storage, &SensorChannelListStorage::itemAdded, this, record("added "));
    const auto removed = connect(m_storage, &SensorChannelListStorage::itemRemoved, this, record("removed "));
    choose(sensorOf(ProbeHealth));
    disconnect(added);
    disconnect(removed);
    QCOMPARE(order, QStringList({ "removed 1002", "added 1001" }));
    QCOMPARE(m_channels->selectedSensorId().toInt(), ProbeHealth);
    QTRY_VERIFY_WITH_TIMEOUT(m_channels->channelModel()->rowCount() > 0, TestWaits::bound);
    // A new search empties both tables and lets the key go.
    m_channels->clearChannelData();
    m_channels->clearSensorTableModel();
    QCOMPARE(m_channels->channelModel()->rowCount(), 0);
    QCOMPARE(keysOf(ProbeHealth), 0);
}

void TestChannelTabElements::aKeyAnotherHolderHoldsStays()
{
    // Another holder of the very key the page registers, already filled.
    const SensorChannelListId shared { AccountId, CoreHealth, {} };
    QSignalSpy filled(m_storage, &SensorChannelListStorage::itemChannelsUpdated);
    m_storage->addItem(shared);
    QTRY_VERIFY_WITH_TIMEOUT(!m_storage->item(shared).channels().isEmpty(), TestWaits::bound);
    choose(sensorOf(CoreHealth));
    // Shown at once: no new announcement comes for a key that is filled already.
    QVERIFY(m_channels->channelModel()->rowCount() > 0);
    // Clearing the page more than once (a search, the dialog closing) lets go of its own registration only.
    m_channels->clearChannelData();
    m_channels->clearChannelData();
    m_channels->clearSensorTableModel();
    QCOMPARE(keysOf(CoreHealth), 1);
    QVERIFY(m_storage->item(shared).isValid());
    m_storage->removeItem(shared);
    QCOMPARE(keysOf(CoreHealth), 0);
}

void TestChannelTabElements::aLateAnnouncementKeepsTheCheckedChannels()
{
    choose(sensorOf(CoreHealth));
    auto *channels = static_cast<QSortFilterProxyModel *>(m_channels->channelModel());
    QTRY_VERIFY_WITH_TIMEOUT(channels->rowCount() >= 3, TestWaits::bound);
    QVERIFY(channels->setData(channels->index(0, 0), true, CheckedRole));
    QVERIFY(channels->setData(channels->index(2, 0), true, CheckedRole));
    const QVariantList chosen = m_channels->channelIds();
    QCOMPARE(chosen.size(), 2);
    // The sync announces from its thread: a second announcement queued before the page stopped listening still
    // arrives, as this queued call of the page's slot.
    const SensorChannelListId key { AccountId, CoreHealth, {} };
    QVERIFY(QMetaObject::invokeMethod(
        m_channels, "channelsUpdated", Qt::QueuedConnection, Q_ARG(SensorChannelListId, key)));
    auto *table = qobject_cast<AddDialogChannelTableModel *>(channels->sourceModel());
    QSignalSpy reset(table, &QAbstractItemModel::modelReset);
    QTRY_COMPARE(reset.size(), 1);
    QCOMPARE(m_channels->channelIds(), chosen);
    QVERIFY(table->channelSelected());
    m_channels->clearSensorTableModel();
}

void TestChannelTabElements::editingATileChecksItsChannelsAgain()
{
    // A tile showing two channels, filled by the account's sync.
    DashboardWidgetStorage tiles;
    choose(sensorOf(CoreHealth));
    QTRY_VERIFY_WITH_TIMEOUT(m_channels->channelModel()->rowCount() >= 3, TestWaits::bound);
    QAbstractItemModel *channels = m_channels->channelModel();
    const int first = channels->data(channels->index(0, 1)).toInt();
    const int third = channels->data(channels->index(2, 1)).toInt();
    m_channels->clearChannelData();
    tiles.addSensorChannelWidget(QStringLiteral("Core"), AccountId, CoreHealth, QVariantList { first, third });
    const SensorChannelListId tileKey { AccountId, CoreHealth, { first, third } };
    QTRY_VERIFY_WITH_TIMEOUT(m_storage->item(tileKey).sensor(), TestWaits::bound);

    // Opened for editing with the tile's ids as QML hands them over: variants, here one of them a text.
    m_channels->reloadSelectedSensorChannels(AccountId, CoreHealth, QVariantList { QString::number(third), first });
    QCOMPARE(m_sensorTable->rowCount(), 1);
    QVERIFY(m_sensorTable->sensorSelected());
    QCOMPARE(m_channels->selectedSensorId().toInt(), CoreHealth);
    QTRY_VERIFY_WITH_TIMEOUT(!m_channels->channelIds().isEmpty(), TestWaits::bound);
    QCOMPARE(m_channels->channelIds(), QVariantList({ first, third }));
    m_channels->clearSensorTableModel();
    tiles.removeWidget(0);
}

void TestChannelTabElements::tileWithoutSensorRecordChoosesNothing()
{
    m_channels->reloadSelectedSensorChannels(AccountId, 987654, QVariantList { 1, 2 });
    QCOMPARE(m_sensorTable->rowCount(), 0);
    QVERIFY(!m_sensorTable->sensorSelected());
    QCOMPARE(keysOf(987654), 0);
}

void TestChannelTabElements::sensorOfARemovedAccountRegistersNothing()
{
    auto *other = new Account;
    other->setSqlId(OtherAccountId);
    other->setServerGuid(QStringLiteral("guid-other"));
    CentralInformationManager::instance()->addOrUpdateAccount(other);
    m_sensorTable->appendSensor(sensorOf(CoreHealth, OtherAccountId));
    CentralInformationManager::instance()->removeAccount(OtherAccountId);
    QSignalSpy added(m_storage, &SensorChannelListStorage::itemAdded);
    QVERIFY(m_sensorTable->setData(m_sensorTable->index(0, 0), true, CheckedRole));
    QCOMPARE(added.size(), 0);
    QCOMPARE(m_channels->channelModel()->rowCount(), 0);
    QVERIFY(m_storage->ids().isEmpty());
}

void TestChannelTabElements::aChangeOfTheAccountsClearsTheFoundSensors()
{
    auto *searcher = qobject_cast<Search::Searcher *>(m_sensors->searcher());
    searcher->setQueryText(QStringLiteral("Health"));
    searcher->startSearch(50000);
    QTRY_VERIFY_WITH_TIMEOUT(!searcher->running(), TestWaits::bound);
    QVERIFY(m_sensorTable->rowCount() > 0);
    choose(sensorOf(CoreHealth));
    // The new account reaches the search only through the queued notice, which empties the results.
    auto *added = new Account;
    added->setSqlId(OtherAccountId);
    CentralInformationManager::instance()->addOrUpdateAccount(added);
    QVERIFY(m_sensorTable->rowCount() > 0);
    QTRY_COMPARE(m_sensorTable->rowCount(), 0);
    QVERIFY(!m_sensorTable->sensorSelected());
    QCOMPARE(keysOf(CoreHealth), 0);
    CentralInformationManager::instance()->removeAccount(OtherAccountId);
}

VRAX_TEST_MAIN(TestChannelTabElements)
#include "tst_channeltabelements.moc"
