#pragma once

#include "desktop/api/WriteRequest.h"

class NotificationsData;

// Saves one notification trigger of an object, new or changed, as a submission of the object-settings form.
class SetEditTriggerRequest : public WriteRequest
{
    Q_OBJECT
public:
    // The trigger is read when go runs and must live until then.
    SetEditTriggerRequest(QNetworkAccessManager *manager, Account *account, int objId, NotificationsData *trigger,
        QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_objId = 0;
    NotificationsData *m_trigger = nullptr;
};
