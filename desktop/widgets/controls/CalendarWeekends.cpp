/*
 * Works out which days are a locale's weekend and writes them into a QCalendarWidget's weekday
 * formats, in a colour looked up for the active theme.
 */
#include "CalendarWeekends.h"

#include "desktop/widgets/theme/StyleSheetBuilder.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QTextCharFormat>

QColor weekendTextColor()
{
    return StyleSheetBuilder::themeColor(darkModeActive(), QStringLiteral("calendar_weekend_text"));
}

QList<Qt::DayOfWeek> weekendDaysOf(const QLocale &locale)
{
    // Example: if the locale's working days are Sunday to Thursday, the loop from Monday (1) to
    // Sunday (7) returns Friday, then Saturday.
    const QList<Qt::DayOfWeek> workingDays = locale.weekdays();
    QList<Qt::DayOfWeek> days;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        if (!workingDays.contains(Qt::DayOfWeek(day)))
            days.append(Qt::DayOfWeek(day));
    }
    return days;
}

void colorWeekendDays(QCalendarWidget *calendar, const QList<Qt::DayOfWeek> &days, const QColor &color)
{
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        // Starting from the present format keeps its other attributes, such as the font weight.
        QTextCharFormat format = calendar->weekdayTextFormat(Qt::DayOfWeek(day));
        if (days.contains(Qt::DayOfWeek(day)))
            format.setForeground(color);
        else
            format.clearForeground();
        calendar->setWeekdayTextFormat(Qt::DayOfWeek(day), format);
    }
}
