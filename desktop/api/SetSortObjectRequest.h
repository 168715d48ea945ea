#pragma once

#include "desktop/api/WriteRequest.h"

// Sorts the children of an object alphabetically on the server.
class SetSortObjectRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetSortObjectRequest(QNetworkAccessManager *manager, Account *account, int objId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_objId = 0;
};
