#pragma once

#include "desktop/api/BaseRequest.h"

// Starts the sensor recommendation for a device. Whether the server runs recommendations at all is taken from
// the account's last status when the request is made.
class GetRecommendNowRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetRecommendNowRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    // False when the server has recommendations switched off.
    void done(bool running);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    enum State { Running = 1, NotEnabled = 2 };

    QUrl m_url;
    State m_state;
};
