#include "LauncherInstallation.h"
#include "support/PrivateMounts.h"
#include "support/TestFiles.h"
#include "support/TestWaits.h"
#include "support/Xdotool.h"

#include <QScopeGuard>
#include <csignal>

namespace {
// Asked of the X server, as a user's desktop sees it: the client's windows are on the suite's display.
bool windowShown(const QString &title)
{
    return runXdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title });
}
} // namespace

// A session's logout (SIGTERM), a closed terminal (SIGHUP) or Ctrl+C (SIGINT) while the start-up waits on a message
// for the user: the client ends all the same, without anybody answering the message.
class TestStartupMessage : public QObject
{
    Q_OBJECT
private slots:
    void init() { forgetEarlierStarts(); }

    void anEndingSignalEndsAStartThatShowsAMessage_data() { addEndingSignalRows(); }

    void anEndingSignalEndsAStartThatShowsAMessage()
    {
        QFETCH(int, signalNumber);
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "The client's message is looked for on an X display");
        const QString folder = userDataFolder();
        const QString mounted = PrivateMounts::mountSmallDisk(folder, 8 * 1024 * 1024);
        QVERIFY2(mounted.isEmpty(), qPrintable(mounted));
        const auto unmount = qScopeGuard([&] { PrivateMounts::unmount(folder); });
        Installation installation(QStringLiteral("real"));
        // A first start makes the local database, which the next one cannot save the account in once the disk is
        // full.
        // The next start empties the log, which would give the account the room it needs: it goes with the first.
        QVERIFY(startOnceAndEnd(installation));
        TestFiles::write(folder + QStringLiteral("/ConnectionParameters.txt"),
            "{\"url\":\"https://127.0.0.1:8443\",\"username\":\"jane\",\"passhash\":\"1\"}");
        QVERIFY(PrivateMounts::fill(folder));

        QProcess client;
        installation.start(client, {}, QString(), QStringLiteral("xcb"));
        const auto end = qScopeGuard([&] { stop(client); });
        QTRY_VERIFY_WITH_TIMEOUT(windowShown(QStringLiteral("Account Not Imported")), TestWaits::bound);

        QCOMPARE(::kill(pid_t(client.processId()), signalNumber), 0);
        QVERIFY2(client.waitForFinished(TestWaits::bound), "The client still runs, its message open");
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
    }
};

VRAX_TEST_MAIN(TestStartupMessage)
#include "tst_startupmessage.moc"
