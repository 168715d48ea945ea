#pragma once

#include "desktop/api/WriteRequest.h"

// Switches whether an object inherits the notification triggers of its parents (1) or uses only its own (0).
class SetInheritTriggerRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetInheritTriggerRequest(
        QNetworkAccessManager *manager, Account *account, int objId, int inherit, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_objId = 0;
    int m_inherit = 0;
};
