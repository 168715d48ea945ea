#pragma once

#include "desktop/api/GetAPIv2CustomEndpointRequest.h"

// The list of device icons a server offers, handed on as {"icons": [...]}.
class GetAPIv2DeviceIconListRequest : public GetAPIv2CustomEndpointRequest
{
public:
    using GetAPIv2CustomEndpointRequest::GetAPIv2CustomEndpointRequest;

protected:
    void successReply(QNetworkReply *reply) override;
    std::optional<QJsonObject> wrapArray(const QJsonArray &array) override;
};
