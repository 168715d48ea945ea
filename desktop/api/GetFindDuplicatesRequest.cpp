#include "GetFindDuplicatesRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/theme/ThemeMode.h"

GetFindDuplicatesRequest::GetFindDuplicatesRequest(
    QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_textColor(darkModeActive() ? QStringLiteral("white") : QStringLiteral("black"))
{
    setServerMessages(true);
}

void GetFindDuplicatesRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::findDuplicatesUrl(account(), m_objectId));
    get(request);
}

QString GetFindDuplicatesRequest::preparedPage(const QString &html, const QString &textColor)
{
    const QString attributes
        = QStringLiteral("face=\"Segoe UI,Helvetica Neue,Roboto,Verdana\" color=\"%1\"").arg(textColor);
    QString page = html;
    page.replace(QLatin1String("<a "), QLatin1String("<a style=\"color:#3498db\" "));
    const int marker = page.indexOf(QLatin1String("<wingui>"));
    if (marker >= 0)
        page.truncate(marker);
    return QStringLiteral("<font %1>%2</font>").arg(attributes, page);
}

void GetFindDuplicatesRequest::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    emit htmlReceived(preparedPage(QString::fromUtf8(replyBuffer()), m_textColor));
}

#include "moc_GetFindDuplicatesRequest.cpp"
