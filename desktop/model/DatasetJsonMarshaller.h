#pragma once

#include "desktop/model/BaseJsonMarshaller.h"

// Rows of a sensor's historic value table: the time, the value columns, the coverage.
class DatasetJsonMarshaller : public BaseJsonMarshaller
{
    Q_OBJECT

public:
    DatasetJsonMarshaller(int columns, int accountSqlId, QObject *parent = nullptr);

    InfiniteLoadItem *marshal(const QJsonObject &rootObj) override;
    void setContentKey(const QString &) override { }
    int columnCount(const QJsonObject &) override { return m_columns; }

private:
    int m_columns;
    int m_accountSqlId;
};
