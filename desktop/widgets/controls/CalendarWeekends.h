#pragma once

#include <QColor>
#include <QList>

class QCalendarWidget;
class QLocale;

// The colour the calendars write weekend days in: a red that stays readable on the calendars' background in the
// active theme. Taken when a calendar is built, like the other colours the widgets pick by theme.
QColor weekendTextColor();

// The days of the week that the locale does not list as working days.
QList<Qt::DayOfWeek> weekendDaysOf(const QLocale &locale);

// Writes those days of the week in that colour, in their column headings and their day cells, and every other day
// as the calendar writes any day (the calendar's own weekend, Saturday and Sunday in plain red, does not stay).
void colorWeekendDays(QCalendarWidget *calendar, const QList<Qt::DayOfWeek> &days, const QColor &color);
