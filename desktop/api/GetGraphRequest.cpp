#include "GetGraphRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/theme/ThemeMode.h"

GetGraphRequest::GetGraphRequest(
    QNetworkAccessManager *manager, Account *account, const GraphParameters &parameters, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_parameters(parameters)
{
    m_parameters.theme = darkModeActive();
}

void GetGraphRequest::go()
{
    const GraphParameters &p = m_parameters;
    m_graphId = p.graphId;
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(p.dynamic ? UrlFactory::dynamicGraphUrl(account(), p.objectId, p.width, p.height, p.averageInterval,
                       p.hiddenChannels, p.showLegend, p.start, p.end, p.theme)
                             : UrlFactory::graphUrl(account(), p.objectId, p.graphId, p.width, p.height,
                                 p.hiddenChannels, p.showLegend, p.keepBackground, p.theme));
    get(request);
}

void GetGraphRequest::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    emit graphReceived(m_graphId, replyBuffer());
}

#include "moc_GetGraphRequest.cpp"
