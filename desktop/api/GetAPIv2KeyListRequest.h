#pragma once

#include "desktop/api/APIv2SessionRequest.h"

#include <QList>

// Lists the APIv2 keys of the session's user.
class GetAPIv2KeyListRequest : public APIv2SessionRequest
{
    Q_OBJECT
public:
    GetAPIv2KeyListRequest(
        QNetworkAccessManager *manager, Account *account, const APIkey::SessionKey &session, QObject *parent = nullptr);

    using APIv2SessionRequest::go;
    void go() override;

signals:
    void keyListReceived(const QList<APIkey::KeyDescription> &keys);

protected:
    void successReply(QNetworkReply *reply) override;
};
