#include "AccountListModel.h"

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
    return index.sibling(index.row(), column).data().toString();
}

QVariant AccountListModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::AccessibleTextRole && index.column() == IdColumn)
        return QStringLiteral("%1, %2").arg(title(index), columnText(index, ServerColumn));
    return QSqlTableModel::data(index, role);
}
