#pragma once

#include "desktop/api/WriteRequest.h"

// Restarts a probe, or the core server for the id 0.
class RestartRequest : public WriteRequest
{
    Q_OBJECT
public:
    RestartRequest(QNetworkAccessManager *manager, Account *account, int objId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_objId = 0;
};
