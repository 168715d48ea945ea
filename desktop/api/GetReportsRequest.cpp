#include "GetReportsRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>
#include <QStandardItem>

GetReportsRequest::GetReportsRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{ }

void GetReportsRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(account(), -1, QStringLiteral("reports"), QStringLiteral("objid,name,comments"),
        QString(), QStringLiteral("name"), QStringLiteral("0"), QStringLiteral("*")));
    get(request);
}

void GetReportsRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonObject> root = parseRootObject(reply, "GetReportsRequest::successReply",
        QStringLiteral("reports"), "GetReportsRequest::successReply: missing reports array");
    if (!root)
        return;
    QList<QStandardItem *> items;
    const QJsonArray rows = root->value(QLatin1String("reports")).toArray();
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        auto *item = new QStandardItem(row.value(QLatin1String("name")).toString());
        item->setData(row.value(QLatin1String("objid")).toInt(), ObjectIdRole);
        item->setData(row.value(QLatin1String("comments")).toString(), CommentsRole);
        items.append(item);
    }
    emit reportsRetrieved(items);
}

#include "moc_GetReportsRequest.cpp"
