#pragma once

#include "desktop/api/BaseRequest.h"

// The sensor types that at least one sensor of the server uses.
class GetSensorTypesInUse : public BaseRequest
{
    Q_OBJECT
public:
    GetSensorTypesInUse(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;
};
