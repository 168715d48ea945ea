#include "shared/VraxDesktopApplication.h"
#include "support/RecordingServices.h"
#include "support/TestEnvironment.h"

#include <QMessageBox>
#include <QPointer>
#include <QtTest>
#include <csignal>

// A session's logout (SIGTERM) while a window's dialog waits for an answer. The exit deletes the windows; a window
// deleted while its dialog runs its own event loop takes the dialog with it, and a message box made on the stack, as
// the client's questions are, was freed a second time: the client crashed instead of ending. The signal can end a
// process only once, so this test has its own.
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
        QPointer<QWidget> window(new QWidget);
        window->show();
        // As the client's window manager lets its windows go.
        windows.onQuitAll = [&window] {
            if (window)
                window->deleteLater();
        };
        bool answered = false;
        bool windowKeptWhileAsked = false;
        QTimer::singleShot(0, window, [&window, &answered, &windowKeptWhileAsked] {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Delete Object"),
                QStringLiteral("Are you sure you want to delete \"Ping\"?"), QMessageBox::Yes | QMessageBox::No,
                window);
            QTimer::singleShot(0, &box, [] { std::raise(SIGTERM); });
            box.exec();
            answered = true;
            windowKeptWhileAsked = !window.isNull();
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(answered);
        QVERIFY(windowKeptWhileAsked);
        QVERIFY(windows.calls.contains(QStringLiteral("quitAll 0")));
        QTRY_VERIFY(window.isNull());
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
