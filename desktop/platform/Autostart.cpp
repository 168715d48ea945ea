/*
 * Keeps no state but the path of the entry: each query and change goes to the file itself.
 * setCommand() rewrites the whole file, and command() returns the Exec value as it is written
 * there, with its quotes and escapes.
 */
#include "Autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace AutostartInternal {
const QString execPrefix = QStringLiteral("Exec=");

// Inside a quoted argument of an Exec line '"', '`', '$' and '\' are escaped with '\'; the file format escapes
// every '\' once more.
QString quoteExecArgument(const QString &argument)
{
    QString quoted;
    // A dollar sign comes out as two backslashes and the sign, a single backslash as four: three
    // added here and the character itself.
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$')
            quoted += QLatin1String("\\\\");
        else if (c == u'\\')
            quoted += QLatin1String("\\\\\\");
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
} // namespace AutostartInternal

Autostart::Autostart()
    : Autostart(defaultEntryPath())
{ }

Autostart::Autostart(const QString &entryPath)
    : m_entryPath(entryPath)
{ }

QString Autostart::defaultEntryPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("autostart/Vrax_Desktop.desktop"));
}

QString Autostart::backgroundCommand()
{
    return AutostartInternal::quoteExecArgument(QCoreApplication::applicationFilePath()) + QStringLiteral(" -b");
}

bool Autostart::exists() const
{
    return QFile::exists(m_entryPath);
}

QString Autostart::command() const
{
    QFile file(m_entryPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    bool inMainGroup = false;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        // Each group header switches the flag, so an Exec line in another group of the file is
        // passed over.
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(AutostartInternal::execPrefix))
            return line.mid(AutostartInternal::execPrefix.size()).trimmed();
    }
    return QString();
}

bool Autostart::setCommand(const QString &command)
{
    if (!QDir().mkpath(QFileInfo(m_entryPath).absolutePath()))
        return false;
    // The text goes to a temporary file that replaces the entry only in commit(), so a failed
    // write leaves the previous entry intact.
    QSaveFile file(m_entryPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream << "[Desktop Entry]\n"
           << "Type=Application\n"
           << "Name=" << QCoreApplication::applicationName() << '\n'
           << AutostartInternal::execPrefix << command << '\n'
           << "Terminal=false\n"
           << "X-GNOME-Autostart-enabled=true\n";
    // The stream buffers its text; it has to reach the file before commit().
    stream.flush();
    return file.commit();
}

bool Autostart::remove()
{
    // An entry that does not exist counts as removed.
    return !exists() || QFile::remove(m_entryPath);
}
