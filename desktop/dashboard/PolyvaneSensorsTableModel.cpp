/*
 * Presents the sensor list as a Qt table by keeping two structures on the model's side: `m_rows`,
 * a copy of the list's rows in list order, and `m_order`, which names the list row shown at each
 * table row. List signals pass through a queue, are checked against the generation and then patch
 * both structures. Inserts, removals and new orders are announced to the views, while a move
 * inside the list changes only the numbering. A signal that does not fit the copy leads to a fresh
 * copy, except for updates, where just the bad row is skipped. Sensor records are not stored per
 * row but fetched on demand.
 */
#include "desktop/dashboard/PolyvaneSensorsTableModel.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/PacedCallQueue.h"
#include "desktop/widgets/StatusPresentation.h"
#include "shared/SameElements.h"

#include <algorithm>
#include <vector>

namespace PolyvaneSensorsTableInternal {
// The values index `m_headers`, so the order here and the order of the titles in the constructor
// must stay the same.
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

// Columns missing here yield an empty value: `cell` answers the server name itself, and the
// priority goes out as a number under `ObjectRole`.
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
    , m_changes(new PacedCallQueue(this))
{
    // The list's changes come from its own thread, in bursts when many servers' pages arrive together; they are
    // applied in their order, a few per pass of the event loop.
    follow(&PolyvaneSensorList::rowsInserted, &PolyvaneSensorsTableModel::sensorTableRowsInserted);
    // Moves carry list row numbers, not table rows; the same holds for inserts, removals and
    // updates.
    follow(&PolyvaneSensorList::rowsMoved, &PolyvaneSensorsTableModel::sensorTableRowsMoved);
    follow(&PolyvaneSensorList::rowsRemoved, &PolyvaneSensorsTableModel::sensorTableRowsRemoved);
    follow(&PolyvaneSensorList::rowsUpdated, &PolyvaneSensorsTableModel::sensorTableRowsUpdated);
    follow(&PolyvaneSensorList::reseted, &PolyvaneSensorsTableModel::sensorTableReseted);
    follow(&PolyvaneSensorList::orderChanged, &PolyvaneSensorsTableModel::sensorTableOrderChanged);
    // The copy comes after the connections, so a change made in between is not lost: it is either
    // in the copy already, and dropped by its generation, or applied on top of it.
    copyRows(m_list->items(&m_generation, &m_order));
}

int PolyvaneSensorsTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PolyvaneSensorsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant PolyvaneSensorsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()) || index.column() >= m_headers.size())
        return {};
    const PolyvaneSensorList::SensorListItem &item = shownItem(index.row());
    // Answered from the row alone, without a lookup in the data storage.
    if (role == ObjectRoles::StorageIdRole)
        return QVariant::fromValue(item.storageId);
    // One record is cached because a view asks for many columns and roles of the same row in
    // succession. Going to another sensor replaces it, and `sensorTableRowsUpdated` and
    // `fullReset` mark it stale.
    if (!m_cacheValid || m_cachedId != item.storageId) {
        m_cachedSensor = m_dataStorage->sensor(item.storageId);
        m_cachedId = item.storageId;
        m_cacheValid = true;
    }
    return cell(index.column(), item, role);
}

// Reads `m_cachedSensor`, so `data` must have loaded the record for `item` before calling this.
QVariant PolyvaneSensorsTableModel::cell(int column, const PolyvaneSensorList::SensorListItem &item, int role) const
{
    using namespace PolyvaneSensorsTableInternal;
    const Sensor &sensor = m_cachedSensor;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (column == ServerColumn) {
            const Account *account = CentralInformationManager::instance()->account(item.accountSqlId);
            // The account may not be found, in which case the cell stays empty.
            return account ? QVariant(account->displayName()) : QVariant();
        }
        return displayOf(column, sensor);
    case Qt::DecorationRole:
        return column == NameColumn ? QVariant(statusIconPixmap(sensor.statusRaw(), 14, 14)) : QVariant();
    case Qt::TextAlignmentRole:
        return alignmentOf(column);
    // This role differs by column: the server column hands out the whole sensor, the priority
    // column just its priority.
    case ObjectRoles::ObjectRole:
        if (column == ServerColumn)
            return QVariant::fromValue(sensor);
        return column == PriorityColumn ? QVariant(sensor.priority()) : QVariant();
    case ObjectRoles::StatusRole:
        if (column == NameColumn || column == StatusColumn)
            return sensor.statusRaw();
        // The raw downtime goes with the text that `displayOf` gives for the same column.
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

// `Args` is deduced from both pointers, so a handler must take exactly the parameters of its
// signal. The queued connection brings the call to the model's thread, and the inner lambda
// captures the arguments by copy because they have to outlive this call until the queue runs it.
template<typename... Args>
void PolyvaneSensorsTableModel::follow(
    void (PolyvaneSensorList::*signal)(Args...), void (PolyvaneSensorsTableModel::*apply)(Args...))
{
    connect(
        m_list, signal, this,
        [this, apply](
            Args... arguments) { m_changes->enqueue([this, apply, arguments...] { (this->*apply)(arguments...); }); },
        Qt::QueuedConnection);
}

// Each handler calls this once, before anything else, since it also records the generation. With a
// copy at generation 7, a queued signal numbered 7 or lower is dropped and 8 is applied. After a
// full reset the same test discards the signals that the new copy already includes.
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
    // `first` may equal the row count, which appends.
    if (first < 0 || first > int(m_rows.size()) || last < first || newItems.size() != last - first + 1) {
        qWarning() << "sensorTableRowsInserted(): signal is not applicable to current list, this should never happen! "
                      "Doing full reset.";
        fullReset();
        return;
    }
    const int count = last - first + 1;
    const int shown = int(m_order.size());
    // New rows enter at the end of the table wherever they stand in the list. With order 2, 0, 1
    // and list rows 1..2 inserted, the old entries become 4, 0, 3 and the order ends as 4, 0, 3,
    // 1, 2; the views see table rows 3..4 appear.
    beginInsertRows(QModelIndex(), shown, shown + count - 1);
    m_rows.insert(m_rows.begin() + first, newItems.cbegin(), newItems.cend());
    for (int &row : m_order) {
        if (row >= first)
            row += count;
    }
    for (int row = first; row <= last; ++row)
        m_order.append(row);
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
    // The shown rows stay where they are; the order that follows places them.
    if (target >= start && target <= end + 1)
        return;
    // Moving rows 1..2 of five before row 4 gives 0, 2, 3, 1, 4. `m_rows` and `m_order` are
    // renumbered by the same mapping, so each table row still shows the same sensor and no view
    // needs a signal.
    const QList<int> newRowOfOld = PolyvaneSensorList::rowsAfterMove(count, start, end, target);
    const std::deque<PolyvaneSensorList::SensorListItem> old = m_rows;
    for (int row = 0; row < count; ++row)
        m_rows[size_t(newRowOfOld.at(row))] = old.at(size_t(row));
    for (int &row : m_order)
        row = newRowOfOld.at(row);
}

void PolyvaneSensorsTableModel::sensorTableRowsRemoved(int first, int last, quint64 generation)
{
    if (!isNewer(generation))
        return;
    if (first < 0 || first > last || last >= int(m_rows.size())) {
        qWarning() << "sensorTableRowsRemoved(): signal is not applicable to current list, this should never happen! "
                      "Doing full reset.";
        fullReset();
        return;
    }
    const int count = last - first + 1;
    // Taken before anything changes, because the list rows must be translated to table rows with
    // the old order.
    const QList<int> shown = shownRows();
    QList<int> removedAt;
    for (int row = first; row <= last; ++row)
        removedAt.append(shown.at(row));
    std::sort(removedAt.begin(), removedAt.end());
    // The places are sorted and distinct, so they are adjacent exactly when their span equals the
    // count. Removing list rows 3..4 from order 4, 0, 3, 1, 2 finds places 0 and 2, a span of 3
    // for 2 rows; the order first becomes 0, 1, 2, 4, 3 and the removal then starts at table row
    // 3.
    if (removedAt.constLast() - removedAt.constFirst() + 1 != count) {
        // Rows spread over the table go to its end first, so that one removal takes them all.
        QList<int> order;
        order.reserve(m_order.size());
        for (int row : std::as_const(m_order)) {
            if (row < first || row > last)
                order.append(row);
        }
        for (int row : std::as_const(removedAt))
            order.append(m_order.at(row));
        // Must be finished before `beginRemoveRows`, as it sends layout signals of its own.
        applyOrder(order);
        removedAt = { int(m_order.size()) - count };
    }
    const int from = removedAt.constFirst();
    beginRemoveRows(QModelIndex(), from, from + count - 1);
    m_order.remove(from, count);
    // Closes the gap in the numbering, so that `m_order` again holds each index of the shortened
    // `m_rows` once.
    for (int &row : m_order) {
        if (row > last)
            row -= count;
    }
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
    endRemoveRows();
}

void PolyvaneSensorsTableModel::sensorTableRowsUpdated(const QList<int> &rows, quint64 generation)
{
    if (!isNewer(generation))
        return;
    const QList<int> shown = shownRows();
    for (int row : rows) {
        if (row < 0 || row >= int(m_rows.size())) {
            qWarning() << "sensorTableRowsUpdated(): signal is not applicable to current list, this should never "
                          "happen!";
            continue;
        }
        // The stale record has to go before `dataChanged`, since a view may read the cell again
        // while handling the signal.
        if (m_cachedId == m_rows.at(size_t(row)).storageId)
            m_cacheValid = false;
        const int at = shown.at(row);
        for (int column = 0; column < m_headers.size(); ++column)
            emit dataChanged(index(at, column), index(at, column), {});
    }
}

void PolyvaneSensorsTableModel::sensorTableReseted(quint64 generation)
{
    if (isNewer(generation))
        fullReset();
}

void PolyvaneSensorsTableModel::sensorTableOrderChanged(const QList<int> &order, quint64 generation)
{
    if (!isNewer(generation))
        return;
    // Checks that the order is a permutation of the rows. A missing, repeated or out-of-range row
    // would break the reverse lookup in `shownRows`; the range is tested first so that `seen` is
    // never indexed outside its bounds.
    std::vector<bool> seen(size_t(m_rows.size()), false);
    const bool fits = size_t(order.size()) == m_rows.size() && std::all_of(order.cbegin(), order.cend(), [&](int row) {
        const bool fresh = row >= 0 && row < int(m_rows.size()) && !seen[size_t(row)];
        if (fresh)
            seen[size_t(row)] = true;
        return fresh;
    });
    if (!fits) {
        qWarning() << "sensorTableOrderChanged(): signal is not applicable to current list, this should never happen! "
                      "Doing full reset.";
        fullReset();
        return;
    }
    applyOrder(order);
}

void PolyvaneSensorsTableModel::fullReset()
{
    beginResetModel();
    // Rows, order and generation are replaced together, so that they describe the same state of
    // the list.
    copyRows(m_list->items(&m_generation, &m_order));
    // Updates that the new generation causes to be dropped would otherwise leave an old record in
    // the cache.
    m_cacheValid = false;
    endResetModel();
}

void PolyvaneSensorsTableModel::copyRows(const PolyvaneSensorList::SensorListItems &rows)
{
    m_rows.assign(rows.cbegin(), rows.cend());
}

// The inverse of `m_order`: for order 2, 0, 1 the result is 1, 2, 0, so list row 0 is shown at
// table row 1. It relies on `m_order` holding every row once.
QList<int> PolyvaneSensorsTableModel::shownRows() const
{
    QList<int> shown(qsizetype(m_rows.size()));
    for (int at = 0; at < m_order.size(); ++at)
        shown[m_order.at(at)] = at;
    return shown;
}

// Expects a permutation of the current rows; `sensorTableOrderChanged` checks this for orders
// coming from the list.
void PolyvaneSensorsTableModel::applyOrder(const QList<int> &order)
{
    if (sameElements(order, m_order))
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QList<int> oldOrder = m_order;
    m_order = order;
    const QList<int> shown = shownRows();
    // Read after `layoutAboutToBeChanged`, because receivers may create persistent indexes in
    // response to it.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    // Selections and other persistent indexes follow their sensor: old table row to list row, then
    // list row to new table row. When order 2, 0, 1 becomes 0, 1, 2, an index at table row 0
    // stands for list row 2 and moves to table row 2.
    for (const QModelIndex &index : before)
        after.append(this->index(shown.at(oldOrder.at(index.row())), index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

#include "moc_PolyvaneSensorsTableModel.cpp"
