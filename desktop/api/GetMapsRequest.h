#pragma once

#include "desktop/api/BaseRequest.h"
#include "desktop/api/Map.h"

// The maps of a server, sorted by name.
class GetMapsRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetMapsRequest(QNetworkAccessManager *manager, Account *account, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

    // Long names are cut to 70 characters and "...".
    static QString shownName(const QString &name);

signals:
    // The maps belong to the request's parent.
    void mapsReceived(const QList<Map *> &maps);

protected:
    void successReply(QNetworkReply *reply) override;
};
