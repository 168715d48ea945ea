#pragma once

#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/VraxTypes.h"

#include <QAbstractItemModel>

// A table that loads its rows page by page shows a "Loading..." row while a page is on its way, and that row counts
// as a row: the table has loaded once it has rows (at least that many) and its last one is not that row. A wait for a
// row count alone is met by that row, or by the first page while the next is on its way. A tree's node whose children
// are not read yet holds such a row alone: with parent, the rows below that node.
inline bool hasLoadedRows(const QAbstractItemModel *model, int atLeast = 1, const QModelIndex &parent = QModelIndex())
{
    const int rows = model->rowCount(parent);
    return rows >= atLeast && rows > 0
        && model->index(rows - 1, 0, parent).data(ObjectRoles::ObjectTypeRole) != QVariant(int(Vrax::LoadingRowType));
}
