#include "AccountListModel.h"

#include <QAbstractProxyModel>

AccountListModel::AccountListModel(QObject *parent, const QSqlDatabase &database)
    : QSqlTableModel(parent, database)
{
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

QVariant AccountListModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::AccessibleTextRole && index.column() == IdColumn)
        return QStringLiteral("%1, %2").arg(title(index), columnText(index, ServerColumn));
    return QSqlTableModel::data(index, role);
}
