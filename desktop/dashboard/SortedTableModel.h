#pragma once

#include <QSortFilterProxyModel>

// The sort proxy through which the sets page and the add-widget dialog show their search results. QML reaches the
// table behind it through the proxy's own sourceModel property.
class SortedTableModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Order 0 sorts ascending, 1 descending, -1 restores the source's order; anything else does nothing.
    Q_INVOKABLE void doSort(int column, int order);
};
