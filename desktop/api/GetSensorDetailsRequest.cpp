#include "GetSensorDetailsRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

const QString GetSensorDetailsRequest::detailColumns = QStringLiteral(
    "objid,name,comments=textraw,parentid,probe,probegroupdevice=treejson,group,device,message,lastvalue,"
    "priority=textraw,favorite,interval,type,lastcheck=htmllong,lastup=htmllong,lastdown=htmllong,uptime,downtime,"
    "downtimesince,uptimetime,downtimetime,status,notifiesx");

GetSensorDetailsRequest::GetSensorDetailsRequest(
    QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent)
    : GetSensorDetailsRequest(manager, account, objectId, QStringLiteral("sensorxref"), detailColumns, parent)
{ }

GetSensorDetailsRequest::GetSensorDetailsRequest(QNetworkAccessManager *manager, Account *account, int objectId,
    const QString &content, const QString &columns, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_columns(columns)
    , m_content(content)
{ }

void GetSensorDetailsRequest::setCount(int count)
{
    m_count = QString::number(count);
}

void GetSensorDetailsRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(account(), m_objectId, m_content, m_columns, QString(),
        QStringLiteral("probegroupdevice"), QStringLiteral("0"), m_count));
    get(request);
}

void GetSensorDetailsRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonObject> root = parseRootObject(reply, "GetSensorDetailsRequest::successReply",
        QStringLiteral("sensorxref"), "GetSensorDetailsRequest::successReply: missing sensorxref array");
    if (root && !isAborted())
        emit jsonReceived(*root);
}

void GetSensorDetailsRequest::errorReply(QNetworkReply *reply)
{
    // A refused object (HTTP 400) is answered with the reason, which the caller shows; the login is fine.
    if (replyError(reply) != QNetworkReply::ProtocolInvalidOperationError) {
        BaseRequest::errorReply(reply);
        return;
    }
    replyBuffer().append(reply->readAll());
    emit error(VraxError::InvalidOperation, errorElementText(replyBuffer()));
}

#include "moc_GetSensorDetailsRequest.cpp"
