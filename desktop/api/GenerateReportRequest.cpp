#include "GenerateReportRequest.h"

#include "desktop/api/UrlFactory.h"

GenerateReportRequest::GenerateReportRequest(
    QNetworkAccessManager *manager, Account *account, const Run &run, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_run(run)
{ }

void GenerateReportRequest::go()
{
    if (refuseWithoutAccount())
        return;
    sendGet(UrlFactory::generateReportUrl(account(), m_run.reportId, m_run.periodStart, m_run.periodEnd,
        m_run.processing, m_run.dataFiles, m_run.emailAddress, m_run.compressed));
}

#include "moc_GenerateReportRequest.cpp"
