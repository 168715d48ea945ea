#pragma once

#include "desktop/api/WriteRequest.h"

// Asks the server to generate a report for a period and to store it (and, with an address, to mail it).
class GenerateReportRequest : public WriteRequest
{
    Q_OBJECT
public:
    // The values that make up the generation address; see UrlFactory::generateReportUrl.
    struct Run
    {
        int reportId = -1;
        QString periodStart;
        QString periodEnd;
        QString processing;
        QString dataFiles;
        QString emailAddress;
        bool compressed = false;
    };

    GenerateReportRequest(QNetworkAccessManager *manager, Account *account, const Run &run, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    Run m_run;
};
