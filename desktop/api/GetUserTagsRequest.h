#pragma once

#include "desktop/api/BaseRequest.h"

// Reads the tags in use on the server; jsonReceived carries the reply with its "tags" array.
class GetUserTagsRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetUserTagsRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;
};
