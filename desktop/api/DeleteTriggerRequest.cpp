/*
 * Removes the trigger with a plain GET: the object and trigger ids travel in the URL, so there is
 * no body to build, and go() reads nothing but the stored ids and the account.
 */
#include "DeleteTriggerRequest.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

DeleteTriggerRequest::DeleteTriggerRequest(
    QNetworkAccessManager *manager, Account *account, int objectId, const QString &triggerId, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_objectId(objectId)
    , m_triggerId(triggerId)
{
    setServerMessages(true);
}

void DeleteTriggerRequest::go()
{
    QNetworkRequest request = createNetworkRequest();
    request.setUrl(UrlFactory::deleteTriggerUrl(account(), m_objectId, m_triggerId));
    get(request);
}

#include "moc_DeleteTriggerRequest.cpp"
