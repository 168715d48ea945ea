/*
 * Shows the chosen channels of one sensor as list rows, backed by a store that is shared between
 * models. The constructor registers the key of account, sensor and channel ids, and the destructor
 * releases it. Store notices arrive for all keys, so both slots first compare the id, then either
 * replace the channel snapshot or announce a changed sensor state or name.
 */
#include "desktop/dashboard/SensorChannelWidgetListModel.h"

#include "desktop/model/SensorChannelListStorage.h"

SensorChannelWidgetListModel::SensorChannelWidgetListModel(
    int accountSqlId, int sensorObjId, const QList<int> &channelIds, QObject *parent)
    : QAbstractListModel(parent)
    , m_storage(SensorChannelListStorage::instance())
    , m_listId { accountSqlId, sensorObjId, channelIds }
{
    // Connected before the key is registered, so that no notice falls between addItem() and the
    // first read of the channels.
    connect(m_storage, &SensorChannelListStorage::itemChannelsUpdated, this,
        &SensorChannelWidgetListModel::itemChannelsUpdated);
    connect(m_storage, &SensorChannelListStorage::itemSensorUpdated, this,
        &SensorChannelWidgetListModel::itemSensorUpdated);
    m_storage->addItem(m_listId);
    // Another holder of the key may have had its channels already.
    m_channels = m_storage->item(m_listId).channels();
}

SensorChannelWidgetListModel::~SensorChannelWidgetListModel()
{
    // A deleted tile's sensor is no longer fetched, unless another holder still shows it.
    m_storage->removeItem(m_listId);
}

int SensorChannelWidgetListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Counts the ids of the key, not the channels received: with three ids and no channels yet
    // there are three rows, and data() answers each with an invalid value.
    return int(m_storage->item(m_listId).channelIds().size());
}

QVariant SensorChannelWidgetListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // Checked against the snapshot, which may be shorter than rowCount().
    if (row < 0 || row >= m_channels.size())
        return {};
    if (role == ChannelNameRole)
        return m_channels.at(row)->name();
    if (role == ChannelValueRole)
        return m_channels.at(row)->lastValue();
    return {};
}

QHash<int, QByteArray> SensorChannelWidgetListModel::roleNames() const
{
    return { { ChannelNameRole, "channelName" }, { ChannelValueRole, "channelValue" } };
}

int SensorChannelWidgetListModel::sensorState() const
{
    // Holding the shared pointer keeps this sensor alive through the read, even if the store
    // replaces it meanwhile.
    const QSharedPointer<const Sensor> sensor = m_storage->item(m_listId).sensor();
    return sensor ? sensor->statusRaw() : 0;
}

QString SensorChannelWidgetListModel::sensorName() const
{
    const QSharedPointer<const Sensor> sensor = m_storage->item(m_listId).sensor();
    return sensor ? sensor->name() : QString();
}

void SensorChannelWidgetListModel::itemChannelsUpdated(const SensorChannelListId &id)
{
    if (id != m_listId)
        return;
    m_channels = m_storage->item(m_listId).channels();
    // The ids in the key never change, so rows are neither added nor removed and a data change is
    // enough. The empty role list tells views that all roles may differ.
    for (int row = 0; row < rowCount(); ++row)
        emit dataChanged(index(row), index(row), {});
}

void SensorChannelWidgetListModel::itemSensorUpdated(const SensorChannelListId &id)
{
    if (id != m_listId)
        return;
    const int state = sensorState();
    // The last announced state filters repeated notices: from 0, a notice with 3 emits once, and a
    // second one with 3 emits nothing. The name below works the same way.
    if (state != m_sensorState) {
        m_sensorState = state;
        emit sensorStateChanged(state);
    }
    const QString name = sensorName();
    if (name != m_sensorName) {
        m_sensorName = name;
        emit sensorNameChanged(name);
    }
}

#include "moc_SensorChannelWidgetListModel.cpp"
