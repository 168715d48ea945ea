#pragma once

#include <QKeySequence>
#include <QString>

// Where every file of the client lives, and whether it runs in portable mode ("portable.dat" beside the
// program). Nothing here caches an answer or creates a folder: callers create the folders they write into.

bool isPortable();

// Crash dumps, the feedback folder and the connection-parameter file; beside the program in portable mode.
QString dataFolderPath();
// The database, the trusted-certificate store and the other per-user files; the same in both modes.
QString appDataFolderPath();
QString debugLogPath();
QString rotatedDebugLogPath();
QString dataTransferLogPath();
QString rotatedDataTransferLogPath();
QString configFilePath();
QString databasePath();
QString webEngineCachePath();
QString webEngineStoragePath();
QString cacheFolderPath();

// Moves the database and the certificate store out of the data folder of older releases (under the local
// application data) into appDataFolderPath, then removes the old folder. Does nothing in portable mode.
void migrateDataFolder();
// The move itself, between two given folders; nothing happens when both name the same folder.
void migrateDataFolder(const QString &oldFolder, const QString &newFolder);

// The first name beside the file that no file has ("<path>.old", then "<path>.old2", ...): where a file that cannot
// be used is set aside, so that one set aside earlier is never overwritten.
QString freeKeptName(const QString &path);

// A resource path (":/...") as a URL that media players accept ("qrc:///..."); other text is returned as is.
QString resourceUrl(const QString &path);

// Looks for a library file in the program's folder. Returns the full path (fullPath) or the folder; when the file
// is missing, the bare name (fullPath) or an empty string.
QString findLibrary(const QString &name, bool fullPath);

QKeySequence backShortcut();
QKeySequence closeShortcut();
QKeySequence polyvaneShortcut();
