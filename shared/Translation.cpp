/*
 * Picks a language code, installs the catalogues that carry it, and writes dates and times. The
 * stored setting decides the code, or the system's language when none is stored.
 * loadAppTranslation records in m_currentLanguage the code whose catalogue loaded, and locale()
 * builds on that, so texts formatted before it ran use the default locale. Formatting joins two
 * sources: formatLocale() gives the pattern, locale() the words put into it.
 */
#include "shared/Translation.h"

#include "shared/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

namespace TranslationInternal {
const QString languageKey = QStringLiteral("translation");
const QString systemDateTimeKey = QStringLiteral("usedatetimefromsystem");
const QString builtInFolder = QStringLiteral(":/app");
const QString qtFolder = QStringLiteral(":/qt");
const QString fallbackLanguage = QStringLiteral("en");

QStringList catalogues(const QString &folder)
{
    // The sorting makes the choice repeatable where several catalogues match, since the search
    // takes the first. A missing folder gives an empty list.
    return QDir(folder).entryList({ QStringLiteral("*.qm") }, QDir::NoFilter, QDir::Name | QDir::IgnoreCase);
}

// The language code of a catalogue named like "desktop_de.qm", or an empty string; a name ending in a territory
// ("desktop_de_AT.qm") carries no language in its last five characters.
QString codeOf(const QString &fileName)
{
    // "desktop_de.qm" is cut to "de.qm", which splits into "de" and "qm"; the first part is the
    // code.
    const QStringList parts = fileName.right(5).split(QLatin1Char('.'));
    return parts.size() == 2 ? parts.first() : QString();
}
} // namespace TranslationInternal

Translation *Translation::instance()
{
    // Built on the first call, when the constructor reads the application's display name for the
    // folder path; the name must be set before that.
    static Translation translation;
    return &translation;
}

Translation::Translation()
    : m_translationsFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
        + QGuiApplication::applicationDisplayName() + QStringLiteral("/translations"))
{ }

QVariant Translation::languageSetting() const
{
    // An invalid variant means that no language was ever stored, which isLanguageUnset relies on.
    return AppSettings().value(TranslationInternal::languageKey);
}

bool Translation::isLanguageUnset() const
{
    return !languageSetting().isValid();
}

QString Translation::language() const
{
    return isLanguageUnset() ? systemLanguage() : languageSetting().toString();
}

void Translation::setLanguage(const QVariant &language)
{
    AppSettings settings;
    settings.setValue(TranslationInternal::languageKey, language);
    settings.sync();
}

QString Translation::systemLanguage()
{
    const QString name = QLocale::system().name();
    const QStringList parts = name.split(QLatin1Char('_'));
    // "de_DE" gives "de". A name without a territory, such as "C", is returned whole.
    return parts.size() == 2 ? parts.first() : name;
}

QString Translation::nativeLanguageName(const QString &code)
{
    const QString name = QLocale(code).nativeLanguageName();
    // Qt names plain "en" after a territory, as "American English"; the list of languages should
    // offer it without one.
    return name.contains(QLatin1String("English")) ? QStringLiteral("English") : name;
}

QString Translation::findTranslationFile(const QString &folder, const QString &prefix, const QString &code)
{
    if (!QDir(folder).exists())
        return QString();
    for (const QString &entry : TranslationInternal::catalogues(folder)) {
        if (entry.startsWith(prefix) && TranslationInternal::codeOf(entry) == code)
            return entry;
    }
    return QString();
}

QStringList Translation::languagesIn(const QString &folder, const QString &prefix)
{
    QStringList codes;
    for (const QString &entry : TranslationInternal::catalogues(folder)) {
        const QString code = TranslationInternal::codeOf(entry);
        if (entry.startsWith(prefix) && !code.isNull())
            codes.append(code);
    }
    return codes;
}

QStringList Translation::externalLanguages(const QString &prefix) const
{
    return languagesIn(m_translationsFolder, prefix);
}

QStringList Translation::builtInLanguages(const QString &prefix)
{
    return languagesIn(TranslationInternal::builtInFolder, prefix);
}

// A catalogue in the translations folder wins over the built-in one of the same language.
bool Translation::loadFor(const QString &prefix, const QString &code)
{
    for (const QString &folder : { m_translationsFolder, TranslationInternal::builtInFolder }) {
        const QString file = findTranslationFile(folder, prefix, code);
        // The search ends at the first catalogue found, even if it does not load; the result then
        // tells the caller to go on to the fallback language.
        if (!file.isEmpty())
            return m_appTranslator.load(file, folder);
    }
    return false;
}

bool Translation::loadAppTranslation(const QString &prefix)
{
    // The one translator is reused, so it leaves the application's list before it is loaded again;
    // otherwise a second call would enter it twice.
    if (!m_appTranslator.isEmpty())
        QCoreApplication::removeTranslator(&m_appTranslator);
    QString code = language();
    if (!loadFor(prefix, code)) {
        code = TranslationInternal::fallbackLanguage;
        if (!loadFor(prefix, code))
            return false;
    }
    const bool installed = QCoreApplication::installTranslator(&m_appTranslator);
    // The code that loaded, not the one asked for: with "fr" chosen and only "en" found, locale()
    // becomes English and month names match the texts. When neither loads, the earlier value
    // stays.
    m_currentLanguage = code;
    return installed;
}

int Translation::installQtTranslations(QObject *parent)
{
    // The list holds plain pointers to translators owned by the parent of the previous call, so
    // that parent must still live when this runs again.
    for (QTranslator *translator : qAsConst(m_qtTranslators)) {
        if (!translator->isEmpty())
            QCoreApplication::removeTranslator(translator);
        translator->deleteLater();
    }
    m_qtTranslators.clear();
    const QString code = language();
    // Qt's own texts are English in the source, so nothing needs installing; 0 is no failure here.
    if (code == TranslationInternal::fallbackLanguage)
        return 0;
    int installed = 0;
    for (const QString &entry : TranslationInternal::catalogues(TranslationInternal::qtFolder)) {
        if (TranslationInternal::codeOf(entry) != code)
            continue;
        auto *translator = new QTranslator(parent);
        // Listed before loading, so that a translator whose catalogue fails to load is also
        // deleted by the next call. Each matching catalogue gets its own translator, and the
        // result can exceed 1.
        m_qtTranslators.append(translator);
        if (translator->load(entry, TranslationInternal::qtFolder) && QCoreApplication::installTranslator(translator))
            ++installed;
    }
    return installed;
}

QLocale Translation::locale() const
{
    // Until a language is installed the formats follow the system.
    return m_currentLanguage.isEmpty() ? QLocale() : QLocale(m_currentLanguage);
}

bool Translation::useSystemDateTimeFormat() const
{
    // Until a choice is stored, the system's formats apply.
    return AppSettings().value(TranslationInternal::systemDateTimeKey, true).toBool();
}

void Translation::setUseSystemDateTimeFormat(bool useSystem)
{
    AppSettings settings;
    settings.setValue(TranslationInternal::systemDateTimeKey, useSystem);
    settings.sync();
}

QLocale Translation::formatLocale() const
{
    return useSystemDateTimeFormat() ? QLocale::system() : locale();
}

QString Translation::normalisedFormat(QString format)
{
    // Drops the time zone mark, so "HH:mm:ss t" becomes "HH:mm:ss", and the dot after a month, so
    // "d. MMM. yyyy" becomes "d. MMM yyyy". The dot after "MMMM" goes too, since its last three
    // letters match.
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
    // With a German system and an English user interface, the pattern "d. MMMM" writes the third
    // of March as "3. March": order and dots from the system, the name from the chosen language.
    return locale().toString(dateTime, dateTimeFormat(format));
}

QString Translation::dateFormat(QLocale::FormatType format) const
{
    return normalisedFormat(formatLocale().dateFormat(format));
}

QString Translation::timeFormat(QLocale::FormatType format) const
{
    return normalisedFormat(formatLocale().timeFormat(format));
}

QString Translation::formatDate(const QDate &date, QLocale::FormatType format) const
{
    return locale().toString(date, dateFormat(format));
}

QString Translation::formatTime(const QTime &time, QLocale::FormatType format) const
{
    return locale().toString(time, timeFormat(format));
}

QString Translation::formatCurrentDateTime(QLocale::FormatType format) const
{
    // This is local time, and the pattern has lost its zone mark, so the text does not tell the
    // zone.
    return formatDateTime(QDateTime::currentDateTime(), format);
}

#include "moc_Translation.cpp"
