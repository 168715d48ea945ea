#pragma once

#include "DataSet.h"
#include "TableSource.h"

#include <QVector>

namespace VraxSim {

// Rows of monitored objects (probes, groups, devices, sensors): the contents "sensors", "sensorxref",
// "multiobj", "libobjects" and "reportsensors".
class NodeTableSource : public TableSource
{
public:
    // Dates are written at the user's clock, `zoneOffset` seconds ahead of UTC.
    NodeTableSource(const DataSet &data, const QVector<int> &indexes, bool writeAccess, int zoneOffset);

    int rowCount() const override { return m_indexes.size(); }
    int columnId(const QString &name) const override;
    void write(JsonWriter &writer, int row, const TableColumn &column) const override;
    QVariant key(int row, int columnId) const override;

    // The gauge row of one channel as the channel and sensor tables put it under "info"."data".
    static void writeChannel(JsonWriter &writer, const DataSet &data, int sensorIndex, int channelId, bool sensorRow);

private:
    QString ancestorName(int index, NodeKind kind) const;
    QString groupName(int index) const;

    const DataSet &m_data;
    QVector<int> m_indexes;
    bool m_writeAccess;
    int m_zoneOffset;
};

// The channels of one sensor, or the primary channel of every sensor below a container: content "channels".
class ChannelTableSource : public TableSource
{
public:
    ChannelTableSource(const DataSet &data, int index);

    int rowCount() const override { return m_rows.size(); }
    int columnId(const QString &name) const override;
    void write(JsonWriter &writer, int row, const TableColumn &column) const override;
    QVariant key(int row, int columnId) const override;

private:
    const DataSet &m_data;
    QVector<QPair<int, int>> m_rows; // sensor index, channel id
};

// The historic values of one sensor, newest first, one row per scanning interval: content "values". Every row
// repeats the member "value" once per channel.
class ValueTableSource : public TableSource
{
public:
    ValueTableSource(const DataSet &data, int sensorIndex, int zoneOffset);

    int rowCount() const override { return m_rows; }
    int columnId(const QString &name) const override;
    void write(JsonWriter &writer, int row, const TableColumn &column) const override;
    QVariant key(int row, int columnId) const override;

private:
    double rowTime(int row) const;

    const DataSet &m_data;
    int m_sensor;
    int m_rows;
    int m_zoneOffset;
};

// A date number (days since 1899-12-30 UTC) as the server writes it for the user: "yyyy-MM-dd hh:mm:ss" at the clock
// `zoneOffset` seconds ahead of UTC.
QString formatDateTime(double raw, int zoneOffset);
QString formatDuration(qint64 seconds);

} // namespace VraxSim
