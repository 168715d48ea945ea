#include "PlatformLinux.h"

#include "shared/platform/CrashSignalHandler.h"

#include <QDebug>
#include <QUuid>

PlatformLinux::~PlatformLinux()
{
    CrashSignalHandler::uninstall();
}

void PlatformLinux::install(const QString &dumpFolder)
{
    // Named up front: nothing may be allocated once the process has crashed.
    m_dumpFile = QStringLiteral("%1/%2.dmp").arg(dumpFolder, QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!CrashSignalHandler::install(m_dumpFile, reporterPath(), version()))
        qWarning() << "Could not install the crash handler";
}

QString PlatformLinux::dumpFile() const
{
    return m_dumpFile;
}
