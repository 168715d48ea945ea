#pragma once

#include "desktop/api/BaseRequest.h"

// Reads an endpoint that a settings schema names. Sends nothing without a valid key (the endpoints need one) and
// reports that as an error.
class GetAPIv2CustomEndpointRequest : public BaseRequest
{
public:
    GetAPIv2CustomEndpointRequest(
        QNetworkAccessManager *manager, Account *account, const QString &endpoint, QObject *parent = nullptr);

    void go() override;

protected:
    void successReply(QNetworkReply *reply) override;
    // The root object handed on for an array reply.
    virtual std::optional<QJsonObject> wrapArray(const QJsonArray &array);

private:
    const QString m_endpoint;
};
