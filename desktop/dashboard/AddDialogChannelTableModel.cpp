/*
 * Holds one sensor's channels as table rows with a check mark in column 0, and limits how many
 * marks can be set at once. setChannels replaces the rows and drops the marks, setData changes a
 * single mark, and checkedChannelIds reads the choice back in row order. m_channels and m_checked
 * run in parallel, and m_checkedCount equals the number of true entries in m_checked, so code that
 * changes one of them has to keep the others in step.
 */
#include "desktop/dashboard/AddDialogChannelTableModel.h"

AddDialogChannelTableModel::AddDialogChannelTableModel(QObject *parent)
    : AbstractChannelTableModel(parent)
{ }

int AddDialogChannelTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_channels.size());
}

int AddDialogChannelTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant AddDialogChannelTableModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= m_channels.size() || index.column() < 0 || index.column() >= 5)
        return {};
    // The mark exists in column 0 alone; the other columns answer this role with an empty value.
    if (role == CheckedRole)
        return index.column() == 0 ? QVariant(m_checked.at(row)) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    const Channel &channel = *m_channels.at(row);
    switch (index.column()) {
    case 0:
        return channel.name();
    case 1:
        return channel.id();
    case 2:
        return channel.lastValue();
    case 3:
        return channel.allTimeMinimum();
    default:
        return channel.allTimeMaximum();
    }
}

bool AddDialogChannelTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= m_channels.size() || index.column() != 0 || role != CheckedRole)
        return false;
    const bool checked = value.toBool();
    // The limit concerns checking only: with five marks set, a sixth check returns false, while
    // unchecking one still passes and brings the count down to 4.
    if (m_checked.at(row) == checked || (checked && m_checkedCount >= MaximumChecked))
        return false;
    m_checked[row] = checked;
    m_checkedCount += checked ? 1 : -1;
    emit dataChanged(index, index, { CheckedRole });
    emit channelSelectedChanged(true);
    return true;
}

QHash<int, QByteArray> AddDialogChannelTableModel::roleNames() const
{
    return { { Qt::DisplayRole, "display" }, { CheckedRole, "checked" } };
}

void AddDialogChannelTableModel::setChannels(const QList<QSharedPointer<const Channel>> &channels)
{
    // Read before the reset, because m_checkedCount is 0 afterwards and the former choice could no
    // longer be told.
    const bool wasSelected = channelSelected();
    beginResetModel();
    m_channels = channels;
    m_checked = QList<bool>(channels.size(), false);
    m_checkedCount = 0;
    endResetModel();
    // New rows start unchecked: whatever offers to save the choice has to hear that there is none.
    if (wasSelected)
        emit channelSelectedChanged(false);
}

void AddDialogChannelTableModel::clear()
{
    beginResetModel();
    m_channels.clear();
    m_checked.clear();
    m_checkedCount = 0;
    endResetModel();
    // Sent even when nothing was checked, whereas setChannels announces only the loss of a choice.
    emit channelSelectedChanged(false);
}

QVariantList AddDialogChannelTableModel::checkedChannelIds() const
{
    QVariantList ids;
    for (int row = 0; row < m_channels.size(); ++row) {
        if (m_checked.at(row))
            ids.append(m_channels.at(row)->id());
    }
    return ids;
}

#include "moc_AddDialogChannelTableModel.cpp"
