/*
 * Carries page size, two selections and one log entry from a navigation request to the logs view.
 * Start with create(), since the constructor is private, and chain the setters; the shared pointer
 * that takes the object deletes it.
 */
#pragma once

#include "desktop/viewkit/BaseNavigationParameters.h"

#include <QtGlobal>

// What the logs view shows: the list's page size and filters and the selected entry.
class LogsNavigationParameters : public BaseNavigationParameters
{
public:
    static LogsNavigationParameters *create();

    LogsNavigationParameters *setPageSize(int pageSize);
    LogsNavigationParameters *setSelectedObjId(int objId);
    // Milliseconds since the epoch.
    LogsNavigationParameters *setSelectedTime(qint64 time);
    LogsNavigationParameters *setSelections(int primarySelection, int secondarySelection);

    int pageSize() const { return m_pageSize; }
    int selectedObjId() const { return m_selectedObjId; }
    qint64 selectedTime() const { return m_selectedTime; }
    int primarySelection() const { return m_primarySelection; }
    int secondarySelection() const { return m_secondarySelection; }

    bool isEqual(const BaseNavigationParameters *other) const override;

private:
    LogsNavigationParameters() = default;

    int m_pageSize = -1;
    int m_selectedObjId = -1;
    // 64 bits wide, because milliseconds in a 32-bit int would run out after about 25 days.
    qint64 m_selectedTime = -1;
    int m_primarySelection = -1;
    int m_secondarySelection = -1;
};
