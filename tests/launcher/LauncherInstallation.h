#pragma once

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

// The launcher's tests start copies of it and read back what their starts left.
inline QString fixtureDir()
{
    return qEnvironmentVariable("VRAX_LAUNCHER_FIXTURES");
}

inline QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline QString userDataFolder()
{
    return testEnvironment().path(QStringLiteral(".local/share/Bremwick/Vrax Desktop/data"));
}

// The launcher's own settings store (not portable), where the tests prepare what a start reads.
inline QSettings userSettings()
{
    return QSettings(testEnvironment().path(QStringLiteral(".config/Bremwick/VraxDesktop.conf")), QSettings::IniFormat);
}

// Neither settings nor data of an earlier start; the real library would ask the update service on the internet.
inline void forgetEarlierStarts()
{
    QFile::remove(userSettings().fileName());
    QDir(userDataFolder()).removeRecursively();
    QSettings settings = userSettings();
    settings.setValue(QStringLiteral("enableAutoUpdate"), false);
}

// Leaves the variable out of this process's environment, and so out of the launchers it starts, until the guard goes.
inline auto withoutEnvironmentVariable(const char *name)
{
    const QByteArray kept = qgetenv(name);
    qunsetenv(name);
    return qScopeGuard([name, kept] {
        if (!kept.isNull())
            qputenv(name, kept);
    });
}

// A session's logout or shut-down ends the client with SIGTERM, a closed terminal with SIGHUP, Ctrl+C with SIGINT.
inline void addEndingSignalRows()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// A copy of the launcher in a folder of its own (so its single-instance key is its own), with a chosen desktop
// library beside it and optionally the stand-in crash reporter.
class Installation
{
public:
    explicit Installation(const QString &library, bool withUploader = false, bool portable = false)
    {
        copy(TestEnvironment::binDir() + "/vraxdesktop", "vraxdesktop");
        if (library == QLatin1String("real")) {
            copy(TestEnvironment::binDir() + "/libdesktop.so", "libdesktop.so");
            copy(TestEnvironment::binDir() + "/libdesktopkeys.so", "libdesktopkeys.so");
        } else if (!library.isEmpty())
            copy(fixtureDir() + "/desktop_" + library + ".so", "libdesktop.so");
        if (withUploader)
            copy(fixtureDir() + "/fixture_uploader", "bugcourier");
        if (portable)
            QFile(path("portable.dat")).open(QIODevice::WriteOnly);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString logPath() const
    {
        return QFileInfo::exists(path("portable.dat")) ? path("data/debuglog") : userDataFolder() + "/debuglog";
    }
    QString log() const { return readText(logPath()); }

    // Offscreen unless a test looks at the client's windows on the display, as a user would (platform "xcb").
    void start(QProcess &process, const QStringList &arguments = {}, const QString &fixtureRun = QString(),
        const QString &platform = QStringLiteral("offscreen")) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.insert(QStringLiteral("FIXTURE_RUN"), fixtureRun);
        process.setProcessEnvironment(environment);
        // Core files of the crash tests land here, not in the build tree.
        process.setWorkingDirectory(m_dir.path());
        process.start(path("vraxdesktop"), arguments);
        QVERIFY(process.waitForStarted());
    }

    // Runs the launcher to its end; returns the exit code (-1 when it did not end by itself).
    int run(
        const QStringList &arguments = {}, const QString &fixtureRun = QString(), QByteArray *output = nullptr) const
    {
        QProcess process;
        start(process, arguments, fixtureRun);
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        if (output)
            *output = process.readAllStandardOutput() + process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Puts a file beside the launcher.
    void copy(const QString &from, const QString &name)
    {
        QVERIFY2(QFile::copy(from, path(name)), qPrintable(from));
        QFile::setPermissions(path(name), QFile::permissions(from));
    }

private:
    QTemporaryDir m_dir;
};

// The real library's runner starts the status polls as its last step before its first window, after the account
// handed over at start (if any) is imported.
inline bool startedUp(const Installation &installation)
{
    return installation.log().contains(QLatin1String("Starting update thread"));
}

inline void stop(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

// Starts the client once and ends it: its local database and settings are there afterwards, and its log is gone, so
// that the next start's log holds that start alone.
inline bool startOnceAndEnd(const Installation &installation)
{
    QProcess first;
    installation.start(first);
    const bool started = QTest::qWaitFor([&] { return startedUp(installation); }, TestWaits::bound);
    stop(first);
    return started && QFile::remove(installation.logPath());
}
