/*
 * Holds the object's id and the priority from construction until go() puts both into one request.
 */
#pragma once

#include "desktop/api/WriteRequest.h"

// Sets the priority (1 to 5) of an object.
class SetPriorityRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetPriorityRequest(
        QNetworkAccessManager *manager, Account *account, int objId, int priority, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_objId = 0;
    int m_priority = 0;
};
