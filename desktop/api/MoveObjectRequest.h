#pragma once

#include "desktop/api/WriteRequest.h"

// Moves an object below another parent (drag and drop in the device tree).
class MoveObjectRequest : public WriteRequest
{
    Q_OBJECT
public:
    MoveObjectRequest(QNetworkAccessManager *manager, Account *account, int objId, int position, int targetObjId,
        QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;
    // Where the object is meant to land; the server places it itself, a following position call moves it.
    int position() const { return m_position; }

private:
    int m_objId = 0;
    int m_position = 0;
    int m_targetObjId = 0;
};
