#include "desktop/dashboard/PolyvaneSensorsTableModel.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/StatusPresentation.h"

namespace PolyvaneSensorsTableInternal {
enum Column {
    ServerColumn,
    ProbeColumn,
    GroupColumn,
    DeviceColumn,
    NameColumn,
    StatusColumn,
    DownForColumn,
    LastValueColumn,
    PriorityColumn,
    LastMessageColumn
};

constexpr auto topLeft = Qt::AlignLeft | Qt::AlignTop;

QVariant displayOf(int column, const Sensor &sensor)
{
    switch (column) {
    case ProbeColumn:
        return sensor.probeName();
    case GroupColumn:
        return sensor.groupName();
    case DeviceColumn:
        return sensor.deviceName();
    case NameColumn:
        return sensor.name();
    case StatusColumn:
        return statusText(sensor.statusRaw());
    case DownForColumn:
        return sensor.downtimeSince();
    case LastValueColumn:
        return sensor.lastValue();
    case LastMessageColumn:
        return sensor.message();
    default:
        return {};
    }
}

QVariant alignmentOf(int column)
{
    switch (column) {
    case ProbeColumn:
    case GroupColumn:
    case DeviceColumn:
    case NameColumn:
    case LastMessageColumn:
        return QVariant::fromValue(Qt::Alignment(topLeft));
    case LastValueColumn:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}
} // namespace PolyvaneSensorsTableInternal

PolyvaneSensorsTableModel::PolyvaneSensorsTableModel(
    AbstractObjectDataStorage *dataStorage, PolyvaneSensorList *list, QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers { tr("Server"), tr("Probe"), tr("Group"), tr("Device"), tr("Name"), tr("Status"), tr("Down for"),
        tr("Last Value"), tr("Priority"), tr("Last Message") }
    , m_dataStorage(dataStorage)
    , m_list(list)
{
    connect(m_list, &PolyvaneSensorList::rowsInserted, this, &PolyvaneSensorsTableModel::sensorTableRowsInserted,
        Qt::QueuedConnection);
    connect(m_list, &PolyvaneSensorList::rowsMoved, this, &PolyvaneSensorsTableModel::sensorTableRowsMoved,
        Qt::QueuedConnection);
    connect(m_list, &PolyvaneSensorList::rowsRemoved, this, &PolyvaneSensorsTableModel::sensorTableRowsRemoved,
        Qt::QueuedConnection);
    connect(m_list, &PolyvaneSensorList::rowsUpdated, this, &PolyvaneSensorsTableModel::sensorTableRowsUpdated,
        Qt::QueuedConnection);
    connect(m_list, &PolyvaneSensorList::reseted, this, &PolyvaneSensorsTableModel::sensorTableReseted,
        Qt::QueuedConnection);
    m_rows = m_list->items(&m_generation);
}

int PolyvaneSensorsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PolyvaneSensorsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant PolyvaneSensorsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_headers.size())
        return {};
    const PolyvaneSensorList::SensorListItem &item = m_rows.at(index.row());
    if (role == ObjectRoles::StorageIdRole)
        return QVariant::fromValue(item.storageId);
    if (!m_cacheValid || m_cachedId != item.storageId) {
        m_cachedSensor = m_dataStorage->sensor(item.storageId);
        m_cachedId = item.storageId;
        m_cacheValid = true;
    }
    return cell(index.column(), item, role);
}

QVariant PolyvaneSensorsTableModel::cell(int column, const PolyvaneSensorList::SensorListItem &item, int role) const
{
    using namespace PolyvaneSensorsTableInternal;
    const Sensor &sensor = m_cachedSensor;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (column == ServerColumn) {
            const Account *account = CentralInformationManager::instance()->account(item.accountSqlId);
            return account ? QVariant(account->displayName()) : QVariant();
        }
        return displayOf(column, sensor);
    case Qt::DecorationRole:
        return column == NameColumn ? QVariant(statusIconPixmap(sensor.statusRaw(), 14, 14)) : QVariant();
    case Qt::TextAlignmentRole:
        return alignmentOf(column);
    case ObjectRoles::ObjectRole:
        if (column == ServerColumn)
            return QVariant::fromValue(sensor);
        return column == PriorityColumn ? QVariant(sensor.priority()) : QVariant();
    case ObjectRoles::StatusRole:
        if (column == NameColumn || column == StatusColumn)
            return sensor.statusRaw();
        return column == DownForColumn ? QVariant(sensor.downtimeSinceRaw()) : QVariant();
    case ObjectRoles::SqlIdRole:
        return column == ServerColumn ? QVariant(item.accountSqlId) : QVariant();
    default:
        return {};
    }
}

QVariant PolyvaneSensorsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0
        || section >= m_headers.size())
        return {};
    return m_headers.at(section);
}

void PolyvaneSensorsTableModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid()) {
        qWarning() << Q_FUNC_INFO << "Attempt to fetch more for item that is not root!";
        return;
    }
    m_list->fetchMore();
}

bool PolyvaneSensorsTableModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_list->canFetchMore();
}

bool PolyvaneSensorsTableModel::isNewer(quint64 generation)
{
    if (generation <= m_generation)
        return false;
    m_generation = generation;
    return true;
}

void PolyvaneSensorsTableModel::sensorTableRowsInserted(
    int first, int last, const PolyvaneSensorList::SensorListItems &newItems, quint64 generation)
{
    if (!isNewer(generation))
        return;
    if (first < 0 || first > m_rows.size() || last < first || newItems.size() != last - first + 1) {
        qWarning() << "sensorTableRowsInserted(): signal is not applicable to current list, this should never happen! "
                      "Doing full reset.";
        fullReset();
        return;
    }
    beginInsertRows(QModelIndex(), first, last);
    m_rows.insert(first, newItems.size(), {});
    std::copy(newItems.cbegin(), newItems.cend(), m_rows.begin() + first);
    endInsertRows();
}

void PolyvaneSensorsTableModel::sensorTableRowsMoved(int start, int end, int target, quint64 generation)
{
    if (!isNewer(generation))
        return;
    const int count = int(m_rows.size());
    if (start < 0 || start > end || end >= count || target < 0 || target > count) {
        qWarning() << "sensorTableRowsMoved(): signal is not applicable to current list, this should never happen! "
                      "Doing full reset.";
        fullReset();
        return;
    }
    // A move onto itself is no move for the item model.
    if (!beginMoveRows(QModelIndex(), start, end, QModelIndex(), target))
        return;
    for (int n = 0; n <= end - start; ++n) {
        if (end < target)
            m_rows.move(start, target - 1);
        else
            m_rows.move(end, target);
    }
    endMoveRows();
}

void PolyvaneSensorsTableModel::sensorTableRowsRemoved(int first, int last, quint64 generation)
{
    if (!isNewer(generation))
        return;
    if (first < 0 || first > last || last >= m_rows.size()) {
        qWarning() << "sensorTableRowsRemoved(): signal is not applicable to current list, this should never happen! "
                      "Doing full reset.";
        fullReset();
        return;
    }
    beginRemoveRows(QModelIndex(), first, last);
    m_rows.remove(first, last - first + 1);
    endRemoveRows();
}

void PolyvaneSensorsTableModel::sensorTableRowsUpdated(const QList<int> &rows, quint64 generation)
{
    if (!isNewer(generation))
        return;
    for (int row : rows) {
        if (row < 0 || row >= m_rows.size()) {
            qWarning() << "sensorTableRowsUpdated(): signal is not applicable to current list, this should never "
                          "happen!";
            continue;
        }
        if (m_cachedId == m_rows.at(row).storageId)
            m_cacheValid = false;
        for (int column = 0; column < m_headers.size(); ++column)
            emit dataChanged(index(row, column), index(row, column), {});
    }
}

void PolyvaneSensorsTableModel::sensorTableReseted(quint64 generation)
{
    if (isNewer(generation))
        fullReset();
}

void PolyvaneSensorsTableModel::fullReset()
{
    beginResetModel();
    m_rows = m_list->items(&m_generation);
    m_cacheValid = false;
    endResetModel();
}

#include "moc_PolyvaneSensorsTableModel.cpp"
