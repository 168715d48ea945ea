#include "LocalFileOpener.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QString LocalFileOpener::program()
{
    return QStringLiteral("xdg-open");
}

bool LocalFileOpener::open(const QString &path, QString *error)
{
    const QString found = QStandardPaths::findExecutable(program());
    if (found.isEmpty()) {
        *error = QCoreApplication::translate("LocalFileOpener", "The program \"%1\" was not found.").arg(program());
        return false;
    }
    // An absolute path begins with "/", so the program never reads it as one of its options.
    if (!QProcess::startDetached(found, { QFileInfo(path).absoluteFilePath() })) {
        *error
            = QCoreApplication::translate("LocalFileOpener", "The program \"%1\" could not be started.").arg(program());
        return false;
    }
    return true;
}
