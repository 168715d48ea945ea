#include "GetGraphSettings.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/VersionCompare.h"

#include <QDomDocument>

GetGraphSettings::GetGraphSettings(QNetworkAccessManager *manager, Account *account, QObject *parent)
    : BaseRequest(manager, account, parent)
{ }

void GetGraphSettings::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::graphSettingsUrl(account()));
    get(request);
}

void GetGraphSettings::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    QDomDocument document;
    if (!document.setContent(replyBuffer())) {
        emit error(VraxError::Unknown, tr("Could not parse graph settings"));
        return;
    }
    const QDomNodeList graphs = document.elementsByTagName(QStringLiteral("graphs"));
    if (graphs.isEmpty()) {
        // Servers before 20.4.64 answer a user without the right to read the settings with an empty page.
        const bool refusedLogin = account()
            && document.toString(1).contains(QLatin1String("<B class=\"no-content\">OK</B>"))
            && !isVersionAtLeast(QStringLiteral("20.4.64.1000"), account()->version());
        emit error(
            refusedLogin ? VraxError::InvalidPassword : VraxError::Unknown, tr("Could not parse graph settings"));
        return;
    }
    const QDomNodeList spans = graphs.at(0).childNodes();
    QList<int> sizes;
    for (int i = 0; i < 4; ++i) {
        QString text = spans.at(i).toElement().text();
        text.remove(QLatin1Char('d'));
        sizes.append(text.split(QLatin1Char('|')).first().toInt());
    }
    emit success(sizes);
}

#include "moc_GetGraphSettings.cpp"
