/*
 * Follows the sensor checked in the other half of the page and fills the channel table for it.
 * refreshSelectedSensor releases the former key, registers the new one and waits for the storage's
 * announcement, on which channelsUpdated takes over the rows and disconnects. m_pendingChannelIds
 * carries the channels to check across that wait, and m_holdsKey pairs each registration with one
 * removal. reloadSelectedSensorChannels starts the same path by checking a row in the sensor
 * table.
 */
#include "desktop/dashboard/ChannelTabElements.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/AddDialogChannelTableModel.h"
#include "desktop/dashboard/AddDialogSensorTableModel.h"
#include "desktop/dashboard/SensorChannelWidgetTabElements.h"
#include "desktop/dashboard/SortedTableModel.h"
#include "desktop/model/SensorChannelListStorage.h"
#include "desktop/storage/Account.h"

namespace {
ChannelTabElements *g_channelTabElements = nullptr;
} // namespace

ChannelTabElements::ChannelTabElements()
    : m_storage(SensorChannelListStorage::instance())
{
    m_channelTable = new AddDialogChannelTableModel(this);
    m_channelModel = new SortedTableModel(this);
    m_channelModel->setSourceModel(m_channelTable);
    auto *sensorElements = static_cast<SensorChannelWidgetTabElements *>(SensorChannelWidgetTabElements::instance());
    m_sensorTable = sensorElements->sensorTableModel();
    connect(m_sensorTable, &AddDialogSensorTableModel::sensorSelectedChanged, this,
        &ChannelTabElements::refreshSelectedSensor);
}

ChannelTabElements::~ChannelTabElements()
{
    // The sensor table belongs to the other half of the page, which may be gone already.
    if (m_sensorTable)
        disconnect(m_sensorTable, nullptr, this, nullptr);
    // Gives the key back too, so that the storage does not go on counting a holder that is gone.
    clearChannelData();
    // Compared first because the constructor is public: an object made outside instance() must not
    // clear the pointer to the shared one.
    if (g_channelTabElements == this)
        g_channelTabElements = nullptr;
}

QObject *ChannelTabElements::instance(QQmlEngine *, QJSEngine *)
{
    if (!g_channelTabElements)
        g_channelTabElements = new ChannelTabElements;
    return g_channelTabElements;
}

QAbstractItemModel *ChannelTabElements::channelModel() const
{
    return m_channelModel;
}

QVariant ChannelTabElements::selectedSensorId() const
{
    return m_sensorTable ? m_sensorTable->selectedSensor().objId() : -1;
}

QVariantList ChannelTabElements::channelIds() const
{
    return m_channelTable->checkedChannelIds();
}

void ChannelTabElements::refreshSelectedSensor()
{
    // Comes before the early returns, as the old rows and key have to go even when no sensor is
    // chosen now.
    clearChannelData();
    // The call to sensorSelected also refreshes what selectedSensor returns below.
    if (!m_sensorTable || !m_sensorTable->sensorSelected())
        return;
    const Sensor sensor = m_sensorTable->selectedSensor();
    const Account *account = CentralInformationManager::instance()->account(sensor.accountSqlId());
    if (!account)
        return;
    m_accountSqlId = account->sqlId();
    m_currentListId = { m_accountSqlId, sensor.objId(), {} };
    // Connected before addItem, so that an announcement the sync queues right after the
    // registration is not missed.
    connect(m_storage, &SensorChannelListStorage::itemChannelsUpdated, this, &ChannelTabElements::channelsUpdated,
        Qt::UniqueConnection);
    m_storage->addItem(m_currentListId);
    // Has to be set before the direct call below, because channelsUpdated returns at once without
    // it.
    m_holdsKey = true;
    // A key another holder registered before is filled already; no new announcement would come until a refresh.
    if (!m_storage->item(m_currentListId).channels().isEmpty())
        channelsUpdated(m_currentListId);
}

void ChannelTabElements::channelsUpdated(const SensorChannelListId &id)
{
    // The signal also reports keys held by others, and an announcement queued before a release can
    // arrive after it.
    if (id != m_currentListId || !m_holdsKey)
        return;
    const SensorChannelListEntry entry = m_storage->item(id);
    // One delivery is enough: later refreshes no longer replace the rows while the user is
    // choosing.
    disconnect(m_storage, &SensorChannelListStorage::itemChannelsUpdated, this, &ChannelTabElements::channelsUpdated);
    // The sync announces from its own thread: an announcement queued before the disconnect still arrives, after the
    // user may have checked channels. They stay checked in the rows it brings.
    for (const QVariant &checked : m_channelTable->checkedChannelIds())
        m_pendingChannelIds.append(checked.toInt());
    // Resets every mark, which is why the checked ids were added to the pending ones first.
    m_channelTable->setChannels(entry.channels());
    if (m_pendingChannelIds.isEmpty())
        return;
    for (int row = 0; row < m_channelTable->rowCount(); ++row) {
        // Column 1 holds the channel id. Pending ids 3 and 7 check the rows that show 3 and 7; an
        // id without a row is dropped when the list is cleared.
        const int channelId = m_channelTable->data(m_channelTable->index(row, 1)).toInt();
        if (m_pendingChannelIds.contains(channelId))
            m_channelTable->setData(m_channelTable->index(row, 0), true, AddDialogChannelTableModel::CheckedRole);
    }
    m_pendingChannelIds.clear();
}

void ChannelTabElements::clearChannelData()
{
    m_channelTable->clear();
    releaseCurrentKey();
}

void ChannelTabElements::releaseCurrentKey()
{
    // Once per registration: the storage counts holders, and a second removal would take another holder's place.
    if (!m_holdsKey || !m_currentListId.isValid())
        return;
    // m_currentListId keeps its value after the release, so this flag alone tells whether the key
    // is held.
    m_holdsKey = false;
    disconnect(m_storage, &SensorChannelListStorage::itemChannelsUpdated, this, &ChannelTabElements::channelsUpdated);
    m_storage->removeItem(m_currentListId);
}

void ChannelTabElements::reloadSelectedSensorChannels(int accountSqlId, int sensorObjId, const QVariantList &channelIds)
{
    if (!m_sensorTable)
        return;
    // Announces an empty choice, which makes refreshSelectedSensor empty the channel table and
    // release the former key before another sensor is opened.
    m_sensorTable->clear();
    m_pendingChannelIds.clear();
    for (const QVariant &id : channelIds)
        m_pendingChannelIds.append(id.toInt());
    // This looks up the entry by a key that includes the channel ids, whereas the page's own key
    // leaves them empty.
    const SensorChannelListEntry entry = m_storage->item({ accountSqlId, sensorObjId, m_pendingChannelIds });
    if (!CentralInformationManager::instance()->contains(accountSqlId) || !entry.sensor()) {
        // Left in place, the ids would be applied to the next sensor the user picks.
        m_pendingChannelIds.clear();
        return;
    }
    Sensor sensor = *entry.sensor();
    // appendSensor looks the account up by this id and adds no row when it finds none.
    sensor.setAccountSqlId(accountSqlId);
    m_sensorTable->appendSensor(sensor);
    // The check runs refreshSelectedSensor through sensorSelectedChanged. Channels the storage
    // already has are delivered within this call, so the pending ids must be complete by now.
    m_sensorTable->setData(m_sensorTable->index(0, 0), true, AddDialogSensorTableModel::CheckedRole);
}

void ChannelTabElements::clearSensorTableModel()
{
    if (m_sensorTable)
        m_sensorTable->clear();
}

#include "moc_ChannelTabElements.cpp"
