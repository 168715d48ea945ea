#pragma once

#include "desktop/api/GetSensorsRequest.h"

// Pages of the sensors below one object that are in an alarm state (the alarms tab of an object page).
class GetAlarmTableRequest : public PagedTableRequest
{
    Q_OBJECT
public:
    GetAlarmTableRequest(QNetworkAccessManager *manager, Account *account, int objectId,
        GetSensorsRequest::SortBy sortKey, Qt::SortOrder order, QObject *parent = nullptr);

    using PagedTableRequest::go;
    void go(int start, const QString &count) override;

    // The last value sorts the other way round here: the alarms with the highest values come first.
    static QString sortText(GetSensorsRequest::SortBy sortKey, Qt::SortOrder order);

protected:
    void successReply(QNetworkReply *reply) override;

private:
    int m_objectId;
    QString m_sortText;
};
