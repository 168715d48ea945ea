/*
 * Fills an entry from one JSON row in a single pass at construction; after that the class offers
 * getters alone, so an entry stays as it was read unless it is assigned over.
 */
#include "desktop/model/LogEntry.h"

#include "desktop/records/JsonRead.h"

LogEntry::LogEntry(const QJsonObject &row, const QTimeZone &timeZone)
    : m_timeZone(timeZone)
{
    readJson(row);
}

void LogEntry::readJson(const QJsonObject &row)
{
    using namespace JsonRead;
    m_objId = number(row, QLatin1String("objid"));
    m_parent = text(row, QLatin1String("parent"));
    m_type = text(row, QLatin1String("type"));
    m_name = text(row, QLatin1String("name"));
    m_status = text(row, QLatin1String("status"));
    m_message = text(row, QLatin1String("message_raw"));
    m_statusRaw = number(row, QLatin1String("status_raw"));
    m_user = text(row, QLatin1String("user"));
    m_baseType = text(row, QLatin1String("basetype"));
    // Uses the zone member, which the constructor's initializer list sets before this runs.
    m_dateTime = rowDateTime(row, m_timeZone);
    m_clusterNode = text(row, QLatin1String("clusternode"));
}
