/*
 * Carries a report id to the view, filled in by chaining a setter onto create().
 */
#pragma once

#include "desktop/viewkit/BaseNavigationParameters.h"

// The report the reports view selects.
class ReportsNavigationParameters : public BaseNavigationParameters
{
public:
    static ReportsNavigationParameters *create();
    ReportsNavigationParameters *setReportId(int reportId);

    int reportId() const { return m_reportId; }

    bool isEqual(const BaseNavigationParameters *other) const override;

private:
    // Private, so callers obtain a heap object through create().
    ReportsNavigationParameters() = default;

    int m_reportId = -1;
};
