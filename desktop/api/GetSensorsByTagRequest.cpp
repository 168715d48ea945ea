#include "GetSensorsByTagRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetSensorsByTagRequest::GetSensorsByTagRequest(QNetworkAccessManager *manager, Account *account, int objectId,
    const QString &tag, const QString &sortText, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_tag(tag)
    , m_sortText(sortText)
{ }

void GetSensorsByTagRequest::go()
{
    qDebug() << "GetSensorsByTagRequest tag" << m_tag;
    QNetworkRequest request = createNetworkRequest();
    // The tag is encoded: a "&" or "#" in it must not end the filter item.
    request.setUrl(UrlFactory::tableUrl(account(), m_objectId, QStringLiteral("reportsensors"),
        QStringLiteral("objid,downtimesince,device,name,lastvalue,status,message=textraw,priority=textraw,parentid"),
        QStringLiteral("&filter_tags=@tag(%1)").arg(formValue(m_tag)), m_sortText, QStringLiteral("0"),
        QStringLiteral("*")));
    get(request);
}

void GetSensorsByTagRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonObject> root = parseRootObject(reply, "GetSensorsByTagRequest::successReply",
        QStringLiteral("reportsensors"), "GetSensorsByTagRequest::successReply: missing reportsensors array");
    if (root && !isAborted())
        emit jsonReceived(*root);
}

#include "moc_GetSensorsByTagRequest.cpp"
