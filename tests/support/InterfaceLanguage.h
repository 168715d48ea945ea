#pragma once

#include <QCoreApplication>
#include <QTranslator>

// The client's own catalogue of a language ("de"), installed for as long as this lives: widgets built meanwhile
// show their texts as a user of that language reads them. Nothing of the stored language setting changes.
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(const QString &code)
    {
        m_installed = m_catalogue.load(QStringLiteral(":/app/desktop_%1.qm").arg(code))
            && QCoreApplication::installTranslator(&m_catalogue);
    }
    ~InterfaceLanguage() { QCoreApplication::removeTranslator(&m_catalogue); }
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    bool isInstalled() const { return m_installed; }

private:
    QTranslator m_catalogue;
    bool m_installed = false;
};
