#include "desktop/admin/GetAPIv2ObjectSettingsRequest.h"

GetAPIv2ObjectSettingsRequest::GetAPIv2ObjectSettingsRequest(
    QNetworkAccessManager *manager, Account *account, const QUrl &settingsUrl, QObject *parent)
    : MultiServerSettingsRequest(manager, account, settingsUrl, parent)
{ }

void GetAPIv2ObjectSettingsRequest::go()
{
    get(createAPIv2JsonRequest(url()));
}

void GetAPIv2ObjectSettingsRequest::successReply(QNetworkReply *reply)
{
    m_replyData = replyBuffer();
    if (const std::optional<QJsonDocument> document
        = parseJsonReply(reply, "GetAPIv2ObjectSettingsRequest::successReply"))
        emit jsonReceived(document->object());
}

void GetAPIv2ObjectSettingsRequest::visitDeviceObject(MultiServerSettingsDeviceObject *object)
{
    applyToDevice(object, false, SettingsReadState);
}

#include "moc_GetAPIv2ObjectSettingsRequest.cpp"
