#pragma once

#include "desktop/api/WriteRequest.h"

// Gives an object a new name through the object-settings form.
class SetRenameRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetRenameRequest(
        QNetworkAccessManager *manager, Account *account, int objId, const QString &name, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_objId = 0;
    QString m_name;
};
