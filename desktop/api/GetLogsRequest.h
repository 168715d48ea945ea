#pragma once

#include "desktop/api/PagedTableRequest.h"

// Pages of log messages of the server or of one object, or of the change history of one object.
class GetLogsRequest : public PagedTableRequest
{
    Q_OBJECT
public:
    GetLogsRequest(QNetworkAccessManager *manager, Account *account, int objectId, bool history, const QString &filter,
        const QString &sortText, QObject *parent = nullptr);

    using PagedTableRequest::go;
    void go(int start, const QString &count) override;

private:
    int m_objectId;
    bool m_history;
    QString m_filter;
    QString m_sortText;
};
