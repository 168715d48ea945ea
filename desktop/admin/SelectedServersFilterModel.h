#pragma once

#include <QSortFilterProxyModel>

// The servers ticked in a list of target servers. The source reports a server's tick with the role
// SelectedRole; the proxy follows the source's data changes.
class SelectedServersFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    static constexpr int SelectedRole = Qt::UserRole + 1;

    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
