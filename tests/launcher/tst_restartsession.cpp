#include "LauncherInstallation.h"
#include "support/SimulatedServer.h"
#include "support/TestWaits.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>
#include <csignal>
#include <memory>

namespace {
// The processes of this user that run the program file.
QList<qint64> processesOf(const QString &program)
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList({ QStringLiteral("[0-9]*") }, QDir::Dirs);
    for (const QString &entry : entries) {
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).symLinkTarget() == program)
            found.append(entry.toLongLong());
    }
    return found;
}

// The account the run command hands to the client on its first start: the connection-parameter file in the data
// folder, with the server's status reply.
void writeConnectionParameters(const SimulatedServer &server)
{
    QUrlQuery query { { QStringLiteral("id"), QStringLiteral("0") }, { QStringLiteral("username"), server.user() },
        { QStringLiteral("passhash"), server.passhash() } };
    QUrl statusUrl(server.url() + QStringLiteral("/api/getstatus.htm"));
    statusUrl.setQuery(query);
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(statusUrl)));
    QTRY_VERIFY(reply->isFinished());
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    const QJsonObject parameters { { QStringLiteral("url"), server.url() },
        { QStringLiteral("username"), server.user() }, { QStringLiteral("passhash"), server.passhash() },
        { QStringLiteral("globalStatus"), QString::fromUtf8(reply->readAll()) } };
    QVERIFY(QDir().mkpath(userDataFolder()));
    QFile file(userDataFolder() + QStringLiteral("/ConnectionParameters.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(parameters).toJson());
}

bool askedAs(const SimulatedServer &server, const QString &user)
{
    const QList<VraxSim::HttpRequest> requests = server.requests();
    return std::any_of(requests.cbegin(), requests.cend(),
        [&user](const VraxSim::HttpRequest &request) { return request.item(QStringLiteral("username")) == user; });
}
} // namespace

// The restart as the run command starts the client: on a machine without a Secret Service, in a D-Bus session of its
// own with a keyring. The restarted process must come back in that session, with that keyring, and serve the same
// account; the run command keeps running (and with it the demo server) until the last client process has ended.
class TestRestartSession : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theRestartedClientServesTheSameAccountInTheSameSession_data();
    void theRestartedClientServesTheSameAccountInTheSameSession();
    void aRestartKeepsThePolyvaneSelectionAsTheExitDoes_data();
    void aRestartKeepsThePolyvaneSelectionAsTheExitDoes();

private:
    void install(const QString &library);
    void endClients();

    std::unique_ptr<Installation> m_installation;
    QProcess m_session;
};

void TestRestartSession::init()
{
    forgetEarlierStarts();
    install(QStringLiteral("restarting"));
}

// The stand-in library, with the real one beside it.
void TestRestartSession::install(const QString &library)
{
    m_installation = std::make_unique<Installation>(library);
    m_installation->copy(
        TestEnvironment::binDir() + QStringLiteral("/libdesktop.so"), QStringLiteral("libdesktop-real.so"));
}

void TestRestartSession::endClients()
{
    for (qint64 pid : processesOf(m_installation->path(QStringLiteral("vraxdesktop"))))
        ::kill(pid_t(pid), SIGTERM);
}

void TestRestartSession::cleanup()
{
    endClients();
    if (m_session.state() != QProcess::NotRunning)
        stop(m_session);
    m_installation.reset();
}

void TestRestartSession::theRestartedClientServesTheSameAccountInTheSameSession_data()
{
    QTest::addColumn<bool>("secretService");
    // No session bus, so no Secret Service: the run command's path on a fresh machine.
    QTest::newRow("session of its own") << false;
    QTest::newRow("the Secret Service of the session") << true;
}

void TestRestartSession::theRestartedClientServesTheSameAccountInTheSameSession()
{
    QFETCH(bool, secretService);
    SimulatedServer server;
    QVERIFY(server.start());
    writeConnectionParameters(server);

    const QString program = m_installation->path(QStringLiteral("vraxdesktop"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!secretService)
        environment.insert(
            QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/vrax-bus"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_session.setProcessEnvironment(environment);
    m_session.setProcessChannelMode(QProcess::ForwardedChannels);
    m_session.start(QStringLiteral("bash"),
        { TestEnvironment::sourceDir() + QStringLiteral("/scripts/client-session.sh"), program });
    QVERIFY(m_session.waitForStarted());

    QList<qint64> first;
    QTRY_VERIFY((first = processesOf(program)).size() == 1);
    QTRY_VERIFY2(userSettings().value(QStringLiteral("fixtureRestarted")).toBool(), qPrintable(m_installation->log()));
    // The first process ends, another one runs in its place.
    QTRY_VERIFY2(!processesOf(program).contains(first.first()), qPrintable(m_installation->log()));
    const QList<qint64> successor = processesOf(program);
    QCOMPARE(successor.size(), 1);

    // Requests from now on come from the new process; it can only log in with the account's password hash when it
    // opened the local database with the key kept in the session's keyring.
    server.clearRequests();
    QTRY_VERIFY2(askedAs(server, server.user()), qPrintable(m_installation->log()));
    QCOMPARE(m_session.state(), QProcess::Running);
    QCOMPARE(processesOf(program), successor);

    // The run command ends with the last client process, with the first process's exit code.
    endClients();
    QTRY_COMPARE(m_session.state(), QProcess::NotRunning);
    QCOMPARE(m_session.exitStatus(), QProcess::NormalExit);
}

void TestRestartSession::aRestartKeepsThePolyvaneSelectionAsTheExitDoes_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("File > Exit") << QStringLiteral("exit");
    QTest::newRow("restart after a theme change") << QStringLiteral("restart");
}

// The selected node of the Polyvane devices tree is what the next start selects again.
void TestRestartSession::aRestartKeepsThePolyvaneSelectionAsTheExitDoes()
{
    QFETCH(QString, ending);
    SimulatedServer server;
    QVERIFY(server.start());
    writeConnectionParameters(server);
    {
        QSettings settings = userSettings();
        settings.setValue(QStringLiteral("windowManager/showMultiCore"), true);
        settings.setValue(QStringLiteral("multiCore/view"), 4);
    }
    install(QStringLiteral("selecting"));

    QProcess client;
    m_installation->start(client, {}, ending);
    // Waited for in the event loop, where the simulated server answers the client.
    QTRY_VERIFY2(client.state() == QProcess::NotRunning, qPrintable(m_installation->log()));
    QVERIFY2(userSettings().value(QStringLiteral("fixtureEnded")).toBool(), qPrintable(m_installation->log()));
    const QVariantMap focussed = userSettings().value(QStringLiteral("multiCore/overviewFocussedNodes")).toMap();
    QCOMPARE(focussed.size(), 1);
    QCOMPARE(
        focussed.first().toList(), QVariantList { userSettings().value(QStringLiteral("fixtureSelected")).toInt() });
}

VRAX_TEST_MAIN(TestRestartSession)
#include "tst_restartsession.moc"
