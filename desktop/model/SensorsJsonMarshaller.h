#pragma once

#include "desktop/model/BaseJsonMarshaller.h"

class Sensor;

// Rows of sensor tables (alarm tables, library tables, report sensor tables): 1, 5, 6 or 7 columns.
class SensorsJsonMarshaller : public BaseJsonMarshaller
{
    Q_OBJECT

public:
    SensorsJsonMarshaller(int columns, int accountSqlId, QObject *parent, const QString &contentKey);

    InfiniteLoadItem *marshal(const QJsonObject &rootObj) override;
    void setContentKey(const QString &key) override;
    int columnCount(const QJsonObject &rootObj) override;

private:
    void appendRow(InfiniteLoadItem *pageRoot, const Sensor &sensor) const;

    int m_columns;
    int m_accountSqlId;
    QString m_contentKey;
};
