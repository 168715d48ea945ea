#pragma once

#include "desktop/api/BaseRequest.h"

// One property of an object as text ("comments", "sysinfo", "serviceurl", ...).
class GetPropertyRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetPropertyRequest(QNetworkAccessManager *manager, Account *account, int objectId, const QString &propertyName,
        QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    // Empty when the reply holds no result.
    void propertyReceived(const QString &value);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
    QString m_propertyName;
};
