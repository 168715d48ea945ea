/*
 * Mirrors the account registry in a table of items. The first cell of a row stores the account's
 * id under Qt::UserRole, and later access goes from row to account through that id, so the model
 * keeps no account pointer. The constructor fills the rows and then connects to the accounts and
 * the registry, whose signals add, remove or rewrite rows through valueForColumn. Host addresses
 * come from a cache: a missing one starts a background look-up, and its result is written into the
 * rows of that host.
 */
#include "ServerDataModel.h"

#include "desktop/storage/Account.h"
#include "desktop/widgets/UiHelpers.h"

#include <QHostInfo>
#include <QUrl>

namespace ServerDataModelInternal {
// Drops scheme, port and path, so accounts on different ports of one server share a look-up. Text
// without a scheme or leading slashes parses as a path and gives an empty host, for which no
// look-up starts.
QString hostOf(const Account &account)
{
    return QUrl(account.server(), QUrl::TolerantMode).host(QUrl::FullyDecoded);
}
} // namespace ServerDataModelInternal

ServerDataModel::ServerDataModel(QObject *parent)
    : QStandardItemModel(parent)
{
    // ColumnLast is the number of columns, 9, and not a column itself. It must be set before the
    // rows are filled, because index() is invalid for a column that does not exist and setData()
    // would then store nothing.
    setColumnCount(ColumnLast);
    populate();
    connectAccounts(true);
    connect(CentralInformationManager::instance(), &CentralInformationManager::accountsChanged, this,
        &ServerDataModel::onAccountsChanged);
}

QVariant ServerDataModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::TextAlignmentRole: {
        const bool flag = index.column() == ColumnValid || index.column() == ColumnAPIv2Enabled
            || index.column() == ColumnAPIv2LoggedIn;
        return QVariant::fromValue(flag ? Qt::Alignment(Qt::AlignCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
    }
    case Qt::ToolTipRole: {
        // Read from the account at the moment of the request, not stored in the item, so the tool
        // tip follows the display name without a row refresh.
        const Account *account = accountAtRow(index.row());
        return account ? plainToolTip(account->displayName()) : QVariant();
    }
    default:
        // QStandardItem treats the edit and the display value as one, so cells written under
        // Qt::EditRole are also what a view displays.
        return QStandardItemModel::data(index, role);
    }
}

QVariant ServerDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QStandardItemModel::headerData(section, orientation, role);
    switch (section) {
    case ColumnServerName:
        return tr("Server");
    case ColumnServerAdress:
        return tr("Server Adress");
    case ColumnServerIP:
        return tr("IP");
    case ColumnLoginName:
        return tr("Login Name");
    case ColumnValid:
        return tr("Connected");
    case ColumnAPIv2Enabled:
        return tr("APIv2 Enabled");
    case ColumnAPIv2LoggedIn:
        return tr("APIv2 Logged In");
    case ColumnVersion:
        return tr("Version");
    case ColumnSqlId:
        return tr("SQL ID");
    default:
        qDebug() << "ServerDataModel::headerData called with unknown column type." << section;
        return tr("Missing");
    }
}

// Not const, because asking for the address column may start a look-up and change the bookkeeping
// of pending hosts.
QVariant ServerDataModel::valueForColumn(const Account *account, int column)
{
    switch (column) {
    case ColumnServerName:
        return account->name();
    case ColumnServerAdress:
        return account->server();
    case ColumnServerIP:
        return resolvedAddress(ServerDataModelInternal::hostOf(*account));
    case ColumnLoginName:
        return account->username();
    case ColumnValid:
        return account->isValid();
    case ColumnAPIv2Enabled:
        return account->isAPIv2Enabled();
    case ColumnAPIv2LoggedIn:
        return account->isAPIv2LoggedIn();
    case ColumnVersion:
        return account->version();
    case ColumnSqlId:
        return account->sqlId();
    default:
        qDebug() << "ServerDataModel::valueForColumn called with column" << column << "that is not implemented.";
        return tr("Missing");
    }
}

QString ServerDataModel::resolvedAddress(const QString &host)
{
    // An entry holding a null address records a look-up that found nothing. It shows as empty text
    // and, being known, starts no new look-up at each refresh.
    const auto known = m_addresses.constFind(host);
    if (known != m_addresses.constEnd())
        return known->isNull() ? QString() : known->toString();
    // A name look-up can take seconds; the GUI thread never waits for one.
    if (!host.isEmpty() && !m_pendingHosts.contains(host)) {
        // Marks the host as asked for, so two accounts on one host, or several refreshes while the
        // answer is due, cause a single query.
        m_pendingHosts.insert(host);
        m_lookups.insert(QHostInfo::lookupHost(host, this, &ServerDataModel::hostLookedUp), host);
    }
    return QString();
}

void ServerDataModel::hostLookedUp(const QHostInfo &info)
{
    // take() also drops the finished id. An id that is not in the table yields an empty host, and
    // the result is ignored.
    const QString host = m_lookups.take(info.lookupId());
    if (host.isEmpty())
        return;
    m_pendingHosts.remove(host);
    const QList<QHostAddress> found = info.addresses();
    if (found.isEmpty())
        qDebug() << "ServerDataModel: no address found for host" << host << info.errorString();
    // The answer must be in the cache before the loop: valueForColumn reads it from there, and
    // with the host no longer pending a miss would start the same look-up again. Of several
    // addresses the first one is shown.
    m_addresses.insert(host, found.isEmpty() ? QHostAddress() : found.first());
    for (int row = 0; row < rowCount(); ++row) {
        // Compares with the host the account has now, so a row whose server was changed during the
        // look-up does not receive the old host's address.
        const Account *account = accountAtRow(row);
        if (account && ServerDataModelInternal::hostOf(*account) == host)
            setData(index(row, ColumnServerIP), valueForColumn(account, ColumnServerIP), Qt::EditRole);
    }
}

int ServerDataModel::rowForSqlId(int sqlId) const
{
    for (int row = 0; row < rowCount(); ++row) {
        bool ok = false;
        // The check of ok matters for a first cell without an id: its invalid value converts to 0,
        // which would otherwise match a search for id 0.
        const int id = index(row, ColumnServerName).data(Qt::UserRole).toInt(&ok);
        if (ok && id == sqlId)
            return row;
    }
    return -1;
}

Account *ServerDataModel::accountAtRow(int row) const
{
    const QVariant id = index(row, ColumnServerName).data(Qt::UserRole);
    return id.isValid() ? CentralInformationManager::instance()->account(id.toInt()) : nullptr;
}

void ServerDataModel::setRow(int row, int sqlId)
{
    // The id goes in first, since accountAtRow and rowForSqlId depend on it. If the registry
    // returns no account, the row stays with its id and without texts.
    setData(index(row, ColumnServerName), sqlId, Qt::UserRole);
    const Account *account = CentralInformationManager::instance()->account(sqlId);
    if (!account)
        return;
    for (int column = 0; column < ColumnLast; ++column)
        setData(index(row, column), valueForColumn(account, column), Qt::EditRole);
}

void ServerDataModel::addAccountRow(int sqlId)
{
    // The old count is the index of the new last row: with 3 rows present, the new one is row 3.
    const int row = rowCount();
    setRowCount(row + 1);
    setRow(row, sqlId);
    // connectAccounts covers only the accounts present at construction, so a later one is
    // connected here.
    if (Account *account = CentralInformationManager::instance()->account(sqlId))
        connectAccount(account, true);
}

void ServerDataModel::removeAccountRow(int sqlId)
{
    const int row = rowForSqlId(sqlId);
    if (row >= 0)
        removeRow(row);
}

void ServerDataModel::refreshAccountRow(const Account *account)
{
    // Having no row is a normal case: a signal from an account whose row is already removed ends
    // here.
    const int row = rowForSqlId(account->sqlId());
    if (row < 0)
        return;
    for (int column = 0; column < ColumnLast; ++column) {
        const QVariant value = valueForColumn(account, column);
        qDebug() << "ServerDataModel::refreshAccountRow" << account->name() << account->username() << value.toString();
        setData(index(row, column), value, Qt::EditRole);
    }
    // Emitted once after the last column, so a listener finds the whole row current.
    emit updated();
}

void ServerDataModel::populate()
{
    const QList<int> ids = CentralInformationManager::instance()->sqlIds();
    setRowCount(int(ids.size()));
    for (int row = 0; row < ids.size(); ++row)
        setRow(row, ids.at(row));
}

void ServerDataModel::connectAccounts(bool connect)
{
    CentralInformationManager *registry = CentralInformationManager::instance();
    for (const int sqlId : registry->sqlIds()) {
        if (Account *account = registry->account(sqlId))
            connectAccount(account, connect);
    }
}

// The parameter hides QObject::connect, hence the qualified calls. Qt::UniqueConnection refuses a
// second identical connection, so connecting an account twice still gives one refresh per signal.
void ServerDataModel::connectAccount(Account *account, bool connect)
{
    if (connect) {
        QObject::connect(
            account, &Account::statusUpdated, this, &ServerDataModel::onAccountStatusChanged, Qt::UniqueConnection);
        QObject::connect(
            account, &Account::validityChanged, this, &ServerDataModel::onAccountValidityChanged, Qt::UniqueConnection);
    } else {
        QObject::disconnect(account, &Account::statusUpdated, this, &ServerDataModel::onAccountStatusChanged);
        QObject::disconnect(account, &Account::validityChanged, this, &ServerDataModel::onAccountValidityChanged);
    }
}

void ServerDataModel::onAccountStatusChanged(bool automatic)
{
    // sender() names the account only while the slot runs on a signal; called directly, the slot
    // does nothing.
    Q_UNUSED(automatic)
    if (const auto *account = qobject_cast<const Account *>(sender()))
        refreshAccountRow(account);
}

void ServerDataModel::onAccountValidityChanged()
{
    if (const auto *account = qobject_cast<const Account *>(sender()))
        refreshAccountRow(account);
}

void ServerDataModel::onAccountsChanged(CentralInformationManager::UpdateType updateType, int sqlId)
{
    switch (updateType) {
    case CentralInformationManager::Added:
        addAccountRow(sqlId);
        break;
    case CentralInformationManager::Removed:
        removeAccountRow(sqlId);
        break;
    case CentralInformationManager::Updated:
        if (const Account *account = CentralInformationManager::instance()->account(sqlId))
            refreshAccountRow(account);
        break;
    }
}

#include "moc_ServerDataModel.cpp"
