/*
 * Holds its own copy of the session and builds the keys request from it, for subclasses to send.
 */
#include "APIv2SessionRequest.h"

#include "desktop/api/UrlFactory.h"

APIv2SessionRequest::APIv2SessionRequest(
    QNetworkAccessManager *manager, Account *account, const APIkey::SessionKey &session, QObject *parent)
    : BaseRequest(manager, account, parent)
    , m_session(session)
{ }

QNetworkRequest APIv2SessionRequest::userKeysRequest() const
{
    QNetworkRequest request = createNetworkRequest();
    initAPIv2Headers(&request);
    // Written after the shared headers: setRawHeader replaces an Authorization value already
    // there, so the session's token wins.
    request.setRawHeader("Authorization", "Bearer " + m_session.token.toUtf8());
    request.setUrl(UrlFactory::apiV2UserApiKeysUrl(account(), m_session.userId));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return request;
}

#include "moc_APIv2SessionRequest.cpp"
