#include "FilteredProbeListModel.h"

namespace VraxConfigDataTransfer {

bool FilteredProbeListModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return Qt::CheckState(index.data(Qt::CheckStateRole).toInt()) == Qt::Checked;
}

} // namespace VraxConfigDataTransfer

#include "moc_FilteredProbeListModel.cpp"
