#include "GetUserEmailRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>
#include <QJsonObject>

GetUserEmailRequest::GetUserEmailRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{ }

void GetUserEmailRequest::go()
{
    if (refuseWithoutAccount())
        return;
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(account(), -1, QStringLiteral("users"), QStringLiteral("name,email,objid"),
        QStringLiteral("&filter_objid=%1").arg(account()->userId()), QStringLiteral("probegroupdevice"),
        QStringLiteral("0"), QStringLiteral("*")));
    get(request);
}

void GetUserEmailRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetUserEmailRequest::successReply");
    if (!document)
        return;
    const QJsonValue users = document->object().value(QLatin1String("users"));
    if (!users.isArray()) {
        qCritical() << "GetUserEmailRequest::successReply: missing users array";
        emit error(VraxError::InvalidJson, tr("Invalid JSON"));
        return;
    }
    if (users.toArray().isEmpty()) {
        qCritical() << "GetUserEmailRequest::successReply: empty users array";
        emit error(VraxError::InvalidJson, tr("Invalid JSON"));
        return;
    }
    emit emailFound(users.toArray().first().toObject().value(QLatin1String("email")).toString());
}

#include "moc_GetUserEmailRequest.cpp"
