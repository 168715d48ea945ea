#pragma once

#include "desktop/api/BaseRequest.h"

// Fetches one device icon over the second API into the icon cache of the account's server. Quiet: a missing icon
// is no reason to mark the server unreachable.
class GetAPIv2DeviceIconRequest : public BaseRequest
{
public:
    GetAPIv2DeviceIconRequest(
        QNetworkAccessManager *manager, Account *account, const QString &iconName, QObject *parent = nullptr);

    // Without a valid key nothing can be fetched: that is reported as a failure at once, so that whoever waits for
    // the icon can go on.
    void go() override;

protected:
    void successReply(QNetworkReply *reply) override;

private:
    QString m_iconName;
    QString m_serverAddress;
};
