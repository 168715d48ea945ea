#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QTimeZone>
#include <QVariant>

// One SNMP trap (kind 0) or syslog message (any other kind) of a receiver sensor, with its column values in the
// order the message table shows them.
class UdpMessage : public QObject
{
    Q_OBJECT

public:
    UdpMessage() = default;
    UdpMessage(const QJsonObject &row, int kind, const QTimeZone &timeZone, QObject *parent = nullptr);
    // A new object without a parent, for the meta type.
    UdpMessage(const UdpMessage &other);

    int kind() const { return m_kind; }
    QDateTime dateTime() const { return m_dateTime; }
    QTimeZone timeZone() const { return m_timeZone; }
    int valueCount() const { return int(m_values.size()); }
    // The value of one column; an invalid value outside the columns of the kind.
    QVariant value(int index) const;

private:
    void readJson(const QJsonObject &row);

    int m_kind = 0;
    QDateTime m_dateTime;
    QTimeZone m_timeZone;
    QVariantList m_values;
};

Q_DECLARE_METATYPE(UdpMessage)
