#pragma once

#include "desktop/api/BaseRequest.h"

// The time spans of the server's four standard graphs.
class GetGraphSettings : public BaseRequest
{
    Q_OBJECT
public:
    GetGraphSettings(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void success(const QList<int> &graphSizes);

protected:
    void successReply(QNetworkReply *reply) override;
};
