#pragma once

#include "desktop/api/PagedTableRequest.h"
#include "desktop/api/SensorsRequestType.h"

// Pages of a server's sensor table: all sensors, the sensors below one object or of one library node, filtered by
// their states. One request serves every page of its table.
class GetSensorsRequest : public PagedTableRequest
{
    Q_OBJECT
public:
    enum SortBy {
        Name = 1,
        SensorName = 2,
        Downtime = 3,
        DowntimeSince = 4,
        Uptime = 5,
        Status = 6,
        Priority = 7,
        ProbeGroupDevice = 8,
        Probe = 9,
        Group = 10,
        Device = 11,
        Message = 12,
        DateTime = 13,
        Size = 14,
        DowntimeTime = 15,
        UptimeTime = 16,
        LastValue = 17,
    };
    Q_ENUM(SortBy)

    GetSensorsRequest(QNetworkAccessManager *manager, Account *account, Vrax::SensorsRequestTypes requestTypes,
        SortBy sortKey, Qt::SortOrder order, int objectId, QObject *parent = nullptr);
    // The extra column goes first in the column list (the sync's key column).
    GetSensorsRequest(QNetworkAccessManager *manager, Account *account, Vrax::SensorsRequestTypes requestTypes,
        SortBy sortKey, Qt::SortOrder order, const QString &extraColumn, int objectId, QObject *parent = nullptr);
    // The filter command replaces the state filter when no flag or the top list flag is set.
    GetSensorsRequest(QNetworkAccessManager *manager, Account *account, Vrax::SensorsRequestTypes requestTypes,
        SortBy sortKey, Qt::SortOrder order, const QString &filterCommand, QObject *parent = nullptr);
    // All rows below the object in tree order; the flag word as the flags' integer value.
    GetSensorsRequest(
        QNetworkAccessManager *manager, Account *account, int requestTypes, int objectId, QObject *parent = nullptr);

    // The sort text of a key, with the last value (which the base class leaves to its requests) included.
    static QString sortText(SortBy sortKey, Qt::SortOrder order);

    using PagedTableRequest::go;
    void go(int start, const QString &count) override;

    // The columns of a sensor row; the multi-object reader asks for the same.
    static QString sensorColumns();

protected:
    bool fixJson() override;

private:
    Vrax::SensorsRequestTypes m_requestTypes;
    int m_objectId = -1;
    QString m_filterCommand;
    QString m_sortText;
    QString m_extraColumn;
};
