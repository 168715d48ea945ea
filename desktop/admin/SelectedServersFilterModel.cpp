#include "desktop/admin/SelectedServersFilterModel.h"

bool SelectedServersFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return sourceModel()->index(sourceRow, 0, sourceParent).data(SelectedRole).toInt() != 0;
}

#include "moc_SelectedServersFilterModel.cpp"
