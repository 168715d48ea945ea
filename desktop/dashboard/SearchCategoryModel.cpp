/*
 * Turns the ticked entries of a multi-select list into category numbers and display text: the
 * names come from PolyvaneQuickSearchResultsPopup and the joining from
 * SearchServersModel::joinSelected(), so the category and the server selection word their
 * summaries alike.
 */
#include "desktop/dashboard/SearchCategoryModel.h"

#include "desktop/dashboard/PolyvaneQuickSearchResultsPopup.h"
#include "desktop/dashboard/SearchServersModel.h"

QList<int> SearchCategoryModel::selectedCategoryTypes() const
{
    QList<int> types;
    for (const QVariant &dataPoint : selectedDataPoints())
        types << dataPoint.toInt();
    return types;
}

QString SearchCategoryModel::dataName(const QVariant &dataPoint) const
{
    return PolyvaneQuickSearchResultsPopup::categoryName(dataPoint.toInt());
}

QString SearchCategoryModel::buildSelectedDisplayString(const Entries &entries) const
{
    return SearchServersModel::joinSelected(
        entries, [this](const QVariant &dataPoint) { return dataName(dataPoint); }, tr("Filter by Object"));
}

#include "moc_SearchCategoryModel.cpp"
