#pragma once

#include "desktop/api/BaseRequest.h"

// Asks the server to prepare the syslog (kind 1) or trap (kind 0) message list of a receiving sensor; the reply is
// the id under which the prepared list is fetched later.
class GetUdpMessageIdRequest : public BaseRequest
{
    Q_OBJECT
public:
    // extra: the caller's filter and date range, appended to the query as it stands.
    GetUdpMessageIdRequest(QNetworkAccessManager *manager, Account *account, int kind, int objId, const QString &extra,
        QObject *parent = nullptr);

    void go(int start, const QString &count) override;
    void go(uint start, uint count) override;
    void go() override;

signals:
    void receivedRequestId(int id);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_kind = 0;
    int m_objId = 0;
    QString m_extra;
};
