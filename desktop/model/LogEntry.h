#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QTimeZone>

// One entry of an object's log or of the history of its settings.
class LogEntry
{
public:
    LogEntry() = default;
    // "datetime_raw" is read in the given zone (the account's); "usertime" is UTC.
    LogEntry(const QJsonObject &row, const QTimeZone &timeZone);

    int objId() const { return m_objId; }
    int statusRaw() const { return m_statusRaw; }
    QString baseType() const { return m_baseType; }
    QString parent() const { return m_parent; }
    QString type() const { return m_type; }
    QString name() const { return m_name; }
    QString status() const { return m_status; }
    QString message() const { return m_message; }
    QDateTime dateTime() const { return m_dateTime; }
    QTimeZone timeZone() const { return m_timeZone; }
    QString user() const { return m_user; }
    QString clusterNode() const { return m_clusterNode; }

private:
    void readJson(const QJsonObject &row);

    int m_objId = -1;
    int m_statusRaw = -1;
    QString m_baseType;
    QString m_parent;
    QString m_type;
    QString m_name;
    QString m_status;
    QString m_message;
    QDateTime m_dateTime;
    QTimeZone m_timeZone;
    QString m_user;
    QString m_clusterNode;
};

Q_DECLARE_METATYPE(LogEntry)
