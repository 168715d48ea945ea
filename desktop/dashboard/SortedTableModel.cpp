/*
 * Turns the sort numbers QML passes into calls of the proxy's sort(), where column -1 ends the
 * sorting.
 */
#include "desktop/dashboard/SortedTableModel.h"

void SortedTableModel::doSort(int column, int order)
{
    if (order == 0)
        sort(column, Qt::AscendingOrder);
    else if (order == 1)
        sort(column, Qt::DescendingOrder);
    else if (order == -1)
        sort(-1);
}

#include "moc_SortedTableModel.cpp"
