#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTranslator>
#include <QVariant>

// Chooses the language of the user interface, installs its catalogues and writes dates and times for the whole
// user interface. A changed language or date source is stored at once and used from the next start.
class Translation : public QObject
{
    Q_OBJECT

public:
    static Translation *instance();

    QString language() const;
    bool isLanguageUnset() const;
    QVariant languageSetting() const;
    void setLanguage(const QVariant &language);
    static QString systemLanguage();
    static QString nativeLanguageName(const QString &code);
    QStringList externalLanguages(const QString &prefix) const;
    static QStringList builtInLanguages(const QString &prefix);

    bool loadAppTranslation(const QString &prefix);
    int installQtTranslations(QObject *parent);

    QLocale locale() const;
    // The locale of the chosen language, for controls that format in it.
    QLocale languageLocale() const { return locale(); }
    bool useSystemDateTimeFormat() const;
    void setUseSystemDateTimeFormat(bool useSystem);
    // The locale whose formats are used: the system's or the chosen language's. Names of months and days always
    // come from the chosen language's locale.
    QLocale formatLocale() const;

    // The format strings that the format operations below write with.
    QString dateTimeFormat(QLocale::FormatType format) const;
    QString dateFormat(QLocale::FormatType format) const;
    QString timeFormat(QLocale::FormatType format) const;
    QString formatDateTime(const QDateTime &dateTime, QLocale::FormatType format) const;
    QString formatDate(const QDate &date, QLocale::FormatType format) const;
    QString formatTime(const QTime &time, QLocale::FormatType format) const;
    QString formatCurrentDateTime(QLocale::FormatType format) const;

private:
    Translation();
    static QString findTranslationFile(const QString &folder, const QString &prefix, const QString &code);
    static QStringList languagesIn(const QString &folder, const QString &prefix);
    bool loadFor(const QString &prefix, const QString &code);
    static QString normalisedFormat(QString format);

    QString m_translationsFolder;
    QTranslator m_appTranslator;
    QList<QTranslator *> m_qtTranslators;
    QString m_currentLanguage;
};
