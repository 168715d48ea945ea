#include "GetSsoConfigRequest.h"

#include "desktop/api/UrlFactory.h"

#include <QJsonObject>

GetSsoConfigRequest::GetSsoConfigRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{ }

void GetSsoConfigRequest::go()
{
    setQuiet(true);
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::ssoConfigUrl(account()));
    get(request);
}

void GetSsoConfigRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetSsoConfigRequest::successReply");
    if (!document)
        return;
    if (!document->isObject()) {
        qCritical() << "GetSsoConfigRequest::successReply: not an object";
        emit error(VraxError::InvalidJson, tr("Json object expected!"));
        return;
    }
    const QJsonObject root = document->object();
    emit ssoConfigReceived(
        root.value(QLatin1String("SsoConfigured")).toBool(false), root.value(QLatin1String("SsoProvider")).toString());
}

#include "moc_GetSsoConfigRequest.cpp"
