#include "GetRecommendSensorsRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetRecommendSensorsRequest::GetRecommendSensorsRequest(
    QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
{ }

void GetRecommendSensorsRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::recommendedSensorsUrl(account(), m_objectId));
    get(request);
}

void GetRecommendSensorsRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonObject> root = parseRootObject(reply, "GetRecommendSensorsRequest::successReply");
    if (!root)
        return;
    // Older servers misspell the member.
    const QString key
        = root->contains(QLatin1String("recommendet")) ? QStringLiteral("recommendet") : QStringLiteral("recommended");
    const QJsonValue items = root->value(key);
    if (!items.isArray()) {
        qCritical() << "GetRecommendSensorsRequest::successReply: missing" << key << "array";
        emit error(VraxError::InvalidJson, tr("Invalid JSON"));
        return;
    }
    if (items.toArray().isEmpty()) {
        qCritical() << "GetRecommendSensorsRequest::successReply: no data";
        emit error(VraxError::None, tr("No data"));
        return;
    }
    emit success(items.toArray());
}

#include "moc_GetRecommendSensorsRequest.cpp"
