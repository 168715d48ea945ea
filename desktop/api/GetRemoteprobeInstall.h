#pragma once

#include "desktop/api/BaseRequest.h"

// Asks the server to install a remote probe through the given object and hands on its answer text.
class GetRemoteprobeInstall : public BaseRequest
{
    Q_OBJECT
public:
    GetRemoteprobeInstall(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void messageReceived(const QString &message);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
};
