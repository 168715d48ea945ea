/*
 * Lists the server accounts as rows that can be checked, in the stored order, and keeps the list
 * in step with the account manager while it lives. Each row holds its own name, address and check
 * mark, so an account's changes show only after accountsChanged() has read them again. Every
 * change of a check mark goes through setChecked(), which reports the new selection. The summary
 * state of all rows is reported by its callers, so that a bulk change announces it once.
 */
#include "desktop/dashboard/ServerListModel.h"

#include "desktop/storage/Account.h"
#include "shared/AppSettings.h"

// Takes the stored order first and then appends the accounts it does not mention. With a stored
// order of 3, 1, 9 and accounts 1, 2, 3 the rows are 3, 1, 2: the unknown 9 is dropped and 2 comes
// last.
ServerListModel::ServerListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    AppSettings settings;
    const QVariantList order = settings.value(QStringLiteral("multiCore/accountOrder")).toList();
    CentralInformationManager *manager = CentralInformationManager::instance();
    connect(manager, &CentralInformationManager::accountsChanged, this, &ServerListModel::accountsChanged);
    for (const QVariant &element : order) {
        bool ok = false;
        const int sqlId = element.toInt(&ok);
        if (ok && manager->contains(sqlId))
            appendAccount(sqlId);
    }
    for (int sqlId : manager->sqlIds()) {
        if (std::none_of(m_rows.cbegin(), m_rows.cend(), [sqlId](const Entry &row) { return row.sqlId == sqlId; }))
            appendAccount(sqlId);
    }
}

// Sends no model signals; once views may be attached, the caller has to wrap it in
// beginInsertRows() and endInsertRows(). A new row starts unchecked.
void ServerListModel::appendAccount(int sqlId)
{
    const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(sqlId);
    if (account)
        m_rows.append({ account->displayName(), account->server(), sqlId, false });
}

int ServerListModel::rowCount(const QModelIndex &parent) const
{
    // Rows of a flat list have no children, so a valid parent has none to count.
    if (parent.isValid())
        return 0;
    return int(m_rows.size());
}

int ServerListModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_columnCount;
}

QVariant ServerListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Entry &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? row.name : row.address;
    case ServerAddressRole:
        return row.address;
    case CheckedRole:
        return row.checked;
    default:
        return {};
    }
}

// Signals are sent only for a real change, but an unchanged value still counts as success. The
// summary signal is left to the caller.
bool ServerListModel::setChecked(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.row() >= m_rows.size() || role != CheckedRole)
        return false;
    const bool checked = value.toBool();
    Entry &row = m_rows[index.row()];
    if (row.checked != checked) {
        row.checked = checked;
        emit dataChanged(index, index, { CheckedRole });
        emit selectedSqlIdsChanged(selectedSqlIds());
    }
    return true;
}

bool ServerListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // With three unchecked rows, checking the first changes the state to partial and the third
    // changes it to checked; the second leaves it partial and sends no summary signal.
    const Qt::CheckState before = allSelected();
    const bool result = setChecked(index, value, role);
    if (allSelected() != before)
        emit allSelectedChanged(allSelected());
    return result;
}

QVariant ServerListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return tr("Server");
    if (section == 1)
        return tr("Address");
    return {};
}

QHash<int, QByteArray> ServerListModel::roleNames() const
{
    return { { Qt::DisplayRole, "display" }, { ServerAddressRole, "serverAddress" }, { CheckedRole, "checked" } };
}

Qt::CheckState ServerListModel::allSelected() const
{
    const auto checked = std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Entry &row) { return row.checked; });
    // Tested first so that an empty list counts as unchecked; comparing 0 with its size would
    // otherwise make it checked.
    if (checked == 0)
        return Qt::Unchecked;
    return checked == m_rows.size() ? Qt::Checked : Qt::PartiallyChecked;
}

// Each row that changes reports the selection reached so far: with one of four rows checked,
// selecting all sends selectedSqlIdsChanged three times, then the summary once.
void ServerListModel::setAllSelected(bool selected)
{
    for (int row = 0; row < m_rows.size(); ++row)
        setChecked(index(row), selected, CheckedRole);
    emit allSelectedChanged(allSelected());
}

QVariant ServerListModel::selectedSqlIds() const
{
    QVariantList ids;
    for (const Entry &row : m_rows) {
        if (row.checked)
            ids.append(row.sqlId);
    }
    return ids;
}

// Replaces the selection: listed rows whose id is missing from the argument are unchecked, and ids
// without a row have no effect.
void ServerListModel::setSelectedSqlIds(const QVariant &sqlIds)
{
    QList<int> wanted;
    for (const QVariant &id : sqlIds.toList())
        wanted.append(id.toInt());
    for (int row = 0; row < m_rows.size(); ++row)
        setChecked(index(row), wanted.contains(m_rows.at(row).sqlId), CheckedRole);
    emit allSelectedChanged(allSelected());
}

void ServerListModel::setColumnCount(int newColumnCount)
{
    // Only one or two columns are possible; other values, and the current one, are ignored without
    // a signal.
    if ((newColumnCount != 1 && newColumnCount != 2) || newColumnCount == m_columnCount)
        return;
    // Going from 1 to 2 inserts column 1 to 1, and going from 2 to 1 removes column 1 to 1.
    if (newColumnCount > m_columnCount)
        beginInsertColumns(QModelIndex(), m_columnCount, newColumnCount - 1);
    else
        beginRemoveColumns(QModelIndex(), newColumnCount, m_columnCount - 1);
    // Kept in a variable because the comparison would be false for either direction once
    // m_columnCount is overwritten.
    const bool inserting = newColumnCount > m_columnCount;
    m_columnCount = newColumnCount;
    if (inserting)
        endInsertColumns();
    else
        endRemoveColumns();
}

void ServerListModel::accountsChanged(CentralInformationManager::UpdateType updateType, int id)
{
    const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(), [id](const Entry &row) { return row.sqlId == id; });
    if (found == m_rows.cend()) {
        // An account added while the dialog lives is offered at once, unchecked, after those listed before it.
        if (updateType == CentralInformationManager::Added && CentralInformationManager::instance()->contains(id)) {
            beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size()));
            appendAccount(id);
            endInsertRows();
            // The new row is unchecked, so a list that was fully checked becomes partially
            // checked.
            emit allSelectedChanged(allSelected());
        }
        return;
    }
    // The row number is taken before the list changes, since removing an element invalidates the
    // iterator.
    const int row = int(found - m_rows.cbegin());
    if (updateType == CentralInformationManager::Removed) {
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.removeAt(row);
        endRemoveRows();
        // Removing the only unchecked row can make the rest fully checked.
        emit allSelectedChanged(allSelected());
    } else if (updateType == CentralInformationManager::Updated) {
        // A renamed or moved account is shown as it is now.
        if (const QSharedPointer<Account> account = CentralInformationManager::instance()->sharedAccount(id)) {
            m_rows[row].name = account->displayName();
            m_rows[row].address = account->server();
        }
        // Covers every current column, as both the name and the address may have changed; the
        // check mark is kept.
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

#include "moc_ServerListModel.cpp"
