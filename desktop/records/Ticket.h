#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTimeZone>

// One ticket as a row of the tickets table.
class Ticket
{
public:
    Ticket() = default;
    explicit Ticket(const QJsonObject &row);

    bool operator!=(const Ticket &other) const;
    bool operator==(const Ticket &other) const { return !(*this != other); }

    int priority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    // The ticket number.
    int parentId() const { return m_parentId; }
    int userId() const { return m_userId; }
    int objId() const { return m_objId; }
    int type() const { return m_type; }
    int status() const { return m_status; }
    int ticketType() const { return m_ticketType; }
    QDateTime dateTime() const { return m_dateTime; }
    QString message() const { return m_message; }
    QString user() const { return m_user; }
    QString name() const { return m_name; }
    QString baseType() const { return m_baseType; }

    // How long ago the ticket was written: seconds, minutes, hours and minutes, or after a day its date at the clock
    // of the server user's zone.
    QString formatAgeText(const QTimeZone &zone) const;
    // The same, as seen at the given moment.
    QString formatAgeText(const QDateTime &now, const QTimeZone &zone) const;

private:
    void readJson(const QJsonObject &row);

    int m_priority = -1;
    int m_parentId = -1;
    int m_userId = -1;
    int m_objId = -1;
    int m_type = -1;
    int m_status = 0;
    int m_ticketType = 0;
    QDateTime m_dateTime;
    QString m_message;
    QString m_user;
    QString m_name;
    QString m_baseType;
};

Q_DECLARE_METATYPE(Ticket)
Q_DECLARE_METATYPE(Ticket *)
