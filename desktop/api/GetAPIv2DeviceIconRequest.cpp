#include "desktop/api/GetAPIv2DeviceIconRequest.h"

#include "desktop/api/GetDeviceIconRequest.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/DeviceIcons.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

GetAPIv2DeviceIconRequest::GetAPIv2DeviceIconRequest(
    QNetworkAccessManager *manager, Account *account, const QString &iconName, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_iconName(iconName)
    , m_serverAddress(account ? account->server() : QString())
{ }

void GetAPIv2DeviceIconRequest::go()
{
    const auto failLater = [this](const QString &message) {
        // Queued, so that the caller has connected and returned from go before the failure arrives.
        QTimer::singleShot(0, this, [this, message] { emit error(VraxError::Unknown, message); });
    };
    if (!account() || !account()->isAPIv2LoggedIn()) {
        failLater(BaseRequest::tr("Not logged in to the API"));
        return;
    }
    m_iconName.remove(QStringLiteral(".png?svg"));
    if (!GetDeviceIconRequest::isSafeIconName(m_iconName)) {
        qWarning() << "GetAPIv2DeviceIconRequest: refused icon name" << m_iconName;
        failLater(BaseRequest::tr("Invalid icon name"));
        return;
    }
    setQuiet(true);
    get(createAPIv2JsonRequest(UrlFactory::deviceIconUrl(account(), m_iconName)));
}

void GetAPIv2DeviceIconRequest::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    if (!account()) {
        qWarning() << "GetDeviceIconRequest reply from deleted account";
        emit success();
        return;
    }
    const QString path = deviceIconCachePath(m_serverAddress, m_iconName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written whole or not at all: a half-written file would count as cached and never be fetched again.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(replyBuffer()) != replyBuffer().size() || !file.commit()) {
        qCritical().noquote() << QString(
            QStringLiteral("While trying to save ") + path + QStringLiteral(": ") + file.errorString());
        emit error(VraxError::Unknown, file.errorString());
        return;
    }
    emit success();
}
