#pragma once

#include "desktop/api/WriteRequest.h"

#include <QList>

// Deletes objects, with everything below them, in one approved call.
class SetDeleteRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetDeleteRequest(
        QNetworkAccessManager *manager, Account *account, const QList<int> &objIds, QObject *parent = nullptr);
    SetDeleteRequest(QNetworkAccessManager *manager, Account *account, int objId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    QList<int> m_objIds;
};
