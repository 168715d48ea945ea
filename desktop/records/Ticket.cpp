#include "desktop/records/Ticket.h"

#include "desktop/records/JsonRead.h"
#include "desktop/widgets/UiHelpers.h"

#include <QCoreApplication>

Ticket::Ticket(const QJsonObject &row)
{
    readJson(row);
}

void Ticket::readJson(const QJsonObject &row)
{
    using namespace JsonRead;
    m_baseType = text(row, QLatin1String("basetype"));
    m_message = text(row, QLatin1String("message"));
    m_priority = number(row, QLatin1String("priority"));
    m_parentId = number(row, QLatin1String("parentid_raw"));
    m_user = text(row, QLatin1String("user"));
    m_userId = number(row, QLatin1String("user_raw"));
    m_status = number(row, QLatin1String("status_raw"));
    m_objId = number(row, QLatin1String("objid"));
    m_name = text(row, QLatin1String("name"));
    m_type = number(row, QLatin1String("type_raw"));
    m_ticketType = number(row, QLatin1String("tickettype_raw"));
    m_dateTime = oleDateToDateTime(real(row, QLatin1String("datetime_raw")), QTimeZone::utc());
    const QJsonValue userTime = row.value(QLatin1String("usertime"));
    if (userTime.isDouble())
        m_dateTime = oleDateToDateTime(userTime.toDouble(), QTimeZone::utc());
}

bool Ticket::operator!=(const Ticket &other) const
{
    return m_priority != other.m_priority || m_parentId != other.m_parentId || m_userId != other.m_userId
        || m_objId != other.m_objId || m_type != other.m_type || m_status != other.m_status
        || m_ticketType != other.m_ticketType || m_dateTime != other.m_dateTime || m_message != other.m_message
        || m_user != other.m_user || m_name != other.m_name || m_baseType != other.m_baseType;
}

QString Ticket::formatAgeText(const QTimeZone &zone) const
{
    return formatAgeText(QDateTime::currentDateTime(), zone);
}

QString Ticket::formatAgeText(const QDateTime &now, const QTimeZone &zone) const
{
    const qint64 seconds = m_dateTime.secsTo(now);
    if (seconds < 300)
        return QCoreApplication::translate("QObject", "%1 %2 ago").arg(seconds).arg(QStringLiteral("s"));
    if (seconds < 3600)
        return QCoreApplication::translate("QObject", "%1 %2 ago").arg(seconds / 60).arg(QStringLiteral("m"));
    if (seconds < 86400) {
        const qint64 hours = seconds / 3600;
        return QCoreApplication::translate("QObject", "%1 h %2 m ago").arg(hours).arg((seconds - hours * 3600) / 60);
    }
    return serverDateTimeText(m_dateTime, zone, QLocale::ShortFormat);
}
