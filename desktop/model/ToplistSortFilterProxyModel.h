#pragma once

#include "desktop/model/MultiselectSortFilterProxyModel.h"

// Sorts the flow table of a toplist by the raw numbers behind its formatted cells (the byte counts of "Size").
class ToplistSortFilterProxyModel : public MultiselectSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ToplistSortFilterProxyModel(QObject *parent = nullptr);
};
