#pragma once

#include "desktop/api/WriteRequest.h"

// Hands a probe over to another server; the target is passed on as the transfer prepared it.
class TransferProbeRequest : public WriteRequest
{
    Q_OBJECT
public:
    TransferProbeRequest(
        QNetworkAccessManager *manager, Account *account, const QString &target, int node, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    QString m_target;
    int m_node = 0;
};
