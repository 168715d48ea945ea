#pragma once

#include <QSortFilterProxyModel>

namespace VraxConfigDataTransfer {

// The checked probes of the probe list, in its order, for the summary page.
class FilteredProbeListModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};

} // namespace VraxConfigDataTransfer
