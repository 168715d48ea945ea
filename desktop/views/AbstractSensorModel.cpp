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

void SensorRowList::renameRow(int row, const HierarchyId &id)
{
    m_ids[row] = id;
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
    if (insertsListedRows(changes)) {
        // A page that lists rows again moves them to its end, which the notice tells as their removal and a new
        // insertion: applied so, the view's place and selection on such a row would fall back to the row above.
        followStorage(current);
        return;
    }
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

bool AbstractSensorModel::insertsListedRows(const HierarchyChangeList &changes) const
{
    for (const HierarchyChange &change : changes) {
        if (change.type != HierarchyChange::Inserted)
            continue;
        for (const HierarchyId &id : change.ids) {
            if (m_rows->rowOf(m_rows->storage->data(id).storageId()) >= 0)
                return true;
        }
    }
    return false;
}

// The list becomes the storage's rows without a reset, which would send the keyboard's place and a screen reader
// back to the top: the rows both hold alike from the top stay as they are, a sensor the storage holds further down
// moves there with the view's place and selection on its row, and the rest goes or comes.
void AbstractSensorModel::followStorage(const HierarchyIdList &current)
{
    const HierarchyIdList &rows = m_rows->ids();
    const int kept
        = int(std::mismatch(rows.cbegin(), rows.cend(), current.cbegin(), current.cend()).first - rows.cbegin());
    StorageIdList sensors;
    sensors.reserve(current.size());
    for (const HierarchyId &id : current)
        sensors.append(m_rows->storage->data(id).storageId());
    removeRowsNotIn(QSet<StorageId>(sensors.cbegin() + kept, sensors.cend()), kept);
    QSet<StorageId> held;
    for (int row = kept; row < m_rows->size(); ++row)
        held.insert(m_rows->objectAt(row));
    // A node gone from the storage since reads as no sensor, which no row holds.
    const auto isHeld = [&held](const StorageId &sensor) { return sensor.isValid() && held.contains(sensor); };
    for (int row = kept; row < current.size(); ++row) {
        if (row < m_rows->size() && m_rows->objectAt(row) == sensors.at(row)) {
            m_rows->renameRow(row, current.at(row));
            continue;
        }
        if (isHeld(sensors.at(row))) {
            const int from = m_rows->rowOf(sensors.at(row));
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), row);
            m_rows->move(from, from, row);
            endMoveRows();
            m_rows->renameRow(row, current.at(row));
            continue;
        }
        int last = row;
        while (last + 1 < current.size() && !isHeld(sensors.at(last + 1)))
            ++last;
        beginInsertRows(QModelIndex(), row, last);
        m_rows->insert(row, current.mid(row, last - row + 1));
        endInsertRows();
        row = last;
    }
}

// Removes the rows from the first on that show no sensor, no wanted one or one a row above shows already (a notice
// replayed on a list that had its rows), a run of neighbours at a time.
void AbstractSensorModel::removeRowsNotIn(const QSet<StorageId> &wanted, int first)
{
    QList<bool> keep(m_rows->size(), true);
    QSet<StorageId> seen;
    for (int row = first; row < m_rows->size(); ++row) {
        const StorageId sensor = m_rows->objectAt(row);
        keep[row] = sensor.isValid() && wanted.contains(sensor) && !seen.contains(sensor);
        seen.insert(sensor);
    }
    for (int last = m_rows->size() - 1; last >= first; --last) {
        if (keep.at(last))
            continue;
        int start = last;
        while (start - 1 >= first && !keep.at(start - 1))
            --start;
        beginRemoveRows(QModelIndex(), start, last);
        m_rows->remove(start, last);
        endRemoveRows();
        last = start;
    }
    m_rows->clearHighlightIfGone();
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
