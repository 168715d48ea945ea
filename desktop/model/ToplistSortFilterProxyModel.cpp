/*
 * Configures the multiselect proxy with the SecondaryId role; the sorting itself is inherited.
 */
#include "ToplistSortFilterProxyModel.h"

#include "desktop/model/ObjectRoles.h"

ToplistSortFilterProxyModel::ToplistSortFilterProxyModel(QObject *parent)
    : MultiselectSortFilterProxyModel(ObjectRoles::SecondaryId, parent)
{ }

#include "moc_ToplistSortFilterProxyModel.cpp"
