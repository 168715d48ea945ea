#include "desktop/api/GetAPIv2CustomEndpointRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>

GetAPIv2CustomEndpointRequest::GetAPIv2CustomEndpointRequest(
    QNetworkAccessManager *manager, Account *account, const QString &endpoint, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_endpoint(endpoint)
{ }

void GetAPIv2CustomEndpointRequest::go()
{
    // Said at once: a caller that waits for the data would otherwise wait for ever.
    if (!account() || !account()->isAPIv2LoggedIn()) {
        emit error(VraxError::InvalidOperation, BaseRequest::tr("The account is not logged in to APIv2."));
        return;
    }
    get(createAPIv2JsonRequest(UrlFactory::apiV2CustomEndpointUrl(account(), m_endpoint)));
}

std::optional<QJsonObject> GetAPIv2CustomEndpointRequest::wrapArray(const QJsonArray &array)
{
    return QJsonObject { { QStringLiteral("type"), QStringLiteral("ARRAY") }, { QStringLiteral("values"), array } };
}

void GetAPIv2CustomEndpointRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonDocument> document = parseJsonReply(reply, "GetAPIv2CustomEndpointRequest::successReply");
    if (!document)
        return;
    if (!document->isArray()) {
        emit jsonReceived(document->object());
        return;
    }
    if (const std::optional<QJsonObject> root = wrapArray(document->array()))
        emit jsonReceived(*root);
}
