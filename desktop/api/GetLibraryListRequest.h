#pragma once

#include "desktop/api/BaseRequest.h"

// The libraries of a server: id, name and comments of each, sorted by name.
class GetLibraryListRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetLibraryListRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void librariesReceived(const QJsonObject &jsonObject);

protected:
    void successReply(QNetworkReply *reply) override;
};
