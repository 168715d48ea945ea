#include "GetTicketHistoryRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

#include <QJsonArray>

GetTicketHistoryRequest::GetTicketHistoryRequest(
    QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
{ }

void GetTicketHistoryRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(account(), m_objectId, QStringLiteral("ticketdata"),
        QStringLiteral("user,actions,datetime,content,modifiedby,usertime"), QString(), QStringLiteral("-datetime"),
        QStringLiteral("0"), QStringLiteral("*")));
    get(request);
}

void GetTicketHistoryRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonObject> root = parseRootObject(reply, "GetTicketHistoryRequest::successReply",
        QStringLiteral("ticketdata"), "GetTicketHistoryRequest::successReply: missing ticketdata array");
    if (!root || isAborted())
        return;
    QList<TicketHistoryItem *> items;
    if (!account() || account()->isDeleted()) {
        qWarning() << "GetTicketHistoryRequest::successReply: reply from deleted account";
        emit ticketHistoryReceived(items);
        return;
    }
    const QTimeZone zone = account()->timeZone();
    const QJsonArray rows = root->value(QLatin1String("ticketdata")).toArray();
    for (const QJsonValue &row : rows)
        items.append(new TicketHistoryItem(row.toObject(), zone));
    emit ticketHistoryReceived(items);
}

#include "moc_GetTicketHistoryRequest.cpp"
