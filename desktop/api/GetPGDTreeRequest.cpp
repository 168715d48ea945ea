#include "GetPGDTreeRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

const QString GetPGDTreeRequest::treeColumns = QStringLiteral(
    "objid=textraw,name,probe,group,host,location_raw,interval=textraw,icon,basetype,lastcheck_raw,priority=textraw,"
    "status,dependency=treejson,probegroupdevice=treejson,info,parentid=textraw,upsens=textraw,"
    "partialdownsens=textraw,downacksens=textraw,favorite=textraw,condition,message=textraw,downsens=textraw,"
    "warnsens=textraw,pausedsens=textraw,unusualsens=textraw,undefinedsens=textraw,access=treejson,notifiesx");

GetPGDTreeRequest::GetPGDTreeRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : GetPGDTreeRequest(manager, account, 0, QString(), QString(), parent)
{ }

GetPGDTreeRequest::GetPGDTreeRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent)
    : GetPGDTreeRequest(manager, account, objectId, QString(), QString(), parent)
{ }

GetPGDTreeRequest::GetPGDTreeRequest(QNetworkAccessManager *manager, Account *account, int objectId,
    const QString &content, const QString &columns, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_content(content)
    , m_columns(columns)
{ }

void GetPGDTreeRequest::setCount(int count)
{
    m_count = QString::number(count);
}

void GetPGDTreeRequest::go()
{
    if (m_content.isEmpty())
        m_content = QStringLiteral("sensorxref");
    if (m_columns.isEmpty())
        m_columns = treeColumns;
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(account(), m_objectId, m_content, m_columns,
        QStringLiteral("&filter_basetype=probe&filter_basetype=group&filter_basetype=device"),
        QStringLiteral("probegroupdevice"), QStringLiteral("0"), m_count));
    // The table lies under the key of its content; only a reader of batches needs to know it.
    if (tableBatchRows() > 0)
        getWithRootKey(request, m_content);
    else
        get(request);
}

// No repair here, in neither way of reading: the tree is read again on the next sync anyway.
bool GetPGDTreeRequest::fixJson()
{
    return false;
}

void GetPGDTreeRequest::successReply(QNetworkReply *reply)
{
    if (tableBatchRows() > 0) {
        BaseRequest::successReply(reply);
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(replyBuffer(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qDebug() << "Error in GetPGDTreeRequest::go(): " << parseError.errorString();
        emit error(VraxError::InvalidJson, parseError.errorString());
        return;
    }
    if (!isAborted())
        emit jsonReceived(document.object());
}

#include "moc_GetPGDTreeRequest.cpp"
