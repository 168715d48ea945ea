#pragma once

#include "desktop/api/BaseRequest.h"

// The nodes of one library (no sensors), with the state counts of each, in tree order.
class GetLibraryRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetLibraryRequest(QNetworkAccessManager *manager, Account *account, int objectId, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

    static const QString libraryColumns;

signals:
    void libraryReceived(const QJsonObject &jsonObj);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
};
