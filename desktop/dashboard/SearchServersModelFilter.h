#pragma once

#include <QSortFilterProxyModel>

// The servers ticked in a server selection (all of them while none is ticked): the servers a full search covers.
class SearchServersModelFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
