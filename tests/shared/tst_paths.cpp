/*
 * Checks where the program keeps its files, in normal and in portable mode, and how old data is
 * moved to a new folder at the start. A table of function pointers sends each path function
 * through one test body, which calls it before and after a PortableMode object switches the mode.
 * The migration tests use either the real data folder inside the test environment or two temporary
 * folders given as arguments. The data folder, the program folder and the working folder are
 * shared by the tests, so each test that changes one puts it back.
 */
#include "shared/Paths.h"
#include "support/PortableMode.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using PathFunction = QString (*)();

namespace {
// The last part must match the application name set in initTestCase, because Qt builds its
// standard locations from that name.
QString appData()
{
    return testEnvironment().path(QStringLiteral(".local/share/Bremwick"));
}

// The folder of the test's own executable, where portable mode keeps its data and looks for its
// marker.
QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace

class TestPaths : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the first data function, so the name is in place when expected and actual paths
    // are built.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Bremwick")); }

    void paths_data()
    {
        QTest::addColumn<PathFunction>("function");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("portable");
        const QString data = appData() + QLatin1String("/Vrax Desktop/data");
        const QString beside = programFolder() + QLatin1String("/data");
        const QString web = appData() + QLatin1String("/Vrax Desktop/webengine");
        // Portable mode moves only the data folder and the two debug logs beside the program. In
        // the other rows both columns are equal, so the configuration and the database stay in the
        // user's data folder.
        QTest::newRow("dataFolderPath") << &dataFolderPath << data << beside;
        QTest::newRow("appDataFolderPath") << &appDataFolderPath << data << data;
        QTest::newRow("debugLogPath") << &debugLogPath << data + "/debuglog" << beside + "/debuglog";
        QTest::newRow("rotatedDebugLogPath")
            << &rotatedDebugLogPath << data + "/debuglog-rotated" << beside + "/debuglog-rotated";
        QTest::newRow("dataTransferLogPath")
            << &dataTransferLogPath << data + "/datatransferlog" << data + "/datatransferlog";
        QTest::newRow("configFilePath") << &configFilePath << data + "/config.ini" << data + "/config.ini";
        QTest::newRow("databasePath") << &databasePath << data + "/vraxdesktop.db" << data + "/vraxdesktop.db";
        QTest::newRow("webEngineCachePath") << &webEngineCachePath << web + "/cache" << web + "/cache";
        QTest::newRow("webEngineStoragePath") << &webEngineStoragePath << web + "/storage" << web + "/storage";
        const QString cache = testEnvironment().path(QStringLiteral(".cache/Bremwick"));
        QTest::newRow("cacheFolderPath") << &cacheFolderPath << cache << cache;
    }

    void paths()
    {
        QFETCH(PathFunction, function);
        QFETCH(QString, normal);
        QFETCH(QString, portable);
        // Fails early if an earlier test left a marker behind, which would otherwise look like a
        // wrong path.
        QVERIFY(!isPortable());
        QCOMPARE(function(), normal);
        // Portable mode lasts as long as this object, so the normal path has to be compared before
        // it is made.
        PortableMode portableMode;
        QVERIFY(isPortable());
        QCOMPARE(function(), portable);
    }

    void portableModeFollowsTheMarkerAtEveryCall()
    {
        {
            PortableMode portableMode;
            QCOMPARE(dataFolderPath(), programFolder() + QLatin1String("/data"));
        }
        QVERIFY(!isPortable());
        QCOMPARE(dataFolderPath(), appData() + QLatin1String("/Vrax Desktop/data"));
        // A folder of that name counts as well.
        QVERIFY(QDir(programFolder()).mkdir(QStringLiteral("portable.dat")));
        QVERIFY(isPortable());
        // Left in place, the folder would put the tests that follow into portable mode.
        QVERIFY(QDir(programFolder()).rmdir(QStringLiteral("portable.dat")));
    }

    void resourceUrl_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("resource") << ":/sounds/a.wav"
                                  << "qrc:///sounds/a.wav";
        // This path contains ":/" too, but after a drive letter, and must come back unchanged. The
        // file URL and the qrc URL below are the same case with a longer scheme.
        QTest::newRow("file") << "C:/a.wav"
                              << "C:/a.wav";
        QTest::newRow("file URL") << "file:///home/u/a.wav"
                                  << "file:///home/u/a.wav";
        QTest::newRow("not at start") << "x:/a.wav"
                                      << "x:/a.wav";
        // Both places change in a path that starts with ":/", not just the first one.
        QTest::newRow("every occurrence") << ":/a/:/b"
                                          << "qrc:///a/qrc:///b";
        QTest::newRow("already a URL") << "qrc:///a.wav"
                                       << "qrc:///a.wav";
        QTest::newRow("empty") << ""
                               << "";
    }

    void resourceUrl()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        // The leading :: reaches the free function, which this test's own name hides inside the
        // class.
        QCOMPARE(::resourceUrl(path), url);
    }

    // On Linux the local and the roaming application data are one folder: the start-up migration must then keep
    // the live database where it is.
    void migrationKeepsTheDatabaseWhenBothFoldersAreOne()
    {
        // Makes sure that the case under test exists: with two different folders the checks below
        // would prove nothing about a shared one.
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        TestFiles::write(databasePath(), "live database");
        TestFiles::write(appDataFolderPath() + "/_tk", "trusted");
        migrateDataFolder();
        QCOMPARE(TestFiles::read(databasePath()), QByteArray("live database"));
        QCOMPARE(TestFiles::read(appDataFolderPath() + "/_tk"), QByteArray("trusted"));
        // The folder is the one the other tests see through databasePath, so it must not keep
        // these files.
        QVERIFY(QDir(appDataFolderPath()).removeRecursively());
    }

    void migrationMovesTheOldFiles()
    {
        QTemporaryDir root;
        const QString oldFolder = root.filePath("old");
        const QString newFolder = root.filePath("new");
        TestFiles::write(oldFolder + "/vraxdesktop.db", "old database");
        TestFiles::write(oldFolder + "/_tk", "old store");
        TestFiles::write(oldFolder + "/debuglog", "log");
        // The new folder does not exist yet, so the migration has to create it. Once its files
        // have moved, the old folder is removed as well.
        migrateDataFolder(oldFolder, newFolder);
        QCOMPARE(TestFiles::read(newFolder + "/vraxdesktop.db"), QByteArray("old database"));
        QCOMPARE(TestFiles::read(newFolder + "/_tk"), QByteArray("old store"));
        QVERIFY(!QFileInfo::exists(oldFolder));
    }

    void migrationKeepsFilesOfTheNewFolder()
    {
        QTemporaryDir root;
        const QString oldFolder = root.filePath("old");
        const QString newFolder = root.filePath("new");
        TestFiles::write(oldFolder + "/vraxdesktop.db", "old database");
        TestFiles::write(newFolder + "/vraxdesktop.db", "new database");
        // Both folders hold a database of the same name. The new one wins, and the old one is
        // deleted with its folder, not kept under another name.
        migrateDataFolder(oldFolder, newFolder);
        QCOMPARE(TestFiles::read(newFolder + "/vraxdesktop.db"), QByteArray("new database"));
        QVERIFY(!QFileInfo::exists(oldFolder));
    }

    void migrationKeepsTheOldFolderWhenAFileCannotMove()
    {
        QTemporaryDir root;
        const QString oldFolder = root.filePath("old");
        const QString blocked = root.filePath("blocked");
        TestFiles::write(oldFolder + "/vraxdesktop.db", "old database");
        // A plain file takes the path of the new folder, so no folder can be made there and the
        // move has to fail. The old folder must then stay, since it holds the only copy.
        TestFiles::write(blocked, "a file where the new folder should be");
        migrateDataFolder(oldFolder, blocked);
        QCOMPARE(TestFiles::read(oldFolder + "/vraxdesktop.db"), QByteArray("old database"));
    }

    void migrationIgnoresOneFolderUnderTwoNames()
    {
        QTemporaryDir root;
        const QString folder = root.filePath("data");
        TestFiles::write(folder + "/vraxdesktop.db", "live database");
        QVERIFY(QFile::link(folder, root.filePath("link")));
        // Taken for two folders, these would fall under the rule that the new file wins, and
        // removing the old one would delete the live database itself.
        migrateDataFolder(root.filePath("link"), folder);
        // The same folder again without a link, written with a detour and a trailing slash, so
        // comparing the two strings is not enough.
        migrateDataFolder(folder + "/../data/", folder);
        QCOMPARE(TestFiles::read(folder + "/vraxdesktop.db"), QByteArray("live database"));
    }

    void migrationDoesNothingInPortableMode()
    {
        // Portable mode never migrates, whatever lies in the data folder.
        PortableMode portableMode;
        // In portable mode too, databasePath lies in the user's data folder and not beside the
        // program, so that is the folder cleared at the end.
        TestFiles::write(databasePath(), "live database");
        migrateDataFolder();
        QCOMPARE(TestFiles::read(databasePath()), QByteArray("live database"));
        QVERIFY(QDir(appDataFolderPath()).removeRecursively());
    }

    void findLibraryInTheProgramFolder()
    {
        const QString name = QStringLiteral("libfound.so");
        TestFiles::write(programFolder() + "/" + name, "library");
        QCOMPARE(findLibrary(name, true), programFolder() + "/" + name);
        // With false the result is the folder alone, with its trailing slash, so that a file name
        // can be appended directly.
        QCOMPARE(findLibrary(name, false), programFolder() + "/");
        QVERIFY(QFile::remove(programFolder() + "/" + name));
    }

    void findLibraryIgnoresTheWorkingFolder()
    {
        QTemporaryDir working;
        const QString name = QStringLiteral("libplanted.so");
        TestFiles::write(working.filePath(name), "planted");
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(working.path()));
        const QString fullPath = findLibrary(name, true);
        const QString folder = findLibrary(name, false);
        // Restored before the comparisons, since a failing one returns at once and would leave the
        // process in a folder that is about to be deleted.
        QDir::setCurrent(previous);
        // A library that is not found gives back the bare name for the full path and an empty
        // string for the folder.
        QCOMPARE(fullPath, name);
        QCOMPARE(folder, QString());
    }
};

VRAX_TEST_MAIN(TestPaths)
#include "tst_paths.moc"
