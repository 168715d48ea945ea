#include "desktop/dashboard/SensorSetTableModel.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxError.h"

#include <QSet>

namespace {

// A record never filled from a server reply.
constexpr int UnfilledParentId = -1000;

// The page shows these cells as styled text (for the brackets around a notice).
QString bracketed(const QString &text)
{
    return QStringLiteral("&lt;%1&gt;").arg(text);
}

} // namespace

SensorSetTableModel::SensorSetTableModel(PolyvaneSet *set, QObject *parent)
    : AbstractPolyvaneSetSensorTableModel(parent)
    , m_ids(set->items())
    , m_dataStorage(RAMObjectDataStorage::instance())
{
    connect(set, &PolyvaneSet::itemAdded, this, &SensorSetTableModel::appendSensor);
    connect(set, &PolyvaneSet::itemsAdded, this, &SensorSetTableModel::appendSensors);
    connect(set, &PolyvaneSet::itemRemoved, this, &SensorSetTableModel::removeSensor);
    // The sets' sync fills the records on its own thread and drops those its server no longer knows: a cell that
    // said the sensor was unavailable shows its name once the sync has it.
    connect(m_dataStorage, &AbstractObjectDataStorage::displayPropertiesUpdated, this,
        &SensorSetTableModel::recordsChanged, Qt::QueuedConnection);
    connect(m_dataStorage, &AbstractObjectDataStorage::itemsRemoved, this, &SensorSetTableModel::recordsChanged,
        Qt::QueuedConnection);
}

int SensorSetTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

int SensorSetTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant SensorSetTableModel::data(const QModelIndex &index, int role) const
{
    if (!contains(index) || (role != Qt::DisplayRole && role != SensorRole))
        return {};
    const StorageId &id = m_ids.at(index.row());
    const Account *account = CentralInformationManager::instance()->findAccount(m_dataStorage->accountKey(id));
    const int column = index.column();
    if (role == SensorRole)
        return column == 0 ? QVariant::fromValue(m_dataStorage->sensor(id)) : QVariant();
    if (column == 1)
        return account ? QVariant(account->displayName().toHtmlEscaped()) : QVariant();
    if (column == 4)
        return {};
    const bool available = account && account->isValid() && account->errorCode() != VraxError::CouldNotConnect;
    if (!available)
        return bracketed(tr("Connection not available"));
    const Sensor sensor = m_dataStorage->sensor(id);
    if (sensor.parentId() == UnfilledParentId)
        return bracketed(tr("Unavailable"));
    // Names come from servers and users: escaped, so that the styled cell shows them as typed.
    return sensorCell(sensor, column).toString().toHtmlEscaped();
}

bool SensorSetTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!contains(index) || role != ActionRole || index.column() != 4)
        return false;
    if (value.toBool())
        emit rowAsksForDeletion(index.row());
    return true;
}

QHash<int, QByteArray> SensorSetTableModel::roleNames() const
{
    return { { Qt::DisplayRole, "display" }, { ActionRole, "action" } };
}

void SensorSetTableModel::appendSensor(const StorageId &sensorId)
{
    if (m_ids.contains(sensorId))
        return;
    const int row = int(m_ids.size());
    beginInsertRows({}, row, row);
    m_ids.append(sensorId);
    endInsertRows();
}

void SensorSetTableModel::appendSensors(const StorageIdList &sensorIds)
{
    StorageIdList fresh;
    for (const StorageId &id : sensorIds) {
        if (!m_ids.contains(id) && !fresh.contains(id))
            fresh.append(id);
    }
    if (fresh.isEmpty())
        return;
    const int first = int(m_ids.size());
    beginInsertRows({}, first, first + int(fresh.size()) - 1);
    m_ids.append(fresh);
    endInsertRows();
}

void SensorSetTableModel::removeSensor(const StorageId &sensorId)
{
    const int row = int(m_ids.indexOf(sensorId));
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_ids.removeAt(row);
    endRemoveRows();
}

void SensorSetTableModel::recordsChanged(const StorageIdList &ids)
{
    // A refresh names thousands of records, a set a few of them.
    const QSet<StorageId> changed(ids.cbegin(), ids.cend());
    for (int row = 0; row < m_ids.size(); ++row) {
        if (changed.contains(m_ids.at(row)))
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

#include "moc_SensorSetTableModel.cpp"
