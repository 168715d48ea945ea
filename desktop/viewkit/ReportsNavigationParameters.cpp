/*
 * Creates the reports view's parameters on the heap and compares them by report id.
 */
#include "ReportsNavigationParameters.h"

ReportsNavigationParameters *ReportsNavigationParameters::create()
{
    return new ReportsNavigationParameters();
}

ReportsNavigationParameters *ReportsNavigationParameters::setReportId(int reportId)
{
    m_reportId = reportId;
    return this;
}

bool ReportsNavigationParameters::isEqual(const BaseNavigationParameters *other) const
{
    // A null or differently typed other fails the cast and never matches.
    const auto *reports = dynamic_cast<const ReportsNavigationParameters *>(other);
    return reports && reports->m_reportId == m_reportId;
}
