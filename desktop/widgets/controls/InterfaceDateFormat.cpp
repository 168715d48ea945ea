#include "InterfaceDateFormat.h"

#include "CalendarWeekends.h"
#include "shared/Translation.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QTimeEdit>

namespace InterfaceDateFormatInternal {

QString editFormat(const QDateTimeEdit *edit, QLocale::FormatType type)
{
    const Translation *translation = Translation::instance();
    if (qobject_cast<const QDateEdit *>(edit))
        return translation->dateFormat(type);
    if (qobject_cast<const QTimeEdit *>(edit))
        return translation->timeFormat(type);
    return translation->dateTimeFormat(type);
}

} // namespace InterfaceDateFormatInternal

void useInterfaceDateFormat(QDateTimeEdit *edit, QLocale::FormatType type)
{
    // The locale first: the edit measures its width from the texts its format gives in its locale.
    edit->setLocale(Translation::instance()->languageLocale());
    edit->setDisplayFormat(InterfaceDateFormatInternal::editFormat(edit, type));
    // Qt's own weekend red is too weak on the calendar's background in either theme.
    if (QCalendarWidget *calendar = edit->calendarWidget())
        colorWeekendDays(calendar, weekendDaysOf(calendar->locale()), weekendTextColor());
}
