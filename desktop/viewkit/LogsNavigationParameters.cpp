/*
 * Builds and compares the state of the logs view. Chained setters fill an object whose values all
 * start at -1, and isEqual matches all five of them.
 */
#include "LogsNavigationParameters.h"

LogsNavigationParameters *LogsNavigationParameters::create()
{
    return new LogsNavigationParameters();
}

LogsNavigationParameters *LogsNavigationParameters::setPageSize(int pageSize)
{
    m_pageSize = pageSize;
    return this;
}

LogsNavigationParameters *LogsNavigationParameters::setSelectedObjId(int objId)
{
    m_selectedObjId = objId;
    return this;
}

LogsNavigationParameters *LogsNavigationParameters::setSelectedTime(qint64 time)
{
    m_selectedTime = time;
    return this;
}

LogsNavigationParameters *LogsNavigationParameters::setSelections(int primarySelection, int secondarySelection)
{
    m_primarySelection = primarySelection;
    m_secondarySelection = secondarySelection;
    return this;
}

bool LogsNavigationParameters::isEqual(const BaseNavigationParameters *other) const
{
    const auto *logs = dynamic_cast<const LogsNavigationParameters *>(other);
    // A difference in any one value makes another place, so the same entry under another page size
    // is not equal.
    return logs && logs->m_pageSize == m_pageSize && logs->m_selectedObjId == m_selectedObjId
        && logs->m_selectedTime == m_selectedTime && logs->m_primarySelection == m_primarySelection
        && logs->m_secondarySelection == m_secondarySelection;
}
