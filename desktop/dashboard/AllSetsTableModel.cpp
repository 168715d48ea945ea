/*
 * Mirrors the stored sets as rows that show a clone instead of the stored object. The storage's
 * signals arrive queued and carry a set's id; the slots find the row by that id, and addSet and
 * updateSet then fetch the stored set again through visitSet. m_clones, m_sqlIds and m_checked are
 * parallel lists that appendRow and removeSet change together. Marks pass through setChecked,
 * which announces the chosen ids, while its callers announce the overall state.
 */
#include "desktop/dashboard/AllSetsTableModel.h"

#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"

AllSetsTableModel::AllSetsTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
    // Connected before the first fill, so that a set added while the loop below runs is still
    // announced.
    connect(storage, &PolyvaneSetStorage::addedSet, this, &AllSetsTableModel::addSet, Qt::QueuedConnection);
    connect(storage, &PolyvaneSetStorage::updatedSet, this, &AllSetsTableModel::updateSet, Qt::QueuedConnection);
    connect(storage, &PolyvaneSetStorage::removedSet, this, &AllSetsTableModel::removeSet, Qt::QueuedConnection);
    for (const PolyvaneSet *set : storage->sets())
        storage->visitSet(set->sqlId(), [this](PolyvaneSet *stored) {
            if (stored)
                appendRow(stored);
        });
}

AllSetsTableModel::~AllSetsTableModel()
{
    // The deletion is posted: a clone goes when its thread's event loop next handles it, not
    // within this destructor.
    for (PolyvaneSet *clone : std::as_const(m_clones))
        clone->deleteLater();
}

void AllSetsTableModel::appendRow(PolyvaneSet *stored)
{
    // Made under the storage's read lock (see visitSet): the stored set cannot go while it is copied.
    const int sqlId = stored->sqlId();
    // The three lists grow together so that one row number fits them all. Nothing is announced
    // from here: addSet wraps the call in beginInsertRows and endInsertRows, while the constructor
    // runs before a view can be attached.
    m_clones.append(stored->clone());
    m_sqlIds.append(sqlId);
    m_checked.append(false);
    // The id is captured by value, as the set is already being destroyed when this signal comes.
    // When removedSet names the same id as well, the later call finds no row and does nothing.
    connect(stored, &QObject::destroyed, this, [this, sqlId] { removeSet(sqlId); });
    // By the row's id, not the sender: a queued signal may arrive after the storage released the set.
    connect(
        stored, &PolyvaneSet::itemRemoved, this, [this, sqlId] { updateSet(sqlId); }, Qt::QueuedConnection);
    connect(
        stored, &PolyvaneSet::itemAdded, this, [this, sqlId] { updateSet(sqlId); }, Qt::QueuedConnection);
}

int AllSetsTableModel::rowOf(int sqlId) const
{
    // Gives -1 for an id without a row, which the slots take as nothing to update or remove.
    return int(m_sqlIds.indexOf(sqlId));
}

int AllSetsTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_clones.size());
}

int AllSetsTableModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_columnCount;
}

QVariant AllSetsTableModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // Columns hidden by setColumnCount give no value, not even for the roles that are the same in
    // every column.
    if (row < 0 || row >= m_clones.size() || index.column() < 0 || index.column() >= m_columnCount)
        return {};
    const PolyvaneSet *set = m_clones.at(row);
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return set->title();
        case 1:
            return QString::number(set->itemCount());
        case 2:
            return QString::number(set->accountSqlIds().size());
        default:
            return {};
        }
    case TitleRole:
        return set->title();
    case SqlIdRole:
        return set->sqlId();
    case CheckedRole:
        return m_checked.at(row);
    default:
        return {};
    }
}

bool AllSetsTableModel::setChecked(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row();
    // The mark belongs to the row, not to a cell, so the column is not tested here. An invalid
    // index has row -1 and is refused.
    if (row < 0 || row >= m_clones.size() || role != CheckedRole)
        return false;
    const bool checked = value.toBool();
    if (m_checked.at(row) != checked) {
        m_checked[row] = checked;
        emit dataChanged(index, index, { CheckedRole });
        emit selectedSqlIdsChanged(selectedSqlIds());
    }
    return true;
}

bool AllSetsTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The overall state is compared around the change. With three rows of which one is checked,
    // checking a second announces nothing, since the state is PartiallyChecked before and after.
    const Qt::CheckState before = allSelected();
    const bool result = setChecked(index, value, role);
    if (allSelected() != before)
        emit allSelectedChanged(allSelected());
    return result;
}

QVariant AllSetsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return tr("Name");
    case 1:
        return tr("# Sensors");
    case 2:
        return tr("# Servers");
    case 3:
        return tr("Actions");
    default:
        return {};
    }
}

QHash<int, QByteArray> AllSetsTableModel::roleNames() const
{
    return { { Qt::DisplayRole, "display" }, { TitleRole, "title" }, { CheckedRole, "checked" } };
}

void AllSetsTableModel::setColumnCount(int newColumnCount)
{
    if (newColumnCount < 1 || newColumnCount > 4 || newColumnCount == m_columnCount)
        return;
    // Going from 4 columns to 2 removes columns 2 to 3, and going back inserts the same range. The
    // direction is kept in a variable because m_columnCount is overwritten before the matching end
    // call is chosen.
    const bool inserting = newColumnCount > m_columnCount;
    if (inserting)
        beginInsertColumns(QModelIndex(), m_columnCount, newColumnCount - 1);
    else
        beginRemoveColumns(QModelIndex(), newColumnCount, m_columnCount - 1);
    m_columnCount = newColumnCount;
    if (inserting)
        endInsertColumns();
    else
        endRemoveColumns();
    emit columnCountChanged(newColumnCount);
}

Qt::CheckState AllSetsTableModel::allSelected() const
{
    const auto checked = std::count(m_checked.cbegin(), m_checked.cend(), true);
    // Tested before the zero case: in an empty table both numbers are 0, and the result has to be
    // Checked.
    if (checked == m_checked.size())
        return Qt::Checked;
    return checked == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}

void AllSetsTableModel::setAllSelected(bool selected)
{
    // Uses setChecked rather than setData, so that allSelectedChanged comes once at the end and
    // not for the states in between. selectedSqlIdsChanged still comes for every row whose mark
    // changes.
    for (int row = 0; row < m_clones.size(); ++row)
        setChecked(index(row, 0), selected, CheckedRole);
    emit allSelectedChanged(allSelected());
}

QVariant AllSetsTableModel::selectedSqlIds() const
{
    QVariantList ids;
    for (int row = 0; row < m_clones.size(); ++row) {
        if (m_checked.at(row))
            ids.append(m_sqlIds.at(row));
    }
    return ids;
}

void AllSetsTableModel::setSelectedSqlIds(const QVariant &sqlIds)
{
    QList<int> wanted;
    for (const QVariant &id : sqlIds.toList())
        wanted.append(id.toInt());
    // Every row is written, so marks whose ids are not in the list are cleared. Ids without a row
    // are ignored.
    for (int row = 0; row < m_clones.size(); ++row)
        setData(index(row, 0), wanted.contains(m_sqlIds.at(row)), CheckedRole);
    emit allSelectedChanged(allSelected());
}

void AllSetsTableModel::addSet(int sqlId)
{
    // The constructor's fill may have taken the set before its queued addedSet arrives. Updating
    // the existing row then prevents a duplicate.
    if (rowOf(sqlId) != -1) {
        updateSet(sqlId);
        return;
    }
    PolyvaneSetStorage::instance()->visitSet(sqlId, [this](PolyvaneSet *stored) {
        if (!stored)
            return;
        // The insertion begins inside the visit, because only here is it certain that there is a
        // set to add.
        beginInsertRows(QModelIndex(), rowCount(), rowCount());
        appendRow(stored);
        endInsertRows();
    });
}

void AllSetsTableModel::updateSet(int sqlId)
{
    const int row = rowOf(sqlId);
    if (row == -1)
        return;
    bool updated = false;
    PolyvaneSetStorage::instance()->visitSet(sqlId, [this, row, &updated](PolyvaneSet *stored) {
        if (stored) {
            // Copied into the existing clone, so the pointer handed out earlier stays valid and
            // the row keeps its place and mark.
            m_clones.at(row)->copyFrom(*stored);
            updated = true;
        }
    });
    // The change is announced after visitSet has returned, so receivers of dataChanged do not run
    // under the storage's read lock.
    if (!updated)
        return;
    for (int column = 0; column < m_columnCount; ++column)
        emit dataChanged(index(row, column), index(row, column));
}

void AllSetsTableModel::removeSet(int sqlId)
{
    const int row = rowOf(sqlId);
    if (row == -1)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // The clone leaves the list at once but is deleted later from the event loop, after
    // endRemoveRows has told the views.
    m_clones.takeAt(row)->deleteLater();
    m_sqlIds.removeAt(row);
    m_checked.removeAt(row);
    endRemoveRows();
}

#include "moc_AllSetsTableModel.cpp"
