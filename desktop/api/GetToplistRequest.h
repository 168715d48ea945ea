#pragma once

#include "desktop/api/BaseRequest.h"

// The data of one toplist of a sensor for one time slot ("live" for the current one).
class GetToplistRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetToplistRequest(QNetworkAccessManager *manager, Account *account, int objectId, int subId,
        const QString &topnumber, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
    int m_subId;
    QString m_topnumber;
};
