#include "GetRemoteprobeInstall.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

GetRemoteprobeInstall::GetRemoteprobeInstall(
    QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
{
    setServerMessages(true);
}

void GetRemoteprobeInstall::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::remoteProbeInstallUrl(account(), m_objectId));
    get(request);
}

void GetRemoteprobeInstall::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    emit messageReceived(QString::fromUtf8(replyBuffer()));
}

#include "moc_GetRemoteprobeInstall.cpp"
