#pragma once

#include "desktop/api/BaseRequest.h"

// Starts an immediate scan of an object.
class GetScannowRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetScannowRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_objectId;
};
