#include "RemoteDesktop.h"

#include "shared/AppSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QString RemoteDesktop::program()
{
    return AppSettings().value(QStringLiteral("remoteDesktopProgram"), QStringLiteral("xfreerdp")).toString();
}

QString RemoteDesktop::argument(const QString &host)
{
    return QStringLiteral("/v:") + host;
}

bool RemoteDesktop::start(const QString &host, QString *error)
{
    const QString name = program();
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty() && !QFileInfo(name).isExecutable()) {
        *error = QCoreApplication::translate("RemoteDesktop", "The remote desktop program \"%1\" was not found.")
                     .arg(name);
        return false;
    }
    // Nothing waits for the client: it runs on by itself.
    if (!QProcess::startDetached(path.isEmpty() ? name : path, { argument(host) })) {
        *error = QCoreApplication::translate("RemoteDesktop", "The remote desktop program \"%1\" could not be started.")
                     .arg(name);
        return false;
    }
    return true;
}
