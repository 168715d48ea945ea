/*
 * Holds the object and trigger ids from construction until go() builds the address, so one
 * instance stands for one trigger.
 */
#pragma once

#include "desktop/api/BaseRequest.h"

// Removes one notification trigger of an object.
class DeleteTriggerRequest : public BaseRequest
{
    Q_OBJECT
public:
    DeleteTriggerRequest(QNetworkAccessManager *manager, Account *account, int objectId, const QString &triggerId,
        QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_objectId;
    QString m_triggerId;
};
