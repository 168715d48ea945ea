#include "shared/VraxDesktopApplication.h"
#include "support/AskingWindow.h"
#include "support/RecordingServices.h"
#include "support/TestEnvironment.h"
#include "support/TestWaits.h"

#include <QMenu>
#include <QMessageBox>
#include <QtTest>
#include <csignal>

// A session's logout (SIGTERM) while a window's dialog waits for an answer, a menu open on it. The exit deletes the
// windows; a window deleted while its dialog runs its own event loop takes the dialog with it, and a message box made
// on the stack, as the client's questions are, was freed a second time: the client crashed instead of ending. The
// signal can end a process only once, so this test has its own.
class TestExitOnSignal : public QObject
{
    Q_OBJECT
private slots:
    void aSignalWhileAWindowAsksClosesTheQuestionBeforeTheWindowGoes()
    {
        auto *app = VraxDesktopApplication::instance();
        RecordingWindowManager windows;
        app->setWindowManager(&windows);
        app->exitOnTerminationSignals();
        app->finishStartup();
        // The question and, open on top of it, a menu run by its own exec(), as some of the client's menus are.
        AskingWindow asking(windows, [](QMessageBox &box) {
            QMenu menu(&box);
            menu.addAction(QStringLiteral("Copy"));
            QTimer::singleShot(0, &menu, [] { std::raise(SIGTERM); });
            menu.exec(QPoint(10, 10));
        });
        // Should the exit never come, the loop ends with another code.
        QTimer::singleShot(TestWaits::bound, qApp, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(asking.keptWhileAsked());
        QVERIFY(windows.calls.contains(QStringLiteral("quitAll 0")));
        QTRY_VERIFY(asking.gone());
    }
};

int main(int argc, char *argv[])
{
    testEnvironment();
    VraxDesktopApplication app(argc, argv, QStringLiteral("26.3.0"));
    TestExitOnSignal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exitonsignal.moc"
