#include "shared/AppSettings.h"
#include "shared/BasePendingTask.h"
#include "shared/BaseUpdateThread.h"
#include "shared/BaseWindowManager.h"
#include "shared/Paths.h"
#include "shared/VraxDesktopApplication.h"
#include "support/RecordingServices.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QLocalServer>
#include <QPointer>
#include <QSettings>
#include <QSharedMemory>
#include <QtTest>

namespace {
// A log that cannot be opened reads as empty text.
QString logText()
{
    QFile file(debugLogPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Holds the log as main read it after construction and before logging started; by the time the
// tests run, the file itself has been emptied.
QString &logAtConstruction()
{
    static QString text;
    return text;
}

// Reports the thread it ran on, then finishes.
class ProbeTask : public BasePendingTask
{
    Q_OBJECT
public:
    using BasePendingTask::BasePendingTask;
    void start() override
    {
        // Carries the thread as an argument because the receiver may live in another one. It must
        // precede `finished`, after which the task is removed.
        emit ran(QThread::currentThread());
        emit finished();
    }
signals:
    void ran(QThread *thread);
};
} // namespace

class TestVraxDesktopApplication : public QObject
{
    Q_OBJECT
private slots:
    // The recording window managers live on the test functions' stacks, so the application must
    // drop its pointer before the next test uses it. Removing the tray also brings back quitting
    // with the last window.
    void cleanup()
    {
        VraxDesktopApplication *app = VraxDesktopApplication::instance();
        app->setWindowManager(nullptr);
        app->removeTrayManager();
    }

    void constructionLeavesTheLogOfTheRunningInstanceAlone()
    {
        QCOMPARE(logAtConstruction(), QStringLiteral("a line of the previous run\n"));
    }

    void constructionNamesTheApplicationAndStartingTheLogEmptiesIt()
    {
        auto *app = VraxDesktopApplication::instance();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Bremwick"));
        QCOMPARE(QCoreApplication::organizationName(), QString());
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Vrax Desktop"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("26.3.0"));
        // Both accessors must give the same object, seen once as the derived and once as the base
        // type.
        QCOMPARE(static_cast<QCoreApplication *>(app), QCoreApplication::instance());
        const QString log = logText();
        // main planted this line before the start; its absence shows that starting the log
        // truncated the file instead of appending.
        QVERIFY(!log.contains(QLatin1String("previous run")));
        QVERIFY(log.contains(QRegularExpression(QStringLiteral("INFO: OS: .+ \\(linux .+\\)\n"))));
        QVERIFY(log.contains(QLatin1String("INFO: Architecture: ") + QSysInfo::currentCpuArchitecture() + "\n"));
        QVERIFY(log.contains(QLatin1String("INFO: Vrax Desktop version: 26.3.0\n")));
    }

    // Queries answer false and commands return without effect while no manager is set, as happens
    // early in a start or late in an exit.
    void forwardersWithoutWindowManagerDoNothing()
    {
        auto *app = VraxDesktopApplication::instance();
        QVERIFY(!app->hasServerWindow(1));
        QVERIFY(!app->openObject(QStringLiteral("g"), 1, 7));
        app->showWindows();
        app->openServerWindowAt(1, 5, nullptr);
        app->activatePolyvaneWindow();
        app->newVersionAvailable(QStringLiteral("27.0.0"), QString());
    }

    void forwardersReachTheWindowManager()
    {
        auto *app = VraxDesktopApplication::instance();
        RecordingWindowManager windows;
        app->setWindowManager(&windows);
        app->showWindows();
        app->restoreWindows();
        app->openServerWindow(3);
        // A query, answered by the manager but leaving no entry in the list compared below.
        QVERIFY(app->hasServerWindow(3));
        app->closeServerWindow(3);
        QVERIFY(app->openObject(QStringLiteral("g"), 10, 7));
        app->openObjectInTree(QStringLiteral("g"), 10, 11);
        app->openSensorsOfType(QStringLiteral("g"), 4);
        app->activatePolyvaneWindow();
        // Reached by name through the meta-object, without ending an event loop; its effect is the
        // final "saveOpenWindows".
        QVERIFY(QMetaObject::invokeMethod(app, "aboutToQuit"));
        QCOMPARE(windows.calls,
            (QStringList { "showWindows", "restoreWindows", "openServerWindow 3", "closeServerWindow 3",
                "openObject g 10 7", "openObjectInTree g 10 11", "openSensorsOfType g 4", "openPolyvaneWindow",
                "saveOpenWindows" }));
    }

    void openServerWindowAtOpensAfresh()
    {
        auto *app = VraxDesktopApplication::instance();
        RecordingWindowManager windows;
        app->setWindowManager(&windows);
        app->openServerWindowAt(1, 5, nullptr);
        app->openServerWindowAt(1, 8, nullptr);
        // The first call finds no window for server 1, so it just opens and navigates. The second
        // finds one and closes it before opening again, instead of navigating the old window from
        // 5 to 8.
        QCOMPARE(windows.calls,
            (QStringList { "openServerWindow 1", "navigateServerWindow 1 5", "closeServerWindow 1",
                "openServerWindow 1", "navigateServerWindow 1 8" }));
    }

    // The first tray manager stays until it is removed; a later one is ignored, not swapped in.
    // While a tray is set, closing the last window must not end the program.
    void trayManagerIsSetOnce()
    {
        auto *app = VraxDesktopApplication::instance();
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        auto *first = new RecordingTrayManager(app);
        auto *second = new RecordingTrayManager(app);
        app->setTrayManager(first);
        app->setTrayManager(second);
        QVERIFY(app->hasTrayManager());
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        app->reloadTraySettings();
        QCOMPARE(first->loads, 1);
        QCOMPARE(second->loads, 0);
        QPointer<RecordingTrayManager> removed(first);
        app->removeTrayManager();
        QVERIFY(!app->hasTrayManager());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        // The pointer is given up at once, but the object may be deleted later by the event loop,
        // so this check waits.
        QTRY_VERIFY(removed.isNull());
        // The application did not take the second manager, so the test deletes it.
        delete second;
    }

    // The tray menu's Quit ends the event loop without the client's own exit, which removes the tray first. A tray
    // left to the application object goes with its children only after the application has taken down what widgets
    // need, and its pop-up's widgets then crashed the client on its way out.
    void theTrayGoesWithTheEventLoopHoweverItEnded()
    {
        auto *app = VraxDesktopApplication::instance();
        QPointer<RecordingTrayManager> tray(new RecordingTrayManager(app));
        app->setTrayManager(tray);
        // The timer fires once the loop below is running; calling quit before exec would have no
        // effect.
        QTimer::singleShot(0, app, &QCoreApplication::quit);
        QCOMPARE(QCoreApplication::exec(), 0);
        // Checked without waiting: the tray must be gone by the time exec returns.
        QVERIFY(tray.isNull());
        QVERIFY(!app->hasTrayManager());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    }

    // The windows get a message for each of the three calls, but the tray is told of a version
    // just once. The repeated 26.4.0 is therefore missing from its list.
    void eachNewVersionReachesTheTrayOnce()
    {
        auto *app = VraxDesktopApplication::instance();
        RecordingWindowManager windows;
        app->setWindowManager(&windows);
        auto *tray = new RecordingTrayManager(app);
        app->setTrayManager(tray);
        app->newVersionAvailable(QStringLiteral("26.4.0"), QStringLiteral("notes"));
        app->newVersionAvailable(QStringLiteral("26.4.0"), QStringLiteral("notes"));
        app->newVersionAvailable(QStringLiteral("26.5.0"), QStringLiteral("notes"));
        QCOMPARE(tray->notified, (QStringList { "26.4.0", "26.5.0" }));
        QCOMPARE(windows.calls.count(QStringLiteral("showAppMessage 1")), 3);
        // The version last announced is kept in the settings, so it can outlast the running
        // program.
        QCOMPARE(
            AppSettings().value(QStringLiteral("update_notifications/notified")).toString(), QStringLiteral("26.5.0"));
    }

    void pendingTasksRunOnceOnThreadsOfTheirOwn()
    {
        auto *app = VraxDesktopApplication::instance();
        // The guarded pointers turn null when the tasks are deleted, which the last check uses to
        // see that finished tasks are cleaned up.
        QPointer<ProbeTask> late(new ProbeTask(QStringLiteral("late"), nullptr));
        QPointer<ProbeTask> early(new ProbeTask(QStringLiteral("early"), nullptr));
        QSignalSpy lateRan(late.data(), &ProbeTask::ran);
        QSignalSpy earlyRan(early.data(), &ProbeTask::ran);
        // The later task is added first, so running in order of addition would show: with delays
        // of 400 and 50 ms the second one must run first.
        QVERIFY(app->addPendingTask(late, 400));
        QVERIFY(app->addPendingTask(early, 50));
        QVERIFY(app->hasPendingTask(QStringLiteral("late")));
        QVERIFY(app->hasPendingTask(QStringLiteral("early")));
        QVERIFY(!app->hasPendingTask(QStringLiteral("other")));

        QTRY_COMPARE(earlyRan.count(), 1);
        // A task stops being pending once it has run, while the other keeps waiting under its own
        // name.
        QVERIFY(!app->hasPendingTask(QStringLiteral("early")));
        QVERIFY(app->hasPendingTask(QStringLiteral("late")));
        QCOMPARE(lateRan.count(), 0);
        QTRY_COMPARE(lateRan.count(), 1);
        // The recorded thread pointers are just compared, not followed, since those threads may
        // have ended by now.
        QVERIFY(earlyRan.at(0).at(0).value<QThread *>() != QThread::currentThread());
        QVERIFY(lateRan.at(0).at(0).value<QThread *>() != QThread::currentThread());
        QTRY_VERIFY(late.isNull() && early.isNull());
    }

    // The base class does no work of its own but must still report that it finished, or the task
    // would stay pending and never be deleted.
    void aTaskWithoutWorkFinishesAtOnce()
    {
        auto *app = VraxDesktopApplication::instance();
        QPointer<BasePendingTask> task(new BasePendingTask(QStringLiteral("idle"), nullptr));
        app->addPendingTask(task, 0);
        QTRY_VERIFY(task.isNull());
        QVERIFY(!app->hasPendingTask(QStringLiteral("idle")));
    }

    void maintenanceTickComesAtOnce()
    {
        auto *app = VraxDesktopApplication::instance();
        QSignalSpy ticks(app, &VraxDesktopApplication::maintenanceTick);
        app->startMaintenanceTimer();
        // No event loop runs between the start and this check, so the first tick has to be emitted
        // directly by the start and not by the timer's first interval.
        QCOMPARE(ticks.count(), 1);
    }

    void darkModeAndClassicTree()
    {
        auto *app = VraxDesktopApplication::instance();
        QSignalSpy changed(app, &VraxDesktopApplication::darkModeActiveChanged);
        app->setDarkModeActive(true);
        app->setDarkModeActive(true);
        // Setting the same value again still emits the signal, so receivers must cope with a
        // change that changes nothing.
        QCOMPARE(changed.count(), 2);
        QVERIFY(app->darkModeActive());
        QVERIFY(!app->classicTreeEnabled());
        app->enableClassicTree();
        QVERIFY(app->classicTreeEnabled());
    }

    void aListeningInstanceMeansASecondStart()
    {
        auto *app = VraxDesktopApplication::instance();
        app->computeInstanceKey();
        QLocalServer running;
        // Clears a socket left behind by a crashed run, which would otherwise make the listen fail
        // on Unix.
        QLocalServer::removeServer(app->instanceKey());
        QVERIFY(running.listen(app->instanceKey()));
        // The running instance may be creating its settings lock this moment: a second start leaves it alone.
        const QString lock
            = QSettings(QStringLiteral("Bremwick"), QStringLiteral("VraxDesktop")).fileName() + QStringLiteral(".lock");
        // The settings folder may not exist yet, and opening the file would not create it.
        QVERIFY(QDir().mkpath(QFileInfo(lock).path()));
        QFile ownerless(lock);
        QVERIFY(ownerless.open(QIODevice::WriteOnly));
        QVERIFY(!app->isFirstInstance());
        QVERIFY(QFileInfo::exists(lock));
        QVERIFY(ownerless.remove());
        // The check for a first instance works by connecting to the listening one; that connection
        // arrives through the event loop, so it is waited for.
        QTRY_VERIFY(running.hasPendingConnections());
        app->notifyRunningInstance();
    }

    // A segment whose holder never answers (hung, or from a start that failed) must not turn every later start
    // into a silent "second start".
    void aHeldSegmentWithoutAnswerStillStarts()
    {
        auto *app = VraxDesktopApplication::instance();
        app->computeInstanceKey();
        // Holds the segment while no server listens under the key: the earlier test's server ended
        // with its function.
        QSharedMemory holder(app->instanceKey());
        QVERIFY(holder.create(1));
        // The test fails if this warning does not come, so the text must match the application's
        // word for word.
        QTest::ignoreMessage(QtWarningMsg,
            "The single-instance segment is held, but no instance answers; starting as the only instance");
        QVERIFY(app->isFirstInstance());
        holder.detach();
        // With the foreign holder gone, the application must hold the segment itself. The probe
        // shows it, because creating a segment under the same key fails as already existing.
        QVERIFY(app->isFirstInstance());
        QSharedMemory probe(app->instanceKey());
        QVERIFY(!probe.create(1));
        QCOMPARE(probe.error(), QSharedMemory::AlreadyExists);
    }

    void updateThreadTicksOnTheGuiThread()
    {
        auto *app = VraxDesktopApplication::instance();
        auto *thread = new RecordingUpdateThread(app);
        app->setUpdateThread(thread);
        app->startUpdateThread();
        QTRY_COMPARE(thread->tickThreads.size(), 1);
        // The waiting happens on a thread of its own, but the tick must arrive on the GUI thread,
        // where windows and models may be touched.
        QCOMPARE(thread->tickThreads.constFirst(), QThread::currentThread());
        QVERIFY(thread->isRunning());
        app->refreshAllAccounts();
        // This one names a single account; the refresh above is recorded as "all".
        app->refreshAccount(5);
        // The meta-object knows the short forms of both update slots.
        QVERIFY(QMetaObject::invokeMethod(thread, "update", Q_ARG(int, 7)));
        QVERIFY(QMetaObject::invokeMethod(thread, "update"));
        // The thread object belongs to the GUI thread that created it, so calls by name from here
        // run directly and the list is complete at this point.
        QCOMPARE(thread->updates, (QStringList { "all 0", "5 0", "7 0", "all 0" }));
        // The quit handling must also stop the update thread; the bounded wait turns a thread that
        // keeps running into a failure instead of a hang.
        QVERIFY(QMetaObject::invokeMethod(app, "aboutToQuit"));
        QVERIFY(thread->wait(TestWaits::bound));
    }
};

// The order matters: the environment and the name come before the paths are asked for, and the
// planted log line before the application is constructed.
int main(int argc, char *argv[])
{
    testEnvironment();
    QCoreApplication::setApplicationName(QStringLiteral("Bremwick"));
    QDir().mkpath(dataFolderPath());
    {
        // The inner scope closes the file, so the line is on disk before the application starts.
        QFile log(debugLogPath());
        log.open(QIODevice::WriteOnly);
        log.write("a line of the previous run\n");
    }
    VraxDesktopApplication app(argc, argv, QStringLiteral("26.3.0"));
    // A second start makes the application object too, before it learns that another instance runs.
    logAtConstruction() = logText();
    // Truncates the log, so the text above had to be read before this call.
    app.startLogging();
    TestVraxDesktopApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vraxdesktopapplication.moc"
