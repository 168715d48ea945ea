/*
 * Requests the deletion by URL alone: the sensor and the toplist together name what is to go.
 */
#include "SetToplistDeleteRequest.h"

#include "desktop/api/UrlFactory.h"

SetToplistDeleteRequest::SetToplistDeleteRequest(
    QNetworkAccessManager *manager, Account *account, int sensorId, int toplistId, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_sensorId(sensorId)
    , m_toplistId(toplistId)
{ }

void SetToplistDeleteRequest::go()
{
    // The URL below is built from the account.
    if (refuseWithoutAccount())
        return;
    sendGet(UrlFactory::toplistDeleteUrl(account(), m_sensorId, m_toplistId));
}

#include "moc_SetToplistDeleteRequest.cpp"
