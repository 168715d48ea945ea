/*
 * Keeps a table with one row per account, showing its connection and its sensor counts by status.
 * loadAccounts() creates the rows and asks by signal for fresh data; later account signals lead to
 * refreshRow(), which rewrites the row's cells and emits updated(). The account's id, stored under
 * Qt::UserRole in the server column, links a row to its account, so rows are found by searching
 * and not by a remembered number.
 */
#include "desktop/dashboard/SensorsReportModel.h"

#include "desktop/storage/Account.h"
#include "desktop/storage/Status.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"

#include <QMetaEnum>
#include <QReadLocker>
#include <numeric>

namespace {

// The raw state whose name heads each count column, from "Down" on.
constexpr int countColumnStates[] = { 5, 14, 13, 4, 10, 3, 12, 1 };

// The order must match countColumnStates and the column ids from ColumnSensorDown on, because all
// three are joined by position. At offset 3, for example, the header takes state 4 and the cell
// takes warnSens().
QList<int> statusCounters(const Status &status)
{
    return { status.alarms(), status.partialAlarms(), status.ackAlarms(), status.warnSens(), status.unusualSens(),
        status.upSens(), status.pausedSens(), status.unknownSens() };
}

} // namespace

// Starts with columns but no rows. Account updates that come before loadAccounts() find no row,
// and refreshRow() drops them.
SensorsReportModel::SensorsReportModel(CentralInformationManager *manager, QObject *parent)
    : QStandardItemModel(parent)
    , m_manager(manager)
    , m_time(QDateTime::currentDateTimeUtc())
{
    setColumnCount(columnIdCount());
    for (int sqlId : m_manager->sqlIds()) {
        if (Account *account = m_manager->account(sqlId))
            connectAccount(account);
    }
    connect(m_manager, &CentralInformationManager::accountsChanged, this, &SensorsReportModel::onAccountsChanged);
}

int SensorsReportModel::columnIdCount()
{
    // Counted from the enum's meta data, so a new column id widens the table by itself. Without a
    // case of its own it falls into the count branches of headerData() and cellContent(), where it
    // needs an entry in both lists.
    return QMetaEnum::fromType<ColumnId>().keyCount();
}

Qt::Alignment SensorsReportModel::columnAlignment(int column)
{
    if (column == ColumnServer || column == ColumnLoginName)
        return Qt::AlignLeft | Qt::AlignVCenter;
    if (column == ColumnValid)
        return Qt::AlignCenter;
    return Qt::AlignRight | Qt::AlignVCenter;
}

QVariant SensorsReportModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(columnAlignment(index.column()));
    if (role == Qt::ToolTipRole) {
        // Looked up at each request, so the tooltip shows the current display name and is absent
        // once the account is gone.
        const Account *account = m_manager->account(sqlIdOfRow(index.row()));
        return account ? QVariant(plainToolTip(account->displayName())) : QVariant();
    }
    return QStandardItemModel::data(index, role);
}

QVariant SensorsReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // A row whose account is no longer known gets an empty header in place of its number.
        if (role == Qt::DisplayRole && !m_manager->account(sqlIdOfRow(section)))
            return {};
        return QStandardItemModel::headerData(section, orientation, role);
    }
    if (role != Qt::DisplayRole || section < 0 || section >= columnIdCount())
        return QStandardItemModel::headerData(section, orientation, role);
    switch (section) {
    case ColumnServer:
        return tr("Server");
    case ColumnLoginName:
        return tr("Login Name");
    case ColumnDateTime:
        return tr("Time Stamp");
    case ColumnValid:
        return tr("Connected");
    case ColumnSensorTotal:
        return tr("Sensors");
    default:
        return statusText(countColumnStates[section - ColumnSensorDown]);
    }
}

void SensorsReportModel::loadAccounts()
{
    const QList<int> sqlIds = m_manager->sqlIds();
    // Rows are sized first because createRow() writes through indexes, which are valid only for
    // existing rows.
    setRowCount(sqlIds.size());
    for (int row = 0; row < sqlIds.size(); ++row)
        createRow(row, sqlIds.at(row));
    // Sent after the rows exist, so that the updates it leads to find their row.
    emit enqueUpdateForIds(sqlIds);
}

void SensorsReportModel::setAccountsConnected(bool connected)
{
    for (int sqlId : m_manager->sqlIds()) {
        Account *account = m_manager->account(sqlId);
        if (!account)
            continue;
        // Connecting again is harmless for accounts the constructor has already connected, since
        // connectAccount() asks for unique connections.
        if (connected)
            connectAccount(account);
        else
            disconnectAccount(account);
    }
}

void SensorsReportModel::onAccountStatusChanged(bool)
{
    // Works only when called by an account's signal; called directly, sender() is null and nothing
    // happens.
    if (const auto *account = qobject_cast<const Account *>(sender()))
        refreshRow(account);
}

void SensorsReportModel::onAccountValidityChanged()
{
    if (const auto *account = qobject_cast<const Account *>(sender()))
        refreshRow(account);
}

void SensorsReportModel::onAccountsChanged(CentralInformationManager::UpdateType updateType, int sqlId)
{
    switch (updateType) {
    case CentralInformationManager::Added: {
        const int row = rowCount();
        setRowCount(row + 1);
        createRow(row, sqlId);
        if (Account *account = m_manager->account(sqlId))
            connectAccount(account);
        emit enqueUpdateForId(sqlId);
        break;
    }
    case CentralInformationManager::Removed: {
        // Found through the id stored in the row, which does not need the account to exist any
        // more.
        const int row = rowOfAccount(sqlId);
        if (row >= 0)
            removeRow(row);
        break;
    }
    case CentralInformationManager::Updated:
        if (const Account *account = m_manager->account(sqlId))
            refreshRow(account);
        break;
    }
}

int SensorsReportModel::rowOfAccount(int sqlId) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QVariant id = index(row, ColumnServer).data(Qt::UserRole);
        if (id.isValid() && id.toInt() == sqlId)
            return row;
    }
    return -1;
}

int SensorsReportModel::sqlIdOfRow(int row) const
{
    // Gives -1 for a row outside the table or without a stored id. It asks the base class
    // directly, as data() itself calls this method for tooltips.
    const QVariant id = QStandardItemModel::data(index(row, ColumnServer), Qt::UserRole);
    return id.isValid() ? id.toInt() : -1;
}

void SensorsReportModel::createRow(int row, int sqlId)
{
    // The id is written even when the account cannot be found, so that a later refresh or removal
    // can still locate the row.
    setData(index(row, ColumnServer), sqlId, Qt::UserRole);
    setData(index(row, ColumnValid), tr("Pending"), Qt::EditRole);
    if (const Account *account = m_manager->account(sqlId)) {
        setData(index(row, ColumnServer), account->server(), Qt::EditRole);
        setData(index(row, ColumnLoginName), account->username(), Qt::EditRole);
    }
}

void SensorsReportModel::refreshRow(const Account *account)
{
    // Taken once per refresh; cellContent() turns it into the row's UTC time stamp.
    m_time = QDateTime::currentDateTimeUtc();
    const int row = rowOfAccount(account->sqlId());
    if (row < 0)
        return;
    // Writes the edit role alone, which leaves the id under Qt::UserRole in the server column
    // untouched.
    for (int column = 0; column < columnIdCount(); ++column)
        setData(index(row, column), cellContent(account, column), Qt::EditRole);
    emit updated();
}

QVariant SensorsReportModel::cellContent(const Account *account, int column) const
{
    switch (column) {
    case ColumnServer:
        return account->server();
    case ColumnLoginName:
        return account->username();
    case ColumnDateTime:
        return m_time.toString(Qt::ISODate);
    case ColumnValid:
        return account->isValid() ? tr("Yes") : tr("No");
    default:
        break;
    }
    // An account without a valid connection gets empty count cells, which also wipes the numbers
    // of an earlier refresh.
    if (!account->isValid())
        return {};
    QList<int> counters;
    {
        // The status is shared with other code, so the lock is held while the counters are copied
        // and released before they are used.
        QReadLocker locker(account->lock());
        counters = statusCounters(*account->currentStatus());
    }
    // The total is the sum of the eight counters: 2 down, 1 warning and 40 up with the rest at 0
    // give 43.
    if (column == ColumnSensorTotal)
        return std::accumulate(counters.cbegin(), counters.cend(), 0);
    return counters.at(column - ColumnSensorDown);
}

void SensorsReportModel::connectAccount(Account *account)
{
    // Unique connections keep a repeated call from refreshing the row twice per signal. Qt can
    // compare them only for member function slots, so a lambda would not work here.
    connect(account, &Account::statusUpdated, this, &SensorsReportModel::onAccountStatusChanged, Qt::UniqueConnection);
    connect(
        account, &Account::validityChanged, this, &SensorsReportModel::onAccountValidityChanged, Qt::UniqueConnection);
}

void SensorsReportModel::disconnectAccount(Account *account)
{
    disconnect(account, &Account::statusUpdated, this, &SensorsReportModel::onAccountStatusChanged);
    disconnect(account, &Account::validityChanged, this, &SensorsReportModel::onAccountValidityChanged);
}

#include "moc_SensorsReportModel.cpp"
