/*
 * Runs a Node script as a child process and talks to it through its pipes: the first line it
 * prints carries the address it listens on, and closing its input ends it. logIn() then sends curl
 * through the pages of that running provider.
 */
#include "IdentityProvider.h"

#include "EndsWithParent.h"
#include "TestEnvironment.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

IdentityProvider::~IdentityProvider()
{
    stop();
}

bool IdentityProvider::start(const QString &clientId)
{
    // The script gets the redirect as an argument, so the reply port has to be known before the
    // process starts.
    const QString redirectUri = QStringLiteral("http://127.0.0.1:%1/callback").arg(m_replyPort.port());
    const QString folder = TestEnvironment::sourceDir() + QStringLiteral("/tests/desktop/api/oidc");
    if (!QFile::exists(folder + QStringLiteral("/node_modules/oidc-provider/package.json"))) {
        m_error = QStringLiteral("oidc-provider is not installed: run scripts/setup.sh");
        return false;
    }
    m_process.setWorkingDirectory(folder);
    // Only the error output is passed on; standard output stays readable here for the line with
    // the address.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithParent(m_process);
    m_process.start(QStringLiteral("node"), { QStringLiteral("provider.mjs"), clientId, redirectUri });
    if (!m_process.waitForStarted()) {
        m_error = m_process.errorString();
        return false;
    }
    // Node takes a while to load the provider on a busy machine.
    const QDeadlineTimer deadline(60000);
    // Ends at a complete line, at the deadline or when the process exits, so a script that fails
    // at once does not cost the full minute.
    while (!m_process.canReadLine() && !deadline.hasExpired() && m_process.state() == QProcess::Running)
        m_process.waitForReadyRead(1000);
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    if (!line.startsWith(QLatin1String("listening "))) {
        m_error = QStringLiteral("the provider did not start: ") + line;
        return false;
    }
    // "listening " is ten characters long; the rest of the line is the address.
    m_issuer = line.mid(10);
    return true;
}

void IdentityProvider::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The provider ends when its input closes.
    m_process.closeWriteChannel();
    awaitEnd(m_process, 5000);
}

bool IdentityProvider::logIn(const QUrl &authorise)
{
    // Read and written by each curl run, so a later login carries the cookies of an earlier one.
    const QString jar = m_cookies.filePath(QStringLiteral("cookies"));
    QProcess curl;
    curl.start(QStringLiteral("curl"),
        { QStringLiteral("--noproxy"), QStringLiteral("*"), QStringLiteral("-s"), QStringLiteral("-L"),
            QStringLiteral("-c"), jar, QStringLiteral("-b"), jar, QStringLiteral("-o"), QStringLiteral("/dev/null"),
            authorise.toString(QUrl::FullyEncoded) });
    // waitForFinished would block the event loop on which the client has to answer the redirect.
    return QTest::qWaitFor([&curl] { return curl.state() == QProcess::NotRunning; }, TestWaits::bound)
        && curl.exitStatus() == QProcess::NormalExit && curl.exitCode() == 0;
}
