#pragma once

#include <QSortFilterProxyModel>

// Hides the sensors of a device tree whose status is not in a list; probes, groups and devices always stay, so the
// sensors below them remain reachable. An empty list shows everything.
class FilterDevicesModel : public QSortFilterProxyModel
{
public:
    explicit FilterDevicesModel(QObject *parent = nullptr);

    void setFilterStatuses(const QList<int> &statuses);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QList<int> m_statuses;
};
