/*
 * Setting the list makes the proxy test its rows again, and each sensor row is then kept or hidden
 * by its raw status.
 */
#include "FilterDevicesModel.h"

#include "desktop/storage/VraxTypes.h"

namespace {
constexpr int treeObjectTypeRole = 258;
constexpr int treeRawStatusRole = 262;
} // namespace

FilterDevicesModel::FilterDevicesModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

void FilterDevicesModel::setFilterStatuses(const QList<int> &statuses)
{
    m_statuses = statuses;
    invalidateFilter();
}

bool FilterDevicesModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_statuses.isEmpty())
        return true;
    // Type and status are both read from column 0, whichever columns a view shows.
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    if (index.data(treeObjectTypeRole).toInt() != Vrax::SensorType)
        return true;
    return m_statuses.contains(index.data(treeRawStatusRole).toInt());
}
