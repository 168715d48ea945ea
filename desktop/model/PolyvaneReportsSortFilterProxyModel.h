#pragma once

#include <QSortFilterProxyModel>

// Sorts report tables by the numbers in their cells, else by their texts.
class PolyvaneReportsSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit PolyvaneReportsSortFilterProxyModel(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
