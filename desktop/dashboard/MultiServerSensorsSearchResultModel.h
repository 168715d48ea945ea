/*
 * Supplies Sensor records to the shared search model: batches go in through appendResults, and the
 * base class reads them back row by row through the two protected overrides.
 */
#pragma once

#include "desktop/dashboard/MultiServerSearchResultModel.h"
#include "desktop/records/Sensor.h"

// Sensors found on several servers.
class MultiServerSensorsSearchResultModel : public MultiServerSearchResultModel
{
public:
    using MultiServerSearchResultModel::MultiServerSearchResultModel;

    void appendResults(const QList<Sensor> &results) { append(m_results, results); }
    void clearResults() { clear(m_results); }

protected:
    int resultCount() const override { return m_results.count(); }
    const VraxObject &resultAt(int row) const override { return m_results.at(row); }

private:
    ResultBatches<Sensor> m_results;
};
