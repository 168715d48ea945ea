#pragma once

#include "desktop/api/GetSensorsRequest.h"

// The stored files of one report.
class GetStoredReportsRequest : public BaseRequest
{
    Q_OBJECT
public:
    GetStoredReportsRequest(QNetworkAccessManager *manager, Account *account, int objectId,
        GetSensorsRequest::SortBy sortKey, Qt::SortOrder order, QObject *parent = nullptr);

    using BaseRequest::go;
    void go() override;

signals:
    void storedReportsReceived(const QJsonArray &reports);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
    QString m_sortText;
};
