#pragma once

#include "desktop/dashboard/MultiServerSearchResultModel.h"
#include "desktop/model/PGDObject.h"

// Probes, groups or devices found on several servers.
class MultiServerPGDObjectsSearchResultModel : public MultiServerSearchResultModel
{
public:
    using MultiServerSearchResultModel::MultiServerSearchResultModel;

    void appendResults(const QList<PGDObject> &results) { append(m_results, results); }
    void clearResults() { clear(m_results); }

protected:
    int resultCount() const override { return int(m_results.size()); }
    const VraxObject &resultAt(int row) const override { return m_results.at(row); }

private:
    QList<PGDObject> m_results;
};
