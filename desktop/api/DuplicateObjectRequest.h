#pragma once

#include "desktop/api/BaseRequest.h"

// Copies an object below a target object under a new name, optionally with a new host and service URL.
class DuplicateObjectRequest : public BaseRequest
{
    Q_OBJECT
public:
    DuplicateObjectRequest(QNetworkAccessManager *manager, Account *account, int objectId, int targetId,
        const QString &name, const QString &host, const QString &serviceUrl, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_objectId;
    int m_targetId;
    QString m_name;
    QString m_host;
    QString m_serviceUrl;
};
