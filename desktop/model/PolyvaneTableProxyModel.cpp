/*
 * Filters a table by sensor state and sorts it by comparing whole Sensor records instead of cell
 * texts. m_columns translates between column positions and column ids for both. sort and
 * resumeSorting run through withSortKeys, which reads one key per source row beforehand; lessThan
 * uses these keys while they exist and reads the two rows itself at other times, as when dynamic
 * sorting places a changed row.
 */
#include "PolyvaneTableProxyModel.h"

#include "desktop/model/CompareServerObjects.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/records/Sensor.h"

namespace PolyvaneTableProxyModelInternal {
// Column ids, not positions: columnIndex and lessThan translate between the two through m_columns.
constexpr int statusColumn = 5;
constexpr int downtimeSinceColumn = 6;
constexpr int priorityColumn = 8;
constexpr Vrax::SensorsRequestTypes everyState = Vrax::SensorsRequestType::Up | Vrax::SensorsRequestType::Warning
    | Vrax::SensorsRequestType::Down | Vrax::SensorsRequestType::Paused | Vrax::SensorsRequestType::Unusual
    | Vrax::SensorsRequestType::DownAcknowledged | Vrax::SensorsRequestType::Unknown;

Vrax::SensorsRequestType stateFlag(int status)
{
    using Flag = Vrax::SensorsRequestType;
    switch (status) {
    case 3:
        return Flag::Up;
    case 4:
        return Flag::Warning;
    case 5:
        return Flag::Down;
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
        return Flag::Paused;
    case 10:
        return Flag::Unusual;
    case 13:
        return Flag::DownAcknowledged;
    default:
        return Flag::Unknown;
    }
}
} // namespace PolyvaneTableProxyModelInternal

PolyvaneTableProxyModel::PolyvaneTableProxyModel(bool alwaysCompareSensors, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_statusFilter(Vrax::SensorsRequestTypes::fromInt(0x37FD))
    , m_alwaysCompareSensors(alwaysCompareSensors)
{
    setDynamicSortFilter(true);
}

void PolyvaneTableProxyModel::setStatusFilter(Vrax::SensorsRequestTypes filter)
{
    m_statusFilter = filter;
    invalidateFilter();
}

void PolyvaneTableProxyModel::setColumns(const QList<int> &columns)
{
    // Only stored here; the filter and the sort use the list from their next run on.
    m_columns = columns;
}

int PolyvaneTableProxyModel::columnIndex(int columnId) const
{
    // With the columns 0, 5, 8 the id 5 gives position 1. An id not listed gives -1, so the filter
    // finds no status cell and lets the row through.
    return int(m_columns.indexOf(columnId));
}

bool PolyvaneTableProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    using namespace PolyvaneTableProxyModelInternal;
    // A filter that lets every state through needs no row read: a table of 100,000 rows is taken in at once.
    if ((m_statusFilter & everyState) == everyState)
        return true;
    const QModelIndex cell = sourceModel()->index(sourceRow, columnIndex(statusColumn), sourceParent);
    const QVariant value = cell.data(ObjectRoles::RawValue);
    if (!cell.isValid() || !value.isValid())
        return true;
    const int status = value.toInt();
    if (status == 14) // Down (Partial) counts as down for a filter that asks for down sensors only
        return m_statusFilter.testAnyFlags(Vrax::SensorsRequestType::Down | Vrax::SensorsRequestType::DownPartial);
    return m_statusFilter.testFlag(stateFlag(status));
}

void PolyvaneTableProxyModel::sort(int column, Qt::SortOrder order)
{
    withSortKeys([this, column, order] { QSortFilterProxyModel::sort(column, order); });
}

void PolyvaneTableProxyModel::holdSorting()
{
    // Rows that change from now on keep their place until resumeSorting.
    setDynamicSortFilter(false);
}

void PolyvaneTableProxyModel::resumeSorting()
{
    // Turned on again, dynamic sorting sorts the whole table.
    withSortKeys([this] { setDynamicSortFilter(true); });
}

void PolyvaneTableProxyModel::withSortKeys(const std::function<void()> &sorting)
{
    QAbstractItemModel *source = sourceModel();
    if (source) {
        const int rows = source->rowCount();
        // Key n belongs to source row n, which lessThan relies on.
        m_sortKeys.reserve(size_t(rows));
        for (int row = 0; row < rows; ++row)
            m_sortKeys.push_back(readSortKey(source->index(row, 0)));
    }
    sorting();
    // The keys hold only for the rows as just read; kept longer, they would let lessThan compare
    // old values.
    m_sortKeys.clear();
    m_sortKeys.shrink_to_fit();
}

PolyvaneTableProxyModel::SortKey PolyvaneTableProxyModel::readSortKey(const QModelIndex &first) const
{
    SortKey key;
    key.sqlId = first.data(ObjectRoles::SqlIdRole).toInt();
    key.record = first.data(ObjectRoles::ObjectRole);
    key.isSensor = key.record.canConvert<Sensor>();
    // A value that only converts to a record is made one once, so that the key holds a record to read.
    if (key.isSensor && key.record.metaType() != QMetaType::fromType<Sensor>())
        key.record = QVariant::fromValue(key.record.value<Sensor>());
    key.text = first.data().toString();
    return key;
}

bool PolyvaneTableProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    using namespace PolyvaneTableProxyModelInternal;
    const QModelIndex leftFirst = left.sibling(left.row(), 0);
    const QModelIndex rightFirst = right.sibling(right.row(), 0);
    // The keys fit only top-level rows, and only when there is one per source row. Outside
    // withSortKeys the list is empty, so both rows are read here.
    const bool cached = !leftFirst.parent().isValid() && size_t(sourceModel()->rowCount()) == m_sortKeys.size();
    SortKey leftRead;
    SortKey rightRead;
    const SortKey &leftKey = cached ? m_sortKeys[size_t(leftFirst.row())] : (leftRead = readSortKey(leftFirst));
    const SortKey &rightKey = cached ? m_sortKeys[size_t(rightFirst.row())] : (rightRead = readSortKey(rightFirst));
    const int sorted = sortColumn();
    // With the columns 0, 5, 8, sorting by position 1 compares column id 5; a position outside the
    // list is used as the id itself.
    const int column = sorted >= 0 && sorted < m_columns.size() ? m_columns.at(sorted) : sorted;
    // In these three columns, rows with the same id keep their source order in both directions.
    // For a descending sort Qt calls lessThan with the rows swapped: of rows 2 and 5 it asks 5
    // against 2, 5 > 2 holds, and row 2 stays first.
    if (!m_alwaysCompareSensors && leftKey.sqlId == rightKey.sqlId
        && (column == statusColumn || column == downtimeSinceColumn || column == priorityColumn))
        return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
    // Without two records only the cells can be compared, which Qt does by its sort role.
    if (!leftKey.isSensor || !rightKey.isSensor)
        return QSortFilterProxyModel::lessThan(left, right);
    return compareServerObjects(column, leftKey.sensor(), rightKey.sensor(), leftKey.text, rightKey.text, leftKey.sqlId,
        rightKey.sqlId, sortOrder());
}

#include "moc_PolyvaneTableProxyModel.cpp"
