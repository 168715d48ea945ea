#include "CrashHandler.h"

#include "PlatformLinux.h"
#include "shared/Paths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

const QLatin1String crashReporterFileName("bugcourier");

Platform *setupCrashHandler(const QString &version)
{
    const QString dumpFolder = dataFolderPath() + QLatin1String("/crashes");
    qDebug().noquote() << QStringLiteral("Setting up breakpad to write to ") + dumpFolder;
    QDir().mkpath(dumpFolder);
    qDebug() << "Dir created";
    auto *platform = new PlatformLinux(version);
    platform->setReporterPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + crashReporterFileName);
    qDebug() << "Installing handler...";
    platform->install(dumpFolder);
    qDebug().noquote() << QStringLiteral("Setup breakpad: ") + platform->reporterPath() + QLatin1String(" -> ")
            + dumpFolder;
    return platform;
}
