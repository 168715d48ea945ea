#include "GetAPIv2SessionKeyRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVersionNumber>

namespace GetAPIv2SessionKeyRequestInternal {
// The oldest application server whose second API the client speaks.
const QVersionNumber &oldestServer()
{
    static const QVersionNumber version(0, 213, 0);
    return version;
}
} // namespace GetAPIv2SessionKeyRequestInternal

GetAPIv2SessionKeyRequest::GetAPIv2SessionKeyRequest(
    QNetworkAccessManager *manager, Account *account, const QString &password, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_password(password)
{ }

void GetAPIv2SessionKeyRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    initAPIv2Headers(&request);
    request.setUrl(UrlFactory::apiV2SessionUrl(account()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QJsonObject body { { QStringLiteral("username"), account() ? account()->username() : QString() },
        { QStringLiteral("password"), m_password } };
    post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

APIkey::AccessLevel GetAPIv2SessionKeyRequest::accessLevelOf(const QString &role, const QStringList &permissions)
{
    if (role == QLatin1String("SUPERVISOR") || role == QLatin1String("ADMIN"))
        return APIkey::FULL;
    if (role == QLatin1String("READWRITE"))
        return APIkey::WRITE;
    if (role == QLatin1String("READONLY"))
        return permissions.contains(QLatin1String("ALLOW_ACK")) ? APIkey::ACKNOWLEDGE : APIkey::READ;
    return APIkey::NOT_SET;
}

void GetAPIv2SessionKeyRequest::fail(const QString &message)
{
    emit error(VraxError::InvalidJson, message);
}

void GetAPIv2SessionKeyRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetAPIv2SessionKeyRequest::successReply");
    if (!document)
        return;
    const QJsonObject root = document->object();
    const QJsonValue version = root.value(QLatin1String("application_server_version"));
    if (!version.isString())
        return fail(tr("APIv2 application server version not available!"));
    if (QVersionNumber::fromString(version.toString()) < GetAPIv2SessionKeyRequestInternal::oldestServer())
        return fail(tr("The app server version is not supported."));
    if (!root.contains(QLatin1String("token")))
        return fail(tr("APIv2 token not available!"));
    const QJsonValue userValue = root.value(QLatin1String("user"));
    if (!userValue.isObject())
        return fail(tr("APIv2 user not available!"));
    const QJsonObject user = userValue.toObject();
    if (!user.contains(QLatin1String("id")) || !user.contains(QLatin1String("role"))
        || !user.value(QLatin1String("permissions")).isArray())
        return fail(tr("APIv2 user id not available!"));

    QStringList permissions;
    for (const QJsonValue &permission : user.value(QLatin1String("permissions")).toArray())
        permissions.append(permission.toString());
    APIkey::SessionKey key;
    key.token = root.value(QLatin1String("token")).toString();
    key.userId = user.value(QLatin1String("id")).toString();
    key.accessLevel = accessLevelOf(user.value(QLatin1String("role")).toString(), permissions);
    emit sessionKeyReceived(key);
}

#include "moc_GetAPIv2SessionKeyRequest.cpp"
