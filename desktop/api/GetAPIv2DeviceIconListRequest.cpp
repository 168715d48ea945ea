#include "desktop/api/GetAPIv2DeviceIconListRequest.h"

#include <QJsonArray>

void GetAPIv2DeviceIconListRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetAPIv2DeviceIconListRequest::successReply");
    if (!document)
        return;
    if (!document->isArray()) {
        emit error(VraxError::InvalidJson, BaseRequest::tr("Json array expected!"));
        return;
    }
    emit jsonReceived(*wrapArray(document->array()));
}

std::optional<QJsonObject> GetAPIv2DeviceIconListRequest::wrapArray(const QJsonArray &array)
{
    return QJsonObject { { QStringLiteral("icons"), array } };
}
