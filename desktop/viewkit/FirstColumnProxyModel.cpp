/*
 * Filters a source model down to column 0 and leaves the source's ownership with the caller.
 */
#include "FirstColumnProxyModel.h"

FirstColumnProxyModel::FirstColumnProxyModel(QAbstractItemModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(source);
}

bool FirstColumnProxyModel::filterAcceptsColumn(int sourceColumn, const QModelIndex &) const
{
    return sourceColumn == 0;
}
