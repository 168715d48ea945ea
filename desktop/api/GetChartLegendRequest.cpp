#include "GetChartLegendRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QJsonArray>

GetChartLegendRequest::GetChartLegendRequest(
    QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
{ }

void GetChartLegendRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::chartLegendUrl(account(), m_objectId, darkModeActive()));
    get(request);
}

bool GetChartLegendRequest::fixJson()
{
    const bool fixed = BaseRequest::fixJson();
    static const QByteArray broken = QByteArrayLiteral(":183E");
    if (!replyBuffer().contains(broken))
        return fixed;
    qWarning() << "GetChartLegendRequest::successReply fixing JSON Error (:183E)";
    replyBuffer().replace(broken, QByteArrayLiteral(":\"00183E\""));
    return true;
}

void GetChartLegendRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonObject> root = parseRootObject(reply, "GetChartLegendRequest::successReply",
        QStringLiteral("items"), "GetChartLegendRequest::successReply: missing channel items");
    if (!root)
        return;
    const QJsonArray items = root->value(QLatin1String("items")).toArray();
    if (items.isEmpty()) {
        qCritical() << "GetChartLegendRequest::successReply: channel items array is wrong:" << items.size();
        emit error(VraxError::InvalidJson, tr("Invalid JSON"));
        return;
    }
    QHash<int, QVariantMap> legend;
    for (int i = 0; i < items.size(); ++i)
        legend.insert(i, items.at(i).toObject().toVariantMap());
    emit legendReceived(legend);
}

#include "moc_GetChartLegendRequest.cpp"
