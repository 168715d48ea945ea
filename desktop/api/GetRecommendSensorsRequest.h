#pragma once

#include "desktop/api/BaseRequest.h"

#include <QJsonArray>

// The sensors the server recommends for a device.
class GetRecommendSensorsRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetRecommendSensorsRequest(
        QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void success(const QJsonArray &recommendedItems);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
};
