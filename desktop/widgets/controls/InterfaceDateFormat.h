#pragma once

#include <QLocale>

class QDateTimeEdit;

// Makes a date, time or date-time edit write its value as the client writes dates everywhere else: in the format of
// that type which the date setting chooses (the system's or the interface language's), with the month and day names
// of the interface language, in the field and in its calendar pop-up alike. Taken once, like every other date text:
// a changed setting counts from the next start. A calendar pop-up, switched on before the call, also writes its
// weekend days in the theme's weekend colour, as the client's own calendar does.
void useInterfaceDateFormat(QDateTimeEdit *edit, QLocale::FormatType type = QLocale::ShortFormat);
