/*
 * Keeps its rows as batches of PGDObject records and gives the base class a count and a reference
 * per row; the base class handles roles, activation and the insert and remove signals.
 */
#pragma once

#include "desktop/dashboard/MultiServerSearchResultModel.h"
#include "desktop/records/PGDObject.h"

// Probes, groups or devices found on several servers.
class MultiServerPGDObjectsSearchResultModel : public MultiServerSearchResultModel
{
public:
    using MultiServerSearchResultModel::MultiServerSearchResultModel;

    void appendResults(const QList<PGDObject> &results) { append(m_results, results); }
    void clearResults() { clear(m_results); }

protected:
    int resultCount() const override { return m_results.count(); }
    const VraxObject &resultAt(int row) const override { return m_results.at(row); }

private:
    ResultBatches<PGDObject> m_results;
};
