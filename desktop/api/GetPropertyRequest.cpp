#include "GetPropertyRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

#include <QXmlStreamReader>

GetPropertyRequest::GetPropertyRequest(
    QNetworkAccessManager *manager, Account *account, int objectId, const QString &propertyName, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_propertyName(propertyName)
{ }

void GetPropertyRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::objectPropertyUrl(account(), m_objectId, m_propertyName));
    get(request);
}

void GetPropertyRequest::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    QXmlStreamReader xml(replyBuffer());
    QString value;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("result"))
            value = xml.readElementText();
    }
    emit propertyReceived(value);
}

#include "moc_GetPropertyRequest.cpp"
