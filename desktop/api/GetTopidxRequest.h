#pragma once

#include "desktop/api/BaseRequest.h"

// The index of one flow toplist of a sensor: every stored period, newest first. Delivers the reply root through
// jsonReceived.
class GetTopidxRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetTopidxRequest(QNetworkAccessManager *manager, Account *account, int objId, int subId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objId;
    int m_subId;
};
