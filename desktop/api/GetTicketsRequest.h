#pragma once

#include "desktop/api/BaseRequest.h"

// The tickets table of an account's server, filtered by status, type and the user or user group they are assigned
// to. Delivers the reply root, whose "tickets" member holds the rows, through jsonReceived.
class GetTicketsRequest : public BaseRequest
{
    Q_OBJECT
public:
    // A status or type of 0 and an id of 0 or less filter nothing.
    GetTicketsRequest(QNetworkAccessManager *manager, Account *account, int status, int type, int userOrGroupId,
        const QString &sortBy, bool isGroup, bool objectIdsOnly, QObject *parent = nullptr);

    void go(int start, const QString &count) override;
    void go(uint start, uint count) override;
    // All rows.
    void go() override;

private:
    QString filter() const;

    int m_status;
    int m_type;
    int m_userOrGroupId;
    QString m_sortBy;
    bool m_isGroup;
    bool m_objectIdsOnly;
};
