#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTime>

// Writes dates and times for the whole user interface.
class Translation : public QObject
{
    Q_OBJECT

public:
    static Translation *instance();

    QLocale locale() const;
    // The locale of the language chosen for the application.
    QLocale languageLocale() const;
    bool useSystemDateTimeFormat() const;
    QString dateTimeFormat(QLocale::FormatType format) const;

    QString formatDateTime(const QDateTime &dateTime, QLocale::FormatType format) const;
    QString formatDate(const QDate &date, QLocale::FormatType format) const;
    QString formatTime(const QTime &time, QLocale::FormatType format) const;

private:
    Translation() = default;
    // The locale whose formats are used: the system's or the chosen language's.
    QLocale formatLocale() const;
    static QString normalisedFormat(QString format);
};
