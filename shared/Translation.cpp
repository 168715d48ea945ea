#include "shared/Translation.h"

#include "shared/AppSettings.h"

Translation *Translation::instance()
{
    static Translation translation;
    return &translation;
}

QLocale Translation::locale() const
{
    return QLocale();
}

QLocale Translation::languageLocale() const
{
    return locale();
}

bool Translation::useSystemDateTimeFormat() const
{
    return AppSettings().value(QStringLiteral("usedatetimefromsystem"), true).toBool();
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

QString Translation::dateTimeFormat(QLocale::FormatType format) const
{
    return normalisedFormat(formatLocale().dateTimeFormat(format));
}

QString Translation::formatDateTime(const QDateTime &dateTime, QLocale::FormatType format) const
{
    return locale().toString(dateTime, dateTimeFormat(format));
}

QString Translation::formatDate(const QDate &date, QLocale::FormatType format) const
{
    return locale().toString(date, normalisedFormat(formatLocale().dateFormat(format)));
}

QString Translation::formatTime(const QTime &time, QLocale::FormatType format) const
{
    return locale().toString(time, normalisedFormat(formatLocale().timeFormat(format)));
}
