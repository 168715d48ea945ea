#pragma once

#include "desktop/api/WriteRequest.h"

// Moves an object to another place among its siblings.
class SetPositionRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetPositionRequest(
        QNetworkAccessManager *manager, Account *account, int objId, int newPosition, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_objId = 0;
    int m_newPosition = 0;
};
