#include "GetDeviceIconRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/DeviceIcons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

GetDeviceIconRequest::GetDeviceIconRequest(
    QNetworkAccessManager *manager, Account *account, const QString &iconName, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_iconName(iconName)
{ }

bool GetDeviceIconRequest::isSafeIconName(const QString &iconName)
{
    return !iconName.isEmpty() && !iconName.contains(QLatin1Char('/')) && !iconName.contains(QLatin1Char('\\'))
        && !iconName.contains(QChar(0));
}

void GetDeviceIconRequest::go()
{
    setQuiet(true);
    if (!isSafeIconName(m_iconName)) {
        qWarning() << "GetDeviceIconRequest: refusing the icon name" << m_iconName;
        emit error(VraxError::InvalidOperation, tr("Invalid icon name"));
        return;
    }
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::classicDeviceIconUrl(account(), m_iconName));
    get(request);
}

void GetDeviceIconRequest::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    if (!account() || account()->isDeleted()) {
        qWarning() << "GetDeviceIconRequest reply from deleted account";
        emit success();
        return;
    }
    const QString path = deviceIconCachePath(account()->server(), m_iconName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(replyBuffer());
    else
        qCritical().noquote() << "While trying to save " << path << ": " << file.errorString();
    emit success();
}

#include "moc_GetDeviceIconRequest.cpp"
