#pragma once

#include "desktop/api/BaseRequest.h"

// Fetches the image of a server's device icon into the icon cache of that server.
class GetDeviceIconRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetDeviceIconRequest(
        QNetworkAccessManager *manager, Account *account, const QString &iconName, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

    // Whether a server's icon name can name a file of the cache: a name with a path separator would write
    // outside the cache folder.
    static bool isSafeIconName(const QString &iconName);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    QString m_iconName;
};
