#pragma once

#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/VraxTypes.h"

#include <QAbstractItemModel>

// A table that loads its rows page by page shows a "Loading..." row while a page is on its way, and that row counts
// as a row: the table has loaded once it has rows and its last one is not that row.
inline bool hasLoadedRows(const QAbstractItemModel *model)
{
    const int rows = model->rowCount();
    return rows > 0
        && model->index(rows - 1, 0).data(ObjectRoles::ObjectTypeRole) != QVariant(int(Vrax::LoadingRowType));
}
