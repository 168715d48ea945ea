#pragma once

#include "shared/Translation.h"

#include <QVariant>

// The client in a language ("de") for as long as this lives, chosen as the client's start chooses it: its own
// catalogue is installed and dates are written in that language, so widgets built meanwhile show their texts and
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
    }
    ~InterfaceLanguage()
    {
        Translation::instance()->setLanguage(m_stored);
        Translation::instance()->loadAppTranslation(QStringLiteral("desktop"));
    }
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    bool isInstalled() const { return m_installed; }

private:
    QVariant m_stored;
    bool m_installed = false;
};
