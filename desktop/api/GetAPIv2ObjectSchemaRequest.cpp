#include "desktop/api/GetAPIv2ObjectSchemaRequest.h"

GetAPIv2ObjectSchemaRequest::GetAPIv2ObjectSchemaRequest(
    QNetworkAccessManager *manager, Account *account, const QUrl &schemaUrl, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_url(schemaUrl)
{ }

void GetAPIv2ObjectSchemaRequest::go()
{
    get(createAPIv2JsonRequest(m_url));
}

void GetAPIv2ObjectSchemaRequest::successReply(QNetworkReply *reply)
{
    if (const std::optional<QJsonDocument> document
        = parseJsonReply(reply, "GetAPIv2ObjectSchemaRequest::successReply"))
        emit jsonReceived(document->object());
}

#include "moc_GetAPIv2ObjectSchemaRequest.cpp"
