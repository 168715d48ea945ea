#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QTimeZone>

// One row of a sensor's historic value table.
class DatasetItem : public QObject
{
    Q_OBJECT

public:
    DatasetItem() = default;
    DatasetItem(const QJsonObject &row, int index, const QTimeZone &timeZone, QObject *parent = nullptr);
    // A new object without a parent, for the meta type.
    DatasetItem(const DatasetItem &other);

    QString value() const { return m_value; }
    double valueRaw() const { return m_valueRaw; }
    double dateTimeRaw() const { return m_dateTimeRaw; }
    QString dateTimeText() const { return m_dateTimeText; }
    int index() const { return m_index; }
    QTimeZone timeZone() const { return m_timeZone; }

private:
    void readJson(const QJsonObject &row);

    QString m_value;
    double m_valueRaw = 0.0;
    double m_dateTimeRaw = 0.0;
    QString m_dateTimeText;
    int m_index = 0;
    QTimeZone m_timeZone;
};

Q_DECLARE_METATYPE(DatasetItem)
