/*
 * Sends the body given to setBody() as compact JSON in a PATCH to the settings URL. The body has
 * to be set before go(), or an empty object is sent.
 */
#include "desktop/admin/PatchAPIv2ObjectSettingsRequest.h"

#include <QJsonDocument>
#include <QNetworkReply>

PatchAPIv2ObjectSettingsRequest::PatchAPIv2ObjectSettingsRequest(
    QNetworkAccessManager *manager, Account *account, const QUrl &settingsUrl, QObject *parent)
    : MultiServerSettingsRequest(manager, account, settingsUrl, parent)
{ }

void PatchAPIv2ObjectSettingsRequest::go()
{
    patch(createAPIv2JsonRequest(url()), QJsonDocument(m_body).toJson(QJsonDocument::Compact));
}

void PatchAPIv2ObjectSettingsRequest::visitDeviceObject(MultiServerSettingsDeviceObject *object)
{
    applyToDevice(object, true, SettingsWrittenState);
}

// peek() leaves the bytes in the reply for later readers. A body that isn't a JSON object, or has
// no "message" string, gives an empty result.
QString PatchAPIv2ObjectSettingsRequest::refusalMessage(QNetworkReply *reply) const
{
    // The body may still wait in the reply when the failure is reported.
    const QJsonDocument body = QJsonDocument::fromJson(replyBuffer() + reply->peek(reply->bytesAvailable()));
    return body.object().value(QStringLiteral("message")).toString();
}

#include "moc_PatchAPIv2ObjectSettingsRequest.cpp"
