/*
 * Sends the stored body as compact JSON in a PATCH to the settings URL, and hands a visited device
 * object to applyToDevice() with the state for written settings.
 */
#include "desktop/api/PatchAPIv2ObjectSettingsRequest.h"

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

#include "moc_PatchAPIv2ObjectSettingsRequest.cpp"
