#pragma once

#include "desktop/api/WriteRequest.h"

// Makes a channel the primary one of a sensor (the one its gauges and lists show).
class SetPrimaryChannelRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetPrimaryChannelRequest(
        QNetworkAccessManager *manager, Account *account, int sensorId, int channelId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_sensorId = 0;
    int m_channelId = 0;
};
