#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QTimeZone>

// One step of a ticket's history, with its line for the history list.
class TicketHistoryItem : public QObject
{
    Q_OBJECT

public:
    TicketHistoryItem() = default;
    TicketHistoryItem(const QJsonObject &row, const QTimeZone &timeZone, QObject *parent = nullptr);
    // A new object without a parent, for the meta type.
    TicketHistoryItem(const TicketHistoryItem &other);

    int action() const { return m_action; }
    // Rich text: the modifier's name in bold, escaped.
    QString text() const { return m_text; }
    QString content() const { return m_content; }
    QString modifiedBy() const { return m_modifiedBy; }
    QDateTime dateTime() const { return m_dateTime; }
    QTimeZone timeZone() const { return m_timeZone; }

private:
    void readJson(const QJsonObject &row);

    int m_action = -1;
    QString m_text;
    QString m_content;
    QString m_modifiedBy;
    QDateTime m_dateTime;
    QTimeZone m_timeZone;
};

Q_DECLARE_METATYPE(TicketHistoryItem)
Q_DECLARE_METATYPE(TicketHistoryItem *)
