/*
 * Carries the two ids that go() needs, since a toplist is addressed together with its sensor.
 */
#pragma once

#include "desktop/api/WriteRequest.h"

// Deletes one toplist of a flow sensor.
class SetToplistDeleteRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetToplistDeleteRequest(
        QNetworkAccessManager *manager, Account *account, int sensorId, int toplistId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_sensorId = 0;
    int m_toplistId = 0;
};
