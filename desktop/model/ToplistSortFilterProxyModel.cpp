#include "ToplistSortFilterProxyModel.h"

#include "desktop/model/ObjectRoles.h"

ToplistSortFilterProxyModel::ToplistSortFilterProxyModel(QObject *parent)
    : MultiselectSortFilterProxyModel(ObjectRoles::SecondaryId, parent)
{ }
