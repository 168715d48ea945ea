#pragma once

#include "desktop/api/WriteRequest.h"

// Creates recommended sensors of a device; the ids are the caller's list text.
class SetRecommendedSensorsRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetRecommendedSensorsRequest(QNetworkAccessManager *manager, Account *account, int deviceId,
        const QString &createIds, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_deviceId = 0;
    QString m_createIds;
};
