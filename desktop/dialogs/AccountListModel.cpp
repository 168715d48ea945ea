/*
 * Supplies the accounts table to a list that shows one column per row, and draws the other fields
 * from the same row. Text is read through the proxy's source, while the API v2 marks come from the
 * live account found by the id in the row.
 */
#include "AccountListModel.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"

#include <QAbstractProxyModel>

AccountListModel::AccountListModel(QObject *parent, const QSqlDatabase &database)
    : QSqlTableModel(parent, database)
{
    // Only names the table; no rows appear until select() is called on the model.
    setTable(QStringLiteral("accounts"));
}

QString AccountListModel::title(const QModelIndex &index)
{
    return QStringLiteral("%1 (%2)").arg(columnText(index, NameColumn), columnText(index, UsernameColumn));
}

QString AccountListModel::columnText(const QModelIndex &index, int column)
{
    // The list shows the rows through a proxy of the first column only: the other fields come from the table.
    const auto *proxy = qobject_cast<const QAbstractProxyModel *>(index.model());
    const QModelIndex row = proxy ? proxy->mapToSource(index) : index;
    return row.sibling(row.row(), column).data().toString();
}

AccountListModel::ApiV2Marks AccountListModel::apiV2Marks(const QModelIndex &index)
{
    const Account *account
        = CentralInformationManager::instance()->account(index.sibling(index.row(), IdColumn).data().toInt());
    if (!account)
        return {};
    // Filled by position: "activated" is the account's enabled flag and "enabled" its logged-in
    // state, so the order must not be swapped.
    return { account->isAPIv2Enabled(), account->isAPIv2LoggedIn() };
}

QString AccountListModel::activatedLabel()
{
    return tr("API v2 activated:");
}

QString AccountListModel::enabledLabel()
{
    return tr("API v2 enabled:");
}

QVariant AccountListModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::AccessibleTextRole && index.column() == IdColumn)
        return QStringLiteral("%1, %2").arg(title(index), columnText(index, ServerColumn));
    // The marks are pictures: a screen reader hears them as words after the row's text.
    if (role == Qt::AccessibleDescriptionRole && index.column() == IdColumn) {
        const ApiV2Marks marks = apiV2Marks(index);
        const auto answer = [](bool on) { return on ? tr("Yes") : tr("No"); };
        // With the feature on but no session this reads "API v2 activated: Yes, API v2 enabled:
        // No".
        return QStringLiteral("%1 %2, %3 %4")
            .arg(activatedLabel(), answer(marks.activated), enabledLabel(), answer(marks.enabled));
    }
    return QSqlTableModel::data(index, role);
}
