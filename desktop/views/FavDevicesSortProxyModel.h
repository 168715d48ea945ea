#pragma once

#include <QSortFilterProxyModel>

// Sorts the favourites table: the status columns by their counts, every other column by its text as the user's
// locale orders it.
class FavDevicesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit FavDevicesSortProxyModel(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
