#include "GetMapsRequest.h"

#include "desktop/api/Map.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>

GetMapsRequest::GetMapsRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{ }

void GetMapsRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(account(), -1, QStringLiteral("maps"), QStringLiteral("objid,name,comments"),
        QString(), QStringLiteral("name"), QStringLiteral("0"), QStringLiteral("*")));
    get(request);
}

QString GetMapsRequest::shownName(const QString &name)
{
    constexpr int longest = 70;
    return name.size() > longest ? name.left(longest) + QLatin1String("...") : name;
}

void GetMapsRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonObject> root = parseRootObject(reply, "GetMapsRequest::successReply",
        QStringLiteral("maps"), "GetMapsRequest::successReply: missing maps array");
    if (!root || isAborted())
        return;
    QList<Map *> maps;
    if (!account() || account()->isDeleted()) {
        qWarning() << "GetMapsRequest reply from deleted account";
        emit mapsReceived(maps);
        return;
    }
    const QJsonArray rows = root->value(QLatin1String("maps")).toArray();
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        if (!row.contains(QLatin1String("objid")) || !row.contains(QLatin1String("name")))
            continue;
        const int objectId = row.value(QLatin1String("objid")).toInt();
        const QJsonValue comments = row.value(QLatin1String("comments"));
        const QString commentText
            = comments.isDouble() ? QString::number(comments.toDouble(), 'g', 6) : comments.toString();
        maps.append(new Map(objectId, shownName(row.value(QLatin1String("name")).toString()),
            UrlFactory::mapShowUrl(account(), objectId), commentText, parent()));
    }
    emit mapsReceived(maps);
}

#include "moc_GetMapsRequest.cpp"
