#include "Paths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace PathsInternal {

const QLatin1String dataSubFolder("/Vrax Desktop/data");

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString roamingDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + dataSubFolder;
}

QString localDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + dataSubFolder;
}

QString webEngineFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QLatin1String("/Vrax Desktop/webengine");
}

// Both names may be spelled differently (symbolic links, "..") and still be one folder.
bool sameFolder(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.absoluteFilePath() == second.absoluteFilePath())
        return true;
    const QString canonical = first.canonicalFilePath();
    return !canonical.isEmpty() && canonical == second.canonicalFilePath();
}

} // namespace PathsInternal

bool isPortable()
{
    return QFileInfo(QStringLiteral("%1/portable.dat").arg(PathsInternal::programFolder())).exists();
}

QString dataFolderPath()
{
    if (isPortable())
        return PathsInternal::programFolder() + QLatin1String("/data");
    return PathsInternal::roamingDataFolder();
}

QString appDataFolderPath()
{
    return PathsInternal::roamingDataFolder();
}

QString debugLogPath()
{
    return dataFolderPath() + QLatin1String("/debuglog");
}

QString rotatedDebugLogPath()
{
    return debugLogPath() + QLatin1String("-rotated");
}

QString dataTransferLogPath()
{
    return PathsInternal::roamingDataFolder() + QLatin1String("/datatransferlog");
}

QString rotatedDataTransferLogPath()
{
    return dataTransferLogPath() + QLatin1String("-rotated");
}

QString configFilePath()
{
    return PathsInternal::roamingDataFolder() + QLatin1String("/config.ini");
}

QString databasePath()
{
    return QDir(appDataFolderPath()).filePath(QStringLiteral("vraxdesktop.db"));
}

QString webEngineCachePath()
{
    return PathsInternal::webEngineFolder() + QLatin1String("/cache");
}

QString webEngineStoragePath()
{
    return PathsInternal::webEngineFolder() + QLatin1String("/storage");
}

QString cacheFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

void migrateDataFolder()
{
    if (isPortable())
        return;
    migrateDataFolder(PathsInternal::localDataFolder(), appDataFolderPath());
}

void migrateDataFolder(const QString &oldFolder, const QString &newFolder)
{
    // Where the local and the roaming data folders coincide (always so on Linux) the "old" folder is the live
    // one: removing it would delete the database.
    if (PathsInternal::sameFolder(oldFolder, newFolder))
        return;
    QDir old(oldFolder);
    if (!old.exists())
        return;
    const QDir target(newFolder);
    target.mkpath(QStringLiteral("."));
    bool everythingKept = true;
    for (const QString &name : { QStringLiteral("_tk"), QStringLiteral("vraxdesktop.db") }) {
        // A file the new folder holds already wins; the old copy then goes with the old folder.
        if (old.exists(name) && !QFile::rename(old.filePath(name), target.filePath(name)))
            everythingKept = everythingKept && target.exists(name);
    }
    // A file that could be neither moved nor replaced keeps the old folder alive rather than being lost.
    if (everythingKept)
        old.removeRecursively();
}

QString freeKeptName(const QString &path)
{
    QString kept = path + QStringLiteral(".old");
    for (int number = 2; QFileInfo::exists(kept); ++number)
        kept = path + QStringLiteral(".old%1").arg(number);
    return kept;
}

QString resourceUrl(const QString &path)
{
    if (!path.startsWith(QLatin1String(":/")))
        return path;
    QString url = path;
    return url.replace(QLatin1String(":/"), QLatin1String("qrc:///"));
}

QString findLibrary(const QString &name, bool fullPath)
{
    // Only the program's own folder: a library found through the working folder could be planted by anyone who
    // can choose where the program is started.
    const QString folder = PathsInternal::programFolder() + QLatin1Char('/');
    const QString candidate = QStringLiteral("%1%2").arg(folder, name);
    if (QFileInfo::exists(candidate)) {
        qInfo() << "Library" << name << "found in" << folder;
        return fullPath ? candidate : folder;
    }
    qCritical() << "Library" << name << "not found.";
    return fullPath ? name : QString();
}

QKeySequence backShortcut()
{
    return QKeySequence(Qt::ControlModifier | Qt::Key_Left);
}

QKeySequence closeShortcut()
{
    return QKeySequence(Qt::ControlModifier | Qt::Key_W);
}

QKeySequence polyvaneShortcut()
{
    return QKeySequence(Qt::ControlModifier | Qt::Key_M);
}
