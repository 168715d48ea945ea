#pragma once

#include "desktop/dashboard/FilterDevicesModel.h"
#include "desktop/dashboard/PolyvaneDevicesView.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/views/DevicesModel.h"
#include "desktop/views/VraxTreeView.h"

// Opens the rows of an account's tree in the Polyvane devices view down to an object, one level per call, as a
// user does; true once the object's row is loaded. Called again until it says so.
inline bool openTowards(PolyvaneDevicesView *view, int sqlId, int objId)
{
    if (view->model()->indexForObject(objId, sqlId).isValid())
        return true;
    QList<QModelIndex> open { view->proxy()->index(view->accountIds().indexOf(sqlId), 0) };
    while (!open.isEmpty()) {
        const QModelIndex row = open.takeFirst();
        if (!view->proxy()->hasChildren(row))
            continue;
        if (!view->treeView()->isExpanded(row)) {
            view->treeView()->expand(row);
            continue;
        }
        for (int child = 0; child < view->proxy()->rowCount(row); ++child) {
            const QModelIndex next = view->proxy()->index(child, 0, row);
            if (next.data(Qt::UserRole + 2).toInt() != Vrax::DeviceType)
                open.append(next);
        }
    }
    return false;
}
