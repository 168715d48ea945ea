#include "GetLibraryListRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetLibraryListRequest::GetLibraryListRequest(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{ }

void GetLibraryListRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(account(), -1, QStringLiteral("library"), QStringLiteral("objid,name,comments"),
        QStringLiteral("&filter_parentid=-6"), QStringLiteral("name"), QStringLiteral("0"), QStringLiteral("*")));
    get(request);
}

void GetLibraryListRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonObject> root = parseRootObject(reply, "GetLibraryListRequest::successReply",
        QStringLiteral("library"), "GetLibraryListRequest::successReply: missing library array");
    if (root && !isAborted())
        emit librariesReceived(*root);
}

#include "moc_GetLibraryListRequest.cpp"
