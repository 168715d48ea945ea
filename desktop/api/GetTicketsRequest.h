#pragma once

#include "desktop/api/PagedTableRequest.h"

// Pages of tickets, filtered by status, type and the user group or user they are assigned to (0: any).
class GetTicketsRequest : public PagedTableRequest
{
    Q_OBJECT
public:
    GetTicketsRequest(QNetworkAccessManager *manager, Account *account, int status, int type, int groupOrUserId,
        const QString &sortText, bool isGroup, bool idsOnly, QObject *parent = nullptr);

    using PagedTableRequest::go;
    void go(int start, const QString &count) override;

private:
    QString filter() const;

    int m_status;
    int m_type;
    int m_groupOrUserId;
    QString m_sortText;
    bool m_isGroup;
    bool m_idsOnly;
};
