#pragma once

#include "desktop/api/BaseRequest.h"

// Deletes the account's own APIv2 key on the server, authorised by that key.
class DeleteAPIv2KeyRequest : public BaseRequest
{
    Q_OBJECT
public:
    DeleteAPIv2KeyRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;
};
