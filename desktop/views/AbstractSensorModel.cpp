#include "AbstractSensorModel.h"

#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/StatusPresentation.h"

#include <algorithm>

namespace AbstractSensorModelInternal {

// Probe, group and device; a group named like its probe is the probe's root group, so the probe is left out.
QString sensorPath(const Sensor &sensor)
{
    QStringList parts;
    if (sensor.groupName() != sensor.probeName())
        parts.append(sensor.probeName());
    parts.append(sensor.groupName());
    parts.append(sensor.deviceName());
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" > "));
}

bool isDown(int rawStatus)
{
    return rawStatus == Vrax::RawStatusDown || rawStatus == Vrax::RawStatusDownAcknowledged;
}

} // namespace AbstractSensorModelInternal

SensorRowList::SensorRowList(AbstractObjectHierarchyStorage *storage, Account *account, SensorSync *sync)
    : storage(storage)
    , sync(sync)
    , sqlId(account ? account->sqlId() : -1)
    , loading(sync && sync->syncState() == SensorSync::Running)
    , loadingRowShown(loading)
{
    takeFromStorage();
}

int SensorRowList::rowOf(const StorageId &id) const
{
    if (!id.isValid())
        return -1;
    if (!m_positionsValid) {
        m_positions.clear();
        m_positions.reserve(m_objects.size());
        for (int row = 0; row < m_objects.size(); ++row)
            m_positions.insert(m_objects.at(row), row);
        m_positionsValid = true;
    }
    return m_positions.value(id, -1);
}

void SensorRowList::takeFromStorage()
{
    m_ids = storage->children(storage->rootId());
    m_objects.clear();
    m_objects.reserve(m_ids.size());
    for (const HierarchyId &id : std::as_const(m_ids))
        m_objects.append(storage->data(id).storageId());
    changed();
}

void SensorRowList::insert(int first, const HierarchyIdList &ids)
{
    for (int i = 0; i < ids.size(); ++i) {
        m_ids.insert(first + i, ids.at(i));
        // A node gone again since its notice reads as no sensor; the notice of its removal follows.
        m_objects.insert(first + i, storage->data(ids.at(i)).storageId());
    }
    changed();
}

void SensorRowList::remove(int first, int last)
{
    m_ids.remove(first, last - first + 1);
    m_objects.remove(first, last - first + 1);
    changed();
}

void SensorRowList::move(int first, int last, int destination)
{
    for (int i = 0; i <= last - first; ++i) {
        m_ids.move(first + i, destination + i);
        m_objects.move(first + i, destination + i);
    }
    changed();
}

void SensorRowList::clearHighlightIfGone()
{
    if (highlight.isValid() && !storage->contains(highlight))
        highlight = StorageId();
}

AbstractSensorModel::AbstractSensorModel(AbstractObjectDataStorage *dataStorage,
    AbstractObjectHierarchyStorage *hierarchyStorage, SensorSync *sync, Account *account, QObject *parent)
    : QAbstractTableModel(parent)
    , m_dataStorage(dataStorage)
{
    connect(dataStorage, &AbstractObjectDataStorage::displayPropertiesUpdated, this,
        &AbstractSensorModel::dataStorageItemsUpdated, Qt::QueuedConnection);
    connect(hierarchyStorage, &AbstractObjectHierarchyStorage::childrenModified, this,
        &AbstractSensorModel::childrenModifiedAtStorage, Qt::QueuedConnection);
    // The rows are taken only now that the notices are connected: the sync writes the storage on its own thread,
    // and a change between taking the rows and connecting would never reach the list.
    m_rows = std::make_unique<SensorRowList>(hierarchyStorage, account, sync);
    if (sync) {
        connect(sync, &SensorSync::syncStateChanged, this, &AbstractSensorModel::sensorSyncRefresh);
        connect(this, &AbstractSensorModel::reloadServer, sync, &SensorSync::reloadServer);
        connect(this, &AbstractSensorModel::fetchMoreServer, sync, &SensorSync::fetchMore);
    }
    if (account)
        connect(account, &QObject::destroyed, this, &AbstractSensorModel::accountDestroyed);
}

AbstractSensorModel::~AbstractSensorModel() = default;

int AbstractSensorModel::loadingItemType() const
{
    return Vrax::LoadingRowType;
}

int AbstractSensorModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_rows)
        return 0;
    return m_rows->size() + (m_rows->loadingRowShown ? 1 : 0);
}

bool AbstractSensorModel::canFetchMore(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    // The storage's flag runs ahead of the rows this model has taken in: while a page loads, or while the notice of
    // a page the sync has stored is still on its way (the sync's Running may not have arrived either), the view
    // would see more available below rows it has not shown and ask for a page nobody scrolled to. It asks again once
    // the rows have landed.
    if (!m_fetchMoreEnabled || !m_rows || m_rows->loading)
        return false;
    const HierarchyId root = m_rows->storage->rootId();
    return m_rows->size() == m_rows->storage->childCount(root) && m_rows->storage->data(root).moreAvailable();
}

void AbstractSensorModel::fetchMore(const QModelIndex &parent)
{
    Q_UNUSED(parent)
    if (!m_rows)
        return;
    // The loading row plays no part: a further call while a page loads is queued by the sync behind it.
    if (m_rows->storage->data(m_rows->storage->rootId()).moreAvailable())
        emit fetchMoreServer(m_rows->sqlId);
    else
        emit reloadServer(m_rows->sqlId, false);
}

QHash<int, QByteArray> AbstractSensorModel::roleNames() const
{
    using namespace ObjectRoles;
    return {
        { Qt::DisplayRole, "display" },
        { Qt::DecorationRole, "icon" },
        { ObjectTypeRole, "objectType" },
        { ObjIdRole, "objId" },
        { StatusRole, "status" },
        { LastValueRole, "lastValue" },
        { IntervalRole, "interval" },
        { SqlIdRole, "sqlId" },
        { StorageIdRole, "storageId" },
        { HighlightedRole, "highlighted" },
        { StatusTextRole, "statusText" },
    };
}

void AbstractSensorModel::sensorSyncRefresh(int sqlId, SensorSync::SyncState newState)
{
    if (!m_rows || sqlId != m_rows->sqlId)
        return;
    m_rows->loading = newState == SensorSync::Running;
    const int count = m_rows->size();
    if (m_rows->loading && !m_rows->loadingRowShown) {
        beginInsertRows(QModelIndex(), count, count);
        m_rows->loadingRowShown = true;
        endInsertRows();
    } else if (!m_rows->loading && m_rows->loadingRowShown) {
        beginRemoveRows(QModelIndex(), count, count);
        m_rows->loadingRowShown = false;
        endRemoveRows();
    }
}

void AbstractSensorModel::childrenModifiedAtStorage(const HierarchyChangeBatch &changes)
{
    for (const HierarchyParentChanges &parentChanges : changes)
        applyChanges(parentChanges.first, parentChanges.second);
}

void AbstractSensorModel::applyChanges(const HierarchyId &parent, const HierarchyChangeList &changes)
{
    if (!m_rows)
        return;
    // The list is flat: every change is one of the root's children.
    const HierarchyIdList current = m_rows->storage->children(parent);
    int structural = 0;
    for (const HierarchyChange &change : changes) {
        if (!fitsRows(change)) {
            // The notice was read against another list than this one (it queued while the list was taken from the
            // storage): the present rows of the storage are the truth.
            resetRows();
            return;
        }
        switch (change.type) {
        case HierarchyChange::Removed:
            beginRemoveRows(QModelIndex(), change.first, change.last);
            m_rows->remove(change.first, change.last);
            m_rows->clearHighlightIfGone();
            endRemoveRows();
            ++structural;
            break;
        case HierarchyChange::Inserted:
            beginInsertRows(QModelIndex(), change.first, change.last);
            m_rows->insert(change.first, change.ids);
            endInsertRows();
            ++structural;
            break;
        case HierarchyChange::Moved:
            beginMoveRows(QModelIndex(), change.first, change.last, QModelIndex(), change.destination);
            m_rows->move(change.first, change.last, change.destination);
            endMoveRows();
            ++structural;
            break;
        case HierarchyChange::Updated:
            for (int row = change.first; row <= change.last && row < m_rows->size(); ++row) {
                if (m_rows->objectAt(row) == m_cachedStorageId) {
                    clearCache();
                    break;
                }
            }
            break;
        case HierarchyChange::Reset:
            resetRows();
            break;
        default:
            break;
        }
    }
    if (m_rows->ids() != current) {
        // Notices queue behind changes the storage already holds (the next page loaded before the notice of the
        // last one came); one replayed on a list that had it makes the rows drift from the storage, so the list
        // takes the storage's rows.
        followStorage(current);
        return;
    }
    if (current.isEmpty())
        return;
    if (structural >= 2) {
        emit dataChanged(index(0, 0), index(int(current.size()) - 1, 0));
        return;
    }
    for (const HierarchyChange &change : changes) {
        if (change.type != HierarchyChange::Updated)
            continue;
        // A queued notice may name rows the list no longer has.
        for (int row = change.first; row <= change.last && row < current.size(); ++row)
            emitRowChanged(row);
    }
}

bool AbstractSensorModel::fitsRows(const HierarchyChange &change) const
{
    const int size = m_rows->size();
    switch (change.type) {
    case HierarchyChange::Removed:
    case HierarchyChange::Moved:
        return change.first >= 0 && change.first <= change.last && change.last < size;
    case HierarchyChange::Inserted:
        return change.first >= 0 && change.first <= size;
    default:
        return true;
    }
}

// The rows the list and the storage hold alike from the top stay as they are, with the view's place and selection
// among them, and the rest of the list becomes the storage's: a reset would send the keyboard's place and a screen
// reader back to the top of the list.
void AbstractSensorModel::followStorage(const HierarchyIdList &current)
{
    const HierarchyIdList &rows = m_rows->ids();
    const auto firstDifference = std::mismatch(rows.cbegin(), rows.cend(), current.cbegin(), current.cend());
    const int kept = int(firstDifference.first - rows.cbegin());
    if (kept < m_rows->size()) {
        beginRemoveRows(QModelIndex(), kept, m_rows->size() - 1);
        m_rows->remove(kept, m_rows->size() - 1);
        m_rows->clearHighlightIfGone();
        endRemoveRows();
    }
    if (kept < current.size()) {
        beginInsertRows(QModelIndex(), kept, int(current.size()) - 1);
        m_rows->insert(kept, current.mid(kept));
        endInsertRows();
    }
}

void AbstractSensorModel::resetRows()
{
    beginResetModel();
    m_rows->takeFromStorage();
    m_rows->clearHighlightIfGone();
    clearCache();
    endResetModel();
}

void AbstractSensorModel::dataStorageItemsUpdated(const StorageIdList &changedIds)
{
    if (changedIds.contains(m_cachedStorageId))
        clearCache();
    if (!m_rows)
        return;
    for (const StorageId &changedId : changedIds) {
        const int row = m_rows->rowOf(changedId);
        if (row >= 0)
            emitRowChanged(row);
    }
}

void AbstractSensorModel::accountDestroyed(QObject *ptr)
{
    Q_UNUSED(ptr)
    beginResetModel();
    m_rows.reset();
    clearCache();
    endResetModel();
}

bool AbstractSensorModel::isLoadingRow(int row) const
{
    return m_rows && m_rows->loadingRowShown && row == m_rows->size();
}

bool AbstractSensorModel::hasRow(const QModelIndex &index) const
{
    return m_rows && index.isValid() && !index.parent().isValid() && index.row() >= 0
        && index.row() < rowCount(QModelIndex()) && index.column() >= 0 && index.column() < columnCount(QModelIndex());
}

QVariant AbstractSensorModel::loadingRowData(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case ObjectRoles::LastValueRole:
        return QString();
    case ObjectRoles::ObjectTypeRole:
        return int(Vrax::LoadingRowType);
    case ObjectRoles::StatusRole:
        return 0;
    case ObjectRoles::SqlIdRole:
        return m_rows ? m_rows->sqlId : -1;
    default:
        return QVariant();
    }
}

StorageId AbstractSensorModel::rowStorageId(int row) const
{
    return m_rows ? m_rows->objectAt(row) : StorageId();
}

void AbstractSensorModel::cacheRow(int row) const
{
    const StorageId id = m_rows->objectAt(row);
    if (id == m_cachedStorageId)
        return;
    m_cachedStorageId = id;
    m_cachedSensor = m_dataStorage->sensor(id);
}

QVariant AbstractSensorModel::sensorData(int role) const
{
    using namespace ObjectRoles;
    const Sensor &sensor = m_cachedSensor;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return sensor.name();
    case Qt::DecorationRole:
        return QString::number(sensor.statusRaw());
    case ObjectTypeRole:
        return m_cachedStorageId.type();
    case ObjectRole:
        return QVariant::fromValue(sensor);
    case ObjIdRole:
        return sensor.objId();
    case SecondaryId:
        return sensor.parentId();
    case StatusRole:
        return sensor.statusRaw();
    case LastValueRole:
        return AbstractSensorModelInternal::isDown(sensor.statusRaw()) ? sensor.message() : sensor.lastValue();
    case IntervalRole:
        return sensor.interval();
    case SqlIdRole:
        return m_rows ? m_rows->sqlId : -1;
    case PathRole:
        return AbstractSensorModelInternal::sensorPath(sensor);
    case StatusTextRole:
        return statusText(sensor.statusRaw());
    case Qt::AccessibleDescriptionRole:
        return statusSpokenText(sensor.statusRaw(), sensor.lastValue(), sensor.message());
    default:
        return QVariant();
    }
}

void AbstractSensorModel::emitRowChanged(int row, const QList<int> &roles)
{
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, roles);
}

void AbstractSensorModel::clearCache()
{
    m_cachedStorageId = StorageId();
    m_cachedSensor = Sensor();
}

#include "moc_AbstractSensorModel.cpp"
