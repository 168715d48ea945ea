#pragma once

#include "desktop/api/BaseRequest.h"

// The status of one object with its state counters.
class GetObjectStatusRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetObjectStatusRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void success(const QJsonObject &json);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
};
