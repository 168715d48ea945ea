#include "TransferProbeRequest.h"

#include "desktop/api/UrlFactory.h"

TransferProbeRequest::TransferProbeRequest(
    QNetworkAccessManager *manager, Account *account, const QString &target, int node, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_target(target)
    , m_node(node)
{ }

void TransferProbeRequest::go()
{
    if (refuseWithoutAccount())
        return;
    sendGet(UrlFactory::transferProbeUrl(account(), m_target, uint(m_node)));
}

#include "moc_TransferProbeRequest.cpp"
