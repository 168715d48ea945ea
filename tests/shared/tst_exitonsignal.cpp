#include "shared/VraxDesktopApplication.h"
#include "support/AskingWindow.h"
#include "support/RecordingServices.h"
#include "support/TestEnvironment.h"
#include "support/TestWaits.h"

#include <QDrag>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QtTest>
#include <csignal>
#include <optional>

// A session's logout (SIGTERM) while the client runs an event loop of its own. The signal can end a process only
// once: each test runs in a process of its own.
class TestExitOnSignal : public QObject
{
    Q_OBJECT
private slots:
    // A window's dialog waits for an answer, a menu open on it. The exit deletes the windows; a window deleted while
    // its dialog runs its own event loop takes the dialog with it, and a message box made on the stack, as the
    // client's questions are, was freed a second time: the client crashed instead of ending.
    void aSignalWhileAWindowAsksClosesTheQuestionBeforeTheWindowGoes()
    {
        RecordingWindowManager windows;
        endOnSignals(windows);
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

    // A drag under way runs the window system's loop until the mouse is let go: the client ended only then, and a
    // session's logout that waits for no one found it still running.
    void aSignalDuringADragEndsTheDrag()
    {
        RecordingWindowManager windows;
        endOnSignals(windows);
        QWidget source;
        source.resize(200, 200);
        source.show();
        QVERIFY(QTest::qWaitForWindowExposed(&source));
        // Nobody lets the mouse go here: the drag runs until something ends it.
        std::optional<Qt::DropAction> dropped;
        QTimer::singleShot(0, &source, [&source, &dropped] {
            auto *drag = new QDrag(&source);
            drag->setMimeData(new QMimeData);
            QTimer::singleShot(200, [] { std::raise(SIGTERM); });
            dropped = drag->exec(Qt::CopyAction);
        });
        QTimer::singleShot(TestWaits::bound, qApp, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(dropped, std::optional<Qt::DropAction>(Qt::IgnoreAction));
        QVERIFY(windows.calls.contains(QStringLiteral("quitAll 0")));
    }

private:
    // The client as it runs once started: its windows are the recorder's, and the signals end it.
    static void endOnSignals(RecordingWindowManager &windows)
    {
        auto *app = VraxDesktopApplication::instance();
        app->setWindowManager(&windows);
        app->exitOnTerminationSignals();
        app->finishStartup();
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
