#include "shared/Translation.h"

Translation *Translation::instance()
{
    static Translation translation;
    return &translation;
}

QLocale Translation::locale() const
{
    return QLocale();
}

bool Translation::useSystemDateTimeFormat() const
{
    return true;
}

QLocale Translation::formatLocale() const
{
    return useSystemDateTimeFormat() ? QLocale::system() : locale();
}

QString Translation::normalisedFormat(QString format)
{
    format.remove(QLatin1String(" t"));
    format.replace(QLatin1String("MMM."), QLatin1String("MMM"));
    return format;
}

QString Translation::formatDateTime(const QDateTime &dateTime, QLocale::FormatType format) const
{
    return locale().toString(dateTime, normalisedFormat(formatLocale().dateTimeFormat(format)));
}

QString Translation::formatDate(const QDate &date, QLocale::FormatType format) const
{
    return locale().toString(date, normalisedFormat(formatLocale().dateFormat(format)));
}

QString Translation::formatTime(const QTime &time, QLocale::FormatType format) const
{
    return locale().toString(time, normalisedFormat(formatLocale().timeFormat(format)));
}
