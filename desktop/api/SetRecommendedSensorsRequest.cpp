/*
 * Passes the caller's list of sensor ids on to the server, together with the device it belongs to.
 */
#include "SetRecommendedSensorsRequest.h"

#include "desktop/api/UrlFactory.h"

SetRecommendedSensorsRequest::SetRecommendedSensorsRequest(
    QNetworkAccessManager *manager, Account *account, int deviceId, const QString &createIds, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_deviceId(deviceId)
    , m_createIds(createIds)
{ }

void SetRecommendedSensorsRequest::go()
{
    if (refuseWithoutAccount())
        return;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("id"), QString::number(m_deviceId));
    // Only the caller's text goes through formText(); the device id is a plain number.
    form.addQueryItem(QStringLiteral("createid"), formText(m_createIds));
    sendForm(UrlFactory::recommendedConvertUrl(account()), form);
}

#include "moc_SetRecommendedSensorsRequest.cpp"
