#include "GetLibraryRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

const QString GetLibraryRequest::libraryColumns
    = QStringLiteral("objid,name,probegroupdevice=treejson,basetype,message=textraw,libkind,liblinkedid,"
                     "upsens=textraw,downsens=textraw,downacksens=textraw,partialdownsens=textraw,warnsens=textraw,"
                     "pausedsens=textraw,unusualsens=textraw,comments");

GetLibraryRequest::GetLibraryRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
{ }

void GetLibraryRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::tableUrl(account(), m_objectId, QStringLiteral("library"), libraryColumns,
        QStringLiteral("&filter_basetype=%40ntxt(sensor)"), QStringLiteral("probegroupdevice"), QStringLiteral("*"),
        QStringLiteral("*")));
    get(request);
}

void GetLibraryRequest::successReply(QNetworkReply *reply)
{
    const std::optional<QJsonObject> root = parseRootObject(reply, "GetLibraryRequest::successReply",
        QStringLiteral("library"), "GetLibraryRequest::successReply: missing library array");
    if (root && !isAborted())
        emit libraryReceived(*root);
}

#include "moc_GetLibraryRequest.cpp"
