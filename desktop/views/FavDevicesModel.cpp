/*
 * Presents the children of a hierarchy storage's root as a flat table of devices, one row per
 * child. The model keeps its own list of storage ids and fetches each record from the data storage
 * when a cell is asked for. Both storages report through queued signals: record updates only
 * repaint rows, while hierarchy changes are replayed on the list in the order they were made. The
 * generation taken with each full reading tells which of those changes the list already contains.
 */
#include "desktop/views/FavDevicesModel.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/AbstractObjectHierarchyStorage.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/DeviceIcons.h"

#include <QSet>

namespace {

constexpr int FavIconSize = 12;

bool isHeaderRole(int role)
{
    // Reading and setting headers both use this test, so a role that can be stored can also be
    // read back; other roles are left to the base class or refused.
    return role == Qt::DisplayRole || role == Qt::DecorationRole || role == Qt::EditRole
        || role == Qt::AccessibleTextRole;
}

QString probePathText(const PGDObject &object)
{
    // An object or parent with id 0 or -1 gets no path, and neither does one without a probe name.
    if (object.probeName().isEmpty() || object.objId() == 0 || object.objId() == -1 || object.parentId() == 0
        || object.parentId() == -1)
        return {};
    return object.probeName() + QStringLiteral(" > ");
}

QString countCell(const PGDObject &object, int column)
{
    // The order must match columns 1 to 8: column 4 reads counts[3], the up sensors. The index is
    // not checked here, so callers must pass a count column.
    const int counts[]
        = { object.downSensors(), object.partialDownSensors(), object.downAckSensors(), object.upSensors(),
              object.warningSensors(), object.pausedSensors(), object.unusualSensors(), object.unknownSensors() };
    return QString::number(counts[column - 1]);
}

bool isCountColumn(int column)
{
    return column >= 1 && column <= 8;
}

} // namespace

FavDevicesModel::FavDevicesModel(AbstractObjectHierarchyStorage *hierarchyStorage, QObject *parent)
    : QAbstractItemModel(parent)
    , m_dataStorage(RAMObjectDataStorage::instance())
    , m_hierarchyStorage(hierarchyStorage)
    , m_headerTexts(ColumnCount)
    , m_headerSpokenTexts(ColumnCount)
    , m_headerIcons(ColumnCount)
{
    // Queued delivery means a slot runs later from the event loop, when the storages may already
    // have moved on from the state the signal described.
    connect(m_dataStorage, &AbstractObjectDataStorage::displayPropertiesUpdated, this,
        &FavDevicesModel::storageDataUpdated, Qt::QueuedConnection);
    connect(m_hierarchyStorage, &AbstractObjectHierarchyStorage::childrenModified, this,
        &FavDevicesModel::storageChildrenModified, Qt::QueuedConnection);
    // Read after connecting, so that no change is missed; a change made before the reading but announced after it
    // is known by its generation and not applied a second time.
    takeRows();
}

StorageIdList FavDevicesModel::devicesOf(const HierarchyIdList &nodes) const
{
    // The result has exactly one entry per node, in the same order, so positions in the hierarchy
    // storage carry over to rows.
    StorageIdList devices;
    devices.reserve(nodes.size());
    for (const HierarchyId &node : nodes)
        devices.append(m_hierarchyStorage->data(node).storageId());
    return devices;
}

void FavDevicesModel::takeRows()
{
    // The call also fills m_generation, so the list and its generation always come from the same
    // reading.
    m_rows = devicesOf(m_hierarchyStorage->children(m_hierarchyStorage->rootId(), &m_generation));
}

QModelIndex FavDevicesModel::index(int row, int column, const QModelIndex &parent) const
{
    // A valid parent is refused because rows exist at the top level only. Row and column identify
    // a cell completely, so the index carries no internal pointer.
    if (parent.isValid() || row < 0 || row >= m_rows.size() || column < 0 || column >= ColumnCount)
        return {};
    return createIndex(row, column);
}

QModelIndex FavDevicesModel::parent(const QModelIndex &) const
{
    return {};
}

int FavDevicesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FavDevicesModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

bool FavDevicesModel::hasChildren(const QModelIndex &parent) const
{
    // True for the invisible root even while there are no rows, unlike the base class, which would
    // look at the row count.
    return !parent.isValid();
}

Qt::ItemFlags FavDevicesModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? QAbstractItemModel::flags(index) | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

QVariant FavDevicesModel::data(const QModelIndex &index, int role) const
{
    // An index held by a caller may point past the end after rows were removed.
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= ColumnCount)
        return {};
    const StorageId &id = m_rows.at(index.row());
    // A child that is not a device keeps its row but shows nothing, so that row numbers still
    // agree with those in the hierarchy changes.
    if (id.type() != Vrax::DeviceType)
        return {};
    if (role == ObjectRoles::StorageIdRole)
        return QVariant::fromValue(id);
    return cellData(id, index.column(), role);
}

QVariant FavDevicesModel::cellData(const StorageId &id, int column, int role) const
{
    const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
    const bool spoken = role == Qt::AccessibleTextRole && isCountColumn(column);
    // Columns after the first offer text alone, and count columns a spoken form too. Leaving here
    // spares fetching the record for the other roles.
    if (column > 0 && !text && !spoken)
        return {};
    const PGDObject object = m_dataStorage->pgdObject(id);
    // A count alone says nothing when a reader reads the row: it is read with the state it counts, "2 Down".
    if (spoken)
        return QStringLiteral("%1 %2").arg(countCell(object, column), m_headerSpokenTexts.at(column));
    // Column 0 goes on to the role switch below. The default takes the counts, columns 1 to 8; a
    // column added after 12 needs its own case, or countCell would read past its array.
    switch (column) {
    case 0:
        break;
    case 9:
        return object.host();
    case 10:
        return object.message();
    case 11:
        return object.location();
    case 12:
        return probePathText(object);
    default:
        return countCell(object, column);
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return object.name();
    case Qt::DecorationRole:
        return deviceIconPixmap(serverAddress(), object.icon(), FavIconSize, FavIconSize);
    case ObjectRoles::ObjectTypeRole:
        return int(object.type());
    case ObjectRoles::ObjectRole:
        return QVariant::fromValue(object);
    case ObjectRoles::ObjIdRole:
        return object.objId();
    default:
        return {};
    }
}

// The favourites storage belongs to one account; its key names that account.
QString FavDevicesModel::serverAddress() const
{
    const Account *account = CentralInformationManager::instance()->account(m_hierarchyStorage->storageKey().sqlId());
    // An account that cannot be found gives an empty address, and the icon is then requested with
    // that.
    return account ? account->server() : QString();
}

QVariant FavDevicesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !isHeaderRole(role) || section < 0 || section >= ColumnCount)
        return QAbstractItemModel::headerData(section, orientation, role);
    if (role == Qt::DecorationRole)
        return m_headerIcons.at(section);
    return role == Qt::AccessibleTextRole ? m_headerSpokenTexts.at(section) : m_headerTexts.at(section);
}

bool FavDevicesModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || !isHeaderRole(role) || section < 0 || section >= ColumnCount)
        return false;
    // The base class stores no header data, so the values are kept in three lists, one entry per
    // section. Display and edit role share one text, and setting either changes both. The spoken
    // texts also serve cellData for the count columns.
    if (role == Qt::DecorationRole)
        m_headerIcons[section] = value;
    else if (role == Qt::AccessibleTextRole)
        m_headerSpokenTexts[section] = value.toString();
    else
        m_headerTexts[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

void FavDevicesModel::storageDataUpdated(const StorageIdList &ids)
{
    // Rows are found in the model's own list: a queued update may arrive before the change records that the
    // storage sent earlier have been applied, and the storage's current rows would then name the wrong row. A
    // refresh names every record of the account, the favourites a few of them.
    const QSet<StorageId> updated(ids.cbegin(), ids.cend());
    for (int row = 0; row < m_rows.size(); ++row) {
        if (!updated.contains(m_rows.at(row)))
            continue;
        for (int column = 0; column < ColumnCount; ++column) {
            const QModelIndex cell = index(row, column);
            emit dataChanged(cell, cell);
        }
    }
}

void FavDevicesModel::storageChildrenModified(const HierarchyChangeBatch &changes)
{
    // Works only as a slot of the current hierarchy storage: a direct call has no sender and
    // changes nothing.
    if (sender() != m_hierarchyStorage)
        return;
    const HierarchyId root = m_hierarchyStorage->rootId();
    for (const HierarchyParentChanges &parentChanges : changes) {
        // Changes below other parents concern rows this flat list does not hold.
        if (parentChanges.first == root)
            applyRootChanges(parentChanges.second);
    }
}

void FavDevicesModel::applyRootChanges(const HierarchyChangeList &changes)
{
    int structuralChanges = 0;
    // Order matters: the row numbers of each change refer to the list as the changes before it
    // left it.
    for (const HierarchyChange &change : changes) {
        if (HierarchyChange::readAlready(change.generation, m_generation))
            continue;
        switch (change.type) {
        case HierarchyChange::Removed:
            // Both ends are inclusive, so rows 2 to 4 are three rows. A range that does not fit
            // the list is skipped before any signal is sent, since begin and end calls must come
            // in pairs.
            if (change.first < 0 || change.last < change.first || change.last >= m_rows.size())
                break;
            ++structuralChanges;
            beginRemoveRows({}, change.first, change.last);
            m_rows.remove(change.first, change.last - change.first + 1);
            endRemoveRows();
            break;
        case HierarchyChange::Inserted: {
            // A position equal to the row count is valid and appends.
            if (change.first < 0 || change.first > m_rows.size() || change.ids.isEmpty())
                break;
            ++structuralChanges;
            const StorageIdList devices = devicesOf(change.ids);
            beginInsertRows({}, change.first, change.first + int(devices.size()) - 1);
            for (int i = 0; i < devices.size(); ++i)
                m_rows.insert(change.first + i, devices.at(i));
            endInsertRows();
            break;
        }
        case HierarchyChange::Moved: {
            // beginMoveRows returns false when the destination lies within the block or directly
            // behind it; endMoveRows must then not be called.
            if (!beginMoveRows({}, change.first, change.last, {}, change.destination))
                break;
            ++structuralChanges;
            const StorageIdList block = m_rows.mid(change.first, change.last - change.first + 1);
            m_rows.remove(change.first, block.size());
            // The destination counts rows before the move, so a block moving down must subtract
            // its own size once it is taken out. Moving rows 1 to 2 of A B C D E to 5 leaves A D
            // E, inserts at 5 - 2 = 3 and gives A D E B C.
            const int destination
                = change.destination < change.first ? change.destination : change.destination - int(block.size());
            for (int i = 0; i < block.size(); ++i)
                m_rows.insert(destination + i, block.at(i));
            endMoveRows();
            break;
        }
        case HierarchyChange::Reset:
            // Views read everything again after a reset, so earlier changes no longer count.
            // takeRows also renews m_generation, so later changes in this list that the new
            // reading already includes are skipped.
            structuralChanges = 0;
            beginResetModel();
            takeRows();
            endResetModel();
            break;
        default:
            break;
        }
    }
    // After two or more structural changes since the last reset, the first column of all rows is
    // announced as changed as well; a single change relies on its own row signals.
    if (!m_rows.isEmpty() && structuralChanges > 1)
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, 0));
}

#include "moc_FavDevicesModel.cpp"
