#pragma once

#include "desktop/api/WriteRequest.h"

// Replaces the comments of an object through the object-settings form.
class SetCommentsRequest : public WriteRequest
{
    Q_OBJECT
public:
    SetCommentsRequest(
        QNetworkAccessManager *manager, Account *account, int objId, const QString &comment, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

private:
    int m_objId = 0;
    QString m_comment;
};
