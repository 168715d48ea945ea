/*
 * Passes a source row when the source model's selectedDataPoints() contains the value stored under
 * its DataValueRole; without a source of type AbstractMultiSelectComboBoxModel, no row passes.
 */
#include "desktop/dashboard/SearchServersModelFilter.h"

#include "desktop/widgets/AbstractMultiSelectComboBoxModel.h"

bool SearchServersModelFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const auto *source = qobject_cast<const AbstractMultiSelectComboBoxModel *>(sourceModel());
    if (!source)
        return false;
    const QVariant dataPoint
        = source->data(source->index(sourceRow, 0, sourceParent), AbstractMultiSelectComboBoxModel::DataValueRole);
    return source->selectedDataPoints().contains(dataPoint);
}

#include "moc_SearchServersModelFilter.cpp"
