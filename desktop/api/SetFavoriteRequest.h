#pragma once

#include "desktop/api/WriteRequest.h"

// Flips the favourite mark of an object on the server.
class SetFavoriteRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetFavoriteRequest(QNetworkAccessManager *manager, Account *account, int objId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_objId = 0;
};
