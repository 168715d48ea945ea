#include "desktop/api/GetAPIv2DevicesRequest.h"

#include "desktop/api/UrlFactory.h"

#include <QJsonArray>

GetAPIv2DevicesRequest::GetAPIv2DevicesRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{ }

void GetAPIv2DevicesRequest::go()
{
    get(createAPIv2JsonRequest(UrlFactory::apiV2DevicesUrl(account(), m_offset, PageSize)));
}

void GetAPIv2DevicesRequest::successReply(QNetworkReply *reply)
{
    m_replyData = replyBuffer();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(replyBuffer(), &parseError);
    if (!document.isArray()) {
        emit error(VraxError::InvalidJson, parseError.errorString());
        return;
    }
    const int countBefore = int(m_devices.size());
    const QJsonArray devices = document.array();
    for (const QJsonValue &value : devices) {
        if (!value.isObject())
            continue;
        const QJsonObject device = value.toObject();
        m_devices.append(
            { sqlId(), device.value(QLatin1String("id")).toInt(0), device.value(QLatin1String("name")).toString() });
    }

    bool totalValid = false;
    const int total = reply->rawHeader("x-total-count").toInt(&totalValid);
    // A page that adds nothing ends the paging: asking for the same offset again would never end.
    const bool pageAddedDevices = m_devices.size() > countBefore;
    if (totalValid && m_devices.size() < total && pageAddedDevices) {
        m_offset = int(m_devices.size());
        go();
        return;
    }
    emit success();
}

#include "moc_GetAPIv2DevicesRequest.cpp"
