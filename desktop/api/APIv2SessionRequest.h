#pragma once

#include "desktop/api/BaseRequest.h"
#include "desktop/storage/APIkey.h"

// A request on behalf of an APIv2 session: to the session user's keys, authorised by the session token rather than
// by the account's own key.
class APIv2SessionRequest : public BaseRequest
{
    Q_OBJECT
public:
    APIv2SessionRequest(
        QNetworkAccessManager *manager, Account *account, const APIkey::SessionKey &session, QObject *parent = nullptr);

protected:
    // The JSON request to the session user's keys with the APIv2 headers and the session's bearer token.
    QNetworkRequest userKeysRequest() const;
    const APIkey::SessionKey &session() const { return m_session; }

private:
    APIkey::SessionKey m_session;
};
