#pragma once

#include "shared/Translation.h"

#include <QCoreApplication>
#include <QTest>
#include <QVariant>

// The client in a language ("de") for as long as this lives, chosen as the client's start chooses it: its own
// catalogue and Qt's (the standard buttons, file dialogs and web pages) are installed and dates are written in that
// language, so widgets built meanwhile show their texts and
// dates as a user of that language reads them. The stored language setting is put back afterwards; the client is
// then in that language again (English where the system's has no catalogue).
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(const QString &code)
        : m_stored(Translation::instance()->languageSetting())
    {
        Translation *translation = Translation::instance();
        translation->setLanguage(code);
        m_installed = translation->loadAppTranslation(QStringLiteral("desktop"))
            && translation->languageLocale() == QLocale(code);
        translation->installQtTranslations(QCoreApplication::instance());
    }
    ~InterfaceLanguage()
    {
        Translation *translation = Translation::instance();
        translation->setLanguage(m_stored);
        translation->loadAppTranslation(QStringLiteral("desktop"));
        translation->installQtTranslations(QCoreApplication::instance());
    }
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    bool isInstalled() const { return m_installed; }

    // The rows of a test run in each language of the client: a column "language" with its code, English first.
    static void addLanguageRows()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("German") << QStringLiteral("de");
    }

    // English is the client's own language, which has no catalogue to install.
    bool shows(const QString &code) const { return m_installed || code == QLatin1String("en"); }

private:
    QVariant m_stored;
    bool m_installed = false;
};
