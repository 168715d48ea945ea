#pragma once

#include <QSortFilterProxyModel>

// Offers a list view only the first column of a table, its rows unchanged and in the table's order. A list shows one
// column anyway, but Qt's accessibility counts every column of the view's model as a list item, so a screen reader
// would announce a table of many columns as that many items per row.
class FirstColumnProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit FirstColumnProxyModel(QAbstractItemModel *source, QObject *parent);

protected:
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;
};
