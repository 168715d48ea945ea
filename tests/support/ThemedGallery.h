#pragma once

#include "desktop/widgets/theme/ApplicationTheme.h"
#include "desktop/widgets/theme/DesktopStyleProxy.h"
#include "desktop/widgets/theme/StyleSheetBuilder.h"
#include "shared/Translation.h"
#include "shared/VraxDesktopApplication.h"
#include "support/ThemeName.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStyleFactory>
#include <QTest>
#include <type_traits>

// The frame of the gallery tests: a window of widgets shown under the light or the dark application style sheet,
// saved as a picture beside the test binary. VRAX_GALLERY_SECONDS keeps the window open for a screenshot;
// VRAX_GALLERY_LANGUAGE ("de") shows it in that language, as the client's start-up installs it.
namespace ThemedGallery {

// The column that picks the theme of a row, put before the row's own columns.
inline void addThemeColumn()
{
    QTest::addColumn<bool>("dark");
}

// What printf takes for a %s or a number: a QString passed on would be read as a C string.
template<typename T> constexpr bool isPrintfValue = std::is_arithmetic_v<T> || std::is_convertible_v<T, const char *>;

// Starts a row in that theme: the tag is QTest::addRow's format with the theme's name as its first argument (the
// rest follow it), and the theme fills the first column; the caller streams the row's own values after it.
template<typename... Values> QTestData &themedRow(bool dark, const char *format, Values... values)
{
    static_assert((isPrintfValue<Values> && ...));
    return QTest::addRow(format, themeName(dark), values...) << dark;
}

// The data rows of a test run once per theme: one bool column "dark".
inline void addThemeRows()
{
    addThemeColumn();
    for (const bool dark : { false, true })
        themedRow(dark, "%s");
}

// The rows "light <name>" of every name, then "dark <name>" of every name: the theme column, then one column with
// the name's value.
template<typename T> void addThemedRows(const char *column, const QList<QPair<const char *, T>> &rows)
{
    addThemeColumn();
    QTest::addColumn<T>(column);
    for (const bool dark : { false, true }) {
        for (const auto &[name, value] : rows)
            themedRow(dark, "%s %s", name) << value;
    }
}

// As addThemedRows, each name its own value (a text).
template<typename Names = std::initializer_list<const char *>>
void addThemedNameRows(const char *column, const Names &names)
{
    QList<QPair<const char *, QString>> rows;
    for (const char *name : names)
        rows.append({ name, QString::fromLatin1(name) });
    addThemedRows(column, rows);
}

// The colour the theme's style sheet gives that variable (e.g. "primary_background").
inline QColor themeColour(bool dark, const QString &variable)
{
    return StyleSheetBuilder::themeColor(dark, variable);
}

inline QStringList &warnings()
{
    static QStringList collected;
    return collected;
}

inline void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings() << message;
}

// The desktop style, as the running program uses it.
inline void useDesktopStyle()
{
    qApp->setStyle(new DesktopStyleProxy(QStyleFactory::create(QStringLiteral("Fusion"))));
}

// With VRAX_GALLERY_LANGUAGE set, the client's catalogue and Qt's of that language are installed, as at start-up.
inline void useLanguageIfAsked()
{
    const QString language = qEnvironmentVariable("VRAX_GALLERY_LANGUAGE");
    if (language.isEmpty())
        return;
    Translation::instance()->setLanguage(language);
    Translation::instance()->loadAppTranslation(QStringLiteral("desktop"));
    Translation::instance()->installQtTranslations(qApp);
}

// Applies the theme and collects warnings for as long as it lives; afterwards the light theme without sheet holds.
class Run
{
public:
    explicit Run(bool dark)
        : m_previous(qInstallMessageHandler(collectWarnings))
    {
        warnings().clear();
        useLanguageIfAsked();
        VraxDesktopApplication::instance()->setDarkModeActive(dark);
        applyColorScheme(qApp, dark);
        applyApplicationStyleSheet(qApp, dark);
    }
    ~Run()
    {
        stopCollecting();
        qApp->setStyleSheet(QString());
        applyColorScheme(qApp, false);
        VraxDesktopApplication::instance()->setDarkModeActive(false);
    }
    void stopCollecting()
    {
        if (m_previous)
            qInstallMessageHandler(m_previous);
        m_previous = nullptr;
    }
    // Style sheet rules the style could not read.
    QStringList parseWarnings() const { return warnings().filter(QStringLiteral("Could not parse")); }

private:
    QtMessageHandler m_previous;
};

inline void lingerIfAsked()
{
    const int seconds = qEnvironmentVariableIntValue("VRAX_GALLERY_SECONDS");
    if (seconds > 0)
        QTest::qWait(seconds * 1000);
}

inline bool saveBesideBinary(const QImage &picture, const QString &prefix, bool dark)
{
    const QString name = QStringLiteral("%1-%2.png").arg(prefix, QLatin1String(themeName(dark)));
    return picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(name));
}

} // namespace ThemedGallery
