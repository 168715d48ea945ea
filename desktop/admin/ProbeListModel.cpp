/*
 * Holds a flat list of probes with a check state each and derives the overall state from the rows
 * on demand, so there is no stored total to go stale. Check changes go through setData(),
 * including those of checkAll(), which keeps the refusal of invalid rows and the change signals in
 * one place.
 */
#include "ProbeListModel.h"

namespace VraxConfigDataTransfer {

ProbeListModel::ProbeListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

// Refuses indexes that are invalid, out of range, of another model or with a parent, so callers
// can use the row on m_items unchecked.
bool ProbeListModel::validIndex(const QModelIndex &index) const
{
    return checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid);
}

int ProbeListModel::rowCount(const QModelIndex &) const
{
    return int(m_items.size());
}

QVariant ProbeListModel::data(const QModelIndex &index, int role) const
{
    if (!validIndex(index))
        return {};
    const ProbeListItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return item.probeName;
    case Qt::CheckStateRole:
        return item.checkState;
    case Qt::UserRole:
        return item.probeInvalid;
    default:
        return {};
    }
}

// Compares the overall state before and after the change to decide what to signal. With three
// valid unchecked rows, checking the first signals a partial state and a selection, the second
// signals neither, and the third signals only that all are checked.
bool ProbeListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!validIndex(index) || role != Qt::CheckStateRole)
        return false;
    ProbeListItem &item = m_items[index.row()];
    if (item.probeInvalid)
        return false;
    const auto newState = Qt::CheckState(value.toInt());
    // Returns true without storing or signalling anything: a row is either checked or unchecked,
    // and a partial state exists only for the whole list.
    if (newState == Qt::PartiallyChecked || newState == item.checkState)
        return true;
    const Qt::CheckState before = getAllChecked();
    item.checkState = newState;
    emit dataChanged(index, index, {});
    const Qt::CheckState after = getAllChecked();
    if (after != before) {
        emit allCheckedChanged(after);
        if (after == Qt::Unchecked)
            emit probesSelectedChanged(false);
        else if (before == Qt::Unchecked)
            emit probesSelectedChanged(true);
    }
    return true;
}

Qt::ItemFlags ProbeListModel::flags(const QModelIndex &index) const
{
    if (!validIndex(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = QAbstractListModel::flags(index);
    if (!m_items.at(index.row()).probeInvalid)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QHash<int, QByteArray> ProbeListModel::roleNames() const
{
    return { { Qt::DisplayRole, "probeName" }, { Qt::CheckStateRole, "probeChecked" },
        { Qt::UserRole, "probeInvalid" } };
}

void ProbeListModel::checkAll(Qt::CheckState newState)
{
    for (int row = 0; row < m_items.size(); ++row)
        setData(index(row, 0), QVariant::fromValue(newState), Qt::CheckStateRole);
}

// Invalid rows are skipped, since they can't be checked and would otherwise keep the list from
// ever being fully checked. A list that is empty or has only invalid rows counts as unchecked.
Qt::CheckState ProbeListModel::getAllChecked() const
{
    bool checked = false;
    bool unchecked = false;
    for (const ProbeListItem &item : m_items) {
        if (item.probeInvalid)
            continue;
        (item.checkState == Qt::Checked ? checked : unchecked) = true;
        if (checked && unchecked)
            return Qt::PartiallyChecked;
    }
    return checked ? Qt::Checked : Qt::Unchecked;
}

bool ProbeListModel::probeIsSelected() const
{
    return std::any_of(
        m_items.cbegin(), m_items.cend(), [](const ProbeListItem &item) { return item.checkState == Qt::Checked; });
}

QList<int> ProbeListModel::checkedProbeIds() const
{
    QList<int> ids;
    for (const ProbeListItem &item : m_items) {
        if (item.checkState == Qt::Checked)
            ids.append(item.probeId);
    }
    return ids;
}

void ProbeListModel::setProbes(const TransferItemList &probeList)
{
    beginResetModel();
    // Read before the rows are cleared, as the new ones all start unchecked and would hide the
    // change.
    const bool hadChecked = getAllChecked() != Qt::Unchecked;
    m_items.clear();
    for (const TransferItem &probe : probeList)
        m_items.append({ probe.name, Qt::Unchecked, probe.id, probe.invalid });
    endResetModel();
    if (hadChecked)
        emit allCheckedChanged(Qt::Unchecked);
}

} // namespace VraxConfigDataTransfer

#include "moc_ProbeListModel.cpp"
