#pragma once

#include "desktop/api/WriteRequest.h"

// Makes the server copy an object beside the original (libraries, maps and reports).
class SetDuplicateRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetDuplicateRequest(QNetworkAccessManager *manager, Account *account, int objId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_objId = 0;
};
