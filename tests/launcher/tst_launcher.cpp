#include "LauncherInstallation.h"
#include "shared/platform/UserIdentity.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace {
const QString fixtureVersion = QStringLiteral("9.9.9-fixture");

QString settingsLockPath()
{
    return userSettings().fileName() + QStringLiteral(".lock");
}
} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT
private slots:
    void init() { forgetEarlierStarts(); }

    void exitCodes_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("logged");
        QTest::addColumn<QStringList>("notLogged");
        QTest::addColumn<QString>("output");
        QTest::newRow("no library") << QString() << QStringList() << 1
                                    << QStringList { "CRITICAL: Library \"libdesktop.so\" not found.",
                                           "WARNING: Can not load library! isLoaded: false Error:" }
                                    << QStringList { "Library loaded" } << QString();
        QTest::newRow("no version") << "noversion" << QStringList() << 1 << QStringList { "Try loading library" }
                                    << QStringList { "Can not load library", "Library loaded" } << QString();
        QTest::newRow("no run") << "norun" << QStringList() << 1
                                << QStringList { "INFO: Library loaded, version: " + fixtureVersion,
                                       "DEBUG: Could not launch", "Showing the splash screen" }
                                << QStringList { "Installing handler..." } << QString();
        QTest::newRow("background") << "norun" << QStringList { "-b" } << 1
                                    << QStringList { "Vrax arguments are being processed...", "Library loaded" }
                                    << QStringList { "Showing the splash screen" } << QString();
        QTest::newRow("positional argument")
            << "norun" << QStringList { "extra" } << 1 << QStringList { "Showing the splash screen", "Library loaded" }
            << QStringList() << QString();
        QTest::newRow("version") << "norun" << QStringList { "--version" } << 0 << QStringList()
                                 << QStringList { "Library loaded" } << "Bremwick 26.3.0";
        QTest::newRow("help is unknown") << "norun" << QStringList { "--help" } << 1 << QStringList()
                                         << QStringList { "Library loaded" } << "Unknown option 'help'";
        QTest::newRow("unknown option") << "norun" << QStringList { "-x" } << 1 << QStringList()
                                        << QStringList { "Library loaded" } << "Unknown option 'x'";
    }

    void exitCodes()
    {
        QFETCH(QString, library);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, logged);
        QFETCH(QStringList, notLogged);
        QFETCH(QString, output);
        Installation installation(library);
        QByteArray printed;
        QCOMPARE(installation.run(arguments, QString(), &printed), exitCode);
        const QString log = installation.log();
        for (const QString &line : logged)
            QVERIFY2(log.contains(line), qPrintable(line + "\n" + log));
        for (const QString &line : notLogged)
            QVERIFY2(!log.contains(line), qPrintable(line + "\n" + log));
        QVERIFY2(QString::fromLocal8Bit(printed).contains(output), printed.constData());
    }

    void openGlChoice_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("line");
        QTest::newRow("desktop") << "desktop"
                                 << "INFO: Using desktop OpenGL";
        QTest::newRow("software") << "software"
                                  << "INFO: Using software OpenGL";
        QTest::newRow("angle") << "angle"
                               << "INFO: ANGLE is not available on this platform";
        QTest::newRow("wrong case") << "Desktop" << QString();
        QTest::newRow("unset") << QString() << QString();
    }

    void openGlChoice()
    {
        QFETCH(QString, choice);
        QFETCH(QString, line);
        {
            QSettings settings = userSettings();
            settings.setValue(QStringLiteral("openGLimplementation"), choice);
        }
        // Read from the native store also in portable mode.
        Installation installation(QStringLiteral("norun"), false, true);
        QCOMPARE(installation.run(), 1);
        const QString log = installation.log();
        QCOMPARE(log.count(QLatin1String(" OpenGL\n")), line.endsWith(QLatin1String("OpenGL")) ? 1 : 0);
        if (!line.isEmpty())
            QVERIFY2(log.contains(line), qPrintable(log));
        QVERIFY(!log.contains(QLatin1String("Using ANGLE")));
    }

    void theLibraryFindsTheSharedOpenGlContext()
    {
        // Without it the first web page of the library crashed the client; made with the application object, it held
        // up the first window.
        Installation installation(QStringLiteral("full"));
        QCOMPARE(installation.run({}, QStringLiteral("sharedcontexts")), 42);
    }

    void theLibraryRunsWithTheWindowIcon()
    {
        Installation installation(QStringLiteral("full"));
        QCOMPARE(installation.run({}, QStringLiteral("windowicon")), 42);
    }

    void theLauncherChoosesNoQmlCompileCache()
    {
        // The client compiles its QML anew in each process; the choice is made before any thread runs.
        const auto restore = withoutEnvironmentVariable("QML_DISABLE_DISK_CACHE");
        Installation installation(QStringLiteral("full"));
        QCOMPARE(installation.run({}, QStringLiteral("qmlcompilecache")), 42);
    }

    void aScreenReaderReadsWebPages()
    {
        // The server's add and edit forms are web pages, which the engine reads to a screen reader on Linux only
        // when its environment asks for it: the launcher does so, a user's environment need not.
        const auto restore = withoutEnvironmentVariable("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY");
        Installation installation(QStringLiteral("full"));
        QCOMPARE(installation.run({}, QStringLiteral("webaccessibility")), 42);
    }

    void aStartAsRootShowsWebPages()
    {
        // Run as root, the web engine refuses its sandbox and ends the whole process with its first page, unless the
        // process switched the sandbox off: the launcher does so, a user's environment need not.
        if (!UserIdentity::isSuperUser())
            QSKIP("The web engine keeps its sandbox for any other user");
        const auto restore = withoutEnvironmentVariable("QTWEBENGINE_DISABLE_SANDBOX");
        Installation installation(QStringLiteral("webpage"));
        QByteArray printed;
        const int exitCode = installation.run({}, QString(), &printed);
        QVERIFY2(exitCode == 42, printed.right(2000).constData());
        QVERIFY2(installation.log().contains(QLatin1String("the web engine shows its pages without its sandbox")),
            qPrintable(installation.log()));
    }

    void theKeyIsBeingReadBeforeTheLibraryLoads()
    {
        // The windows wait for the key's derivation, which takes longer than the library's load: it begins first.
        // Without a credential store the read ends at once, and no key is stored in the suite's keyring.
        Installation installation(QStringLiteral("full"));
        installation.copy(
            TestEnvironment::binDir() + QStringLiteral("/libdesktopkeys.so"), QStringLiteral("libdesktopkeys.so"));
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vrax-test-bus");
        const int code = installation.run({}, QStringLiteral("keyread"));
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        QCOMPARE(code, 42);
    }

    void portableStartCreatesBothDataFolders()
    {
        Installation installation(QStringLiteral("norun"), false, true);
        QCOMPARE(installation.run(), 1);
        QVERIFY(installation.log().contains(QLatin1String("Vrax Desktop version: 26.3.0")));
        QVERIFY(QFileInfo(userDataFolder()).isDir());
        QVERIFY(!QFileInfo::exists(userDataFolder() + "/debuglog"));
    }

    // The desktop library carries a base library of its own: what it asks of the application object the launcher
    // made, a context menu's graph entry for one, must reach that object.
    void libraryCodeReachesTheLaunchersApplication()
    {
        Installation installation(QStringLiteral("menus"));
        QCOMPARE(installation.run(), 42);
    }

    void aSecondStartHandsOverToTheFirst()
    {
        Installation installation(QStringLiteral("real"));
        QProcess first;
        installation.start(first);
        QTRY_VERIFY_WITH_TIMEOUT(startedUp(installation), TestWaits::bound);
        QVERIFY(installation.log().contains(QLatin1String("INFO: Vrax Desktop version: 26.3.0")));
        // An account handed over while the first runs waits for the next start of the first instance.
        const QString parameters = userDataFolder() + QStringLiteral("/ConnectionParameters.txt");
        const QByteArray handedOver = R"({"url":"https://vrax.example","username":"handed over"})";
        {
            QFile file(parameters);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(handedOver);
        }
        const QString before = installation.log();

        QByteArray output;
        QCOMPARE(installation.run({}, QString(), &output), 0);
        QVERIFY2(output.contains("Another instance is running"), output.constData());
        QTRY_VERIFY(installation.log().contains(QLatin1String("DEBUG: Another start asked to show the windows")));
        // The second start leaves the files of the running instance as they were: its log grows only by the
        // running instance's own lines.
        const QString after = installation.log();
        QVERIFY2(after.startsWith(before), qPrintable(after));
        QVERIFY(!after.contains(QLatin1String("Another instance is running")));
        QCOMPARE(readText(parameters).toUtf8(), handedOver);
        QCOMPARE(first.state(), QProcess::Running);
        stop(first);
    }

    // Ends that skip every clean-up (a crash, a kill, the exit of the version option) must not turn the next
    // start into a silent "second start".
    void anAbruptEndLeavesNothingBehind()
    {
        Installation installation(QStringLiteral("real"));
        QProcess first;
        installation.start(first);
        QTRY_VERIFY_WITH_TIMEOUT(installation.log().contains(QLatin1String("Library loaded")), TestWaits::bound);
        first.kill();
        first.waitForFinished();
        QCOMPARE(installation.run({ QStringLiteral("--version") }), 0);

        QProcess next;
        installation.start(next);
        QTRY_VERIFY_WITH_TIMEOUT(installation.log().contains(QLatin1String("Library loaded")), TestWaits::bound);
        QCOMPARE(next.state(), QProcess::Running);
        QVERIFY(!installation.log().contains(QLatin1String("Another instance is running")));
        stop(next);
    }

    // A session's logout or shut-down ends the client with SIGTERM, a closed terminal with SIGHUP, Ctrl+C with SIGINT:
    // each ends it as its Exit does, with what the Exit writes written and no settings lock left behind.
    void anEndingSignalEndsTheClientAsItsExitDoes_data() { addEndingSignalRows(); }

    void anEndingSignalEndsTheClientAsItsExitDoes()
    {
        QFETCH(int, signalNumber);
        Installation installation(QStringLiteral("real"));
        QProcess client;
        installation.start(client);
        QTRY_VERIFY_WITH_TIMEOUT(startedUp(installation), TestWaits::bound);
        QVERIFY(!userSettings().contains(QStringLiteral("windowManager/showMultiCore")));

        QCOMPARE(::kill(pid_t(client.processId()), signalNumber), 0);
        QVERIFY(client.waitForFinished(TestWaits::bound));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
        const QString log = installation.log();
        QVERIFY2(log.contains(QLatin1String("DEBUG: Shutting down")), qPrintable(log));
        // The Exit stores the open windows: on a first run, no server's and not the Polyvane window.
        QCOMPARE(
            userSettings().value(QStringLiteral("windowManager/showMultiCore")).toString(), QStringLiteral("false"));
        QVERIFY(!QFileInfo::exists(settingsLockPath()));
    }

    // A client that died in the middle of a settings write left an empty lock beside them, which Qt takes over only
    // once it is half a minute old. A start that knows no other client runs must not wait for that at its first
    // settings write.
    void aLockLeftByAnEndedClientDelaysNoStart()
    {
        Installation installation(QStringLiteral("real"));
        QVERIFY(startOnceAndEnd(installation));
        QFile lock(settingsLockPath());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();

        QElapsedTimer sinceStart;
        sinceStart.start();
        QProcess next;
        installation.start(next);
        QTRY_VERIFY_WITH_TIMEOUT(startedUp(installation), TestWaits::bound);
        // Far below the half minute: a start that waits for the lock cannot be this fast, however fast the machine.
        QVERIFY2(sinceStart.elapsed() < 20000, qPrintable(QString::number(sinceStart.elapsed())));
        QVERIFY(!QFileInfo::exists(settingsLockPath()));
        QVERIFY(next.readAllStandardError().contains("Removed the settings lock a client left as it ended"));
        stop(next);
    }

    void aRestartedProcessCountsAsTheFirstInstance()
    {
        Installation installation(QStringLiteral("full"));
        QCOMPARE(installation.run({}, QStringLiteral("restart")), 0);
        // The new process empties the log of the old one when it starts, and ends once it has loaded the library.
        const auto restarted = [&installation] {
            const QString log = installation.log();
            return log.contains(QLatin1String("Library loaded")) && !log.contains(QLatin1String("Restarting"));
        };
        QVERIFY2(QTest::qWaitFor(restarted, TestWaits::bound), qPrintable(installation.log().right(600)));
        QTRY_VERIFY(userSettings().value(QStringLiteral("fixtureRestarted")).toBool());
        QTRY_COMPARE(userSettings().value(QStringLiteral("restarting")).toString(), QStringLiteral("false"));
        // A silent restart shows no splash screen.
        QVERIFY(!installation.log().contains(QLatin1String("Showing the splash screen")));
    }

    void aCrashLeavesADumpAndStartsTheReporter_data()
    {
        QTest::addColumn<QString>("crash");
        QTest::addColumn<bool>("portable");
        QTest::addColumn<bool>("withUploader");
        QTest::addColumn<QString>("signalLine");
        QTest::newRow("segmentation fault") << "segv" << false << true << "signal: 11 (SIGSEGV)";
        QTest::newRow("abort, portable") << "abort" << true << true << "signal: 6 (SIGABRT)";
        QTest::newRow("no reporter") << "segv" << false << false << "signal: 11 (SIGSEGV)";
        QTest::newRow("stack overflow on a worker thread")
            << "threadoverflow" << false << true << "signal: 11 (SIGSEGV)";
    }

    void aCrashLeavesADumpAndStartsTheReporter()
    {
        QFETCH(QString, crash);
        QFETCH(bool, portable);
        QFETCH(bool, withUploader);
        QFETCH(QString, signalLine);
        Installation installation(QStringLiteral("full"), withUploader, portable);
        QProcess process;
        installation.start(process, {}, crash);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);

        const QString dumpFolder = (portable ? installation.path("data") : userDataFolder()) + "/crashes";
        const QStringList dumps = QDir(dumpFolder).entryList({ QStringLiteral("*.dmp") }, QDir::Files);
        QCOMPARE(dumps.size(), 1);
        const QString dumpPath = dumpFolder + "/" + dumps.constFirst();
        const QString dump = readText(dumpPath);
        QVERIFY2(dump.contains("version: " + fixtureVersion + "\n"), qPrintable(dump));
        QVERIFY2(dump.contains(signalLine + "\n"), qPrintable(dump));
        QVERIFY2(dump.contains(QLatin1String("backtrace:\n")), qPrintable(dump));

        const QString arguments = installation.path("uploader-args.txt");
        if (!withUploader) {
            QTest::qWait(200);
            QVERIFY(!QFileInfo::exists(arguments));
            return;
        }
        QTRY_VERIFY(QFileInfo::exists(arguments));
        QCOMPARE(readText(arguments), fixtureVersion + "\n" + dumpPath + "\n");
    }

    void aDumpThatCannotBeWrittenStartsNoReporter()
    {
        Installation installation(QStringLiteral("full"), true);
        // A file where the dump folder belongs: not even root can write a dump into it.
        QVERIFY(QDir().mkpath(userDataFolder()));
        QFile blocker(userDataFolder() + "/crashes");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess process;
        installation.start(process, {}, QStringLiteral("segv"));
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QTest::qWait(500);
        QVERIFY(!QFileInfo::exists(installation.path("uploader-args.txt")));
    }
};

VRAX_TEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
