/*
 * Runs nginx as a TLS proxy on a loopback port in front of a plain HTTP server on another. start()
 * writes the certificate, key and configuration into one folder, the prefix, launches nginx on it
 * and returns true only once the port accepts a connection; the logs are read back from the same
 * folder. "daemon off" keeps nginx's master as the direct child, so that the process state and the
 * signals sent by stop() concern the master itself.
 */
#include "NginxProxy.h"

#include "EndsWithParent.h"
#include "TestCertificates.h"
#include "TestWaits.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpSocket>

namespace {

// True only when the whole content was accepted. The file closes on return, which flushes it
// before nginx is launched.
bool writeProxyFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so the access log is an empty list while nginx has
// not created it.
QString readProxyFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

NginxProxy::~NginxProxy()
{
    stop();
}

bool NginxProxy::start(quint16 upstreamPort, const TestCertificate &certificate)
{
    // Debian's program lives in /usr/sbin, which an ordinary user's PATH may leave out.
    QString program = QStandardPaths::findExecutable(QStringLiteral("nginx"));
    // A search with explicit paths looks only in those, hence the second call after the one
    // through PATH.
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("nginx"), { QStringLiteral("/usr/sbin") });
    if (program.isEmpty()) {
        m_error = QStringLiteral("nginx is not installed: run scripts/setup.sh");
        return false;
    }
    // Folder and port are checked first because both are written into the configuration.
    if (!m_prefix.isValid() || port() == 0 || !writeConfiguration(upstreamPort, certificate)) {
        m_error = QStringLiteral("the configuration of nginx could not be written");
        return false;
    }
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    endWithParent(m_process);
    // -e: even the messages before the configuration is read go to the prefix, not to the system's log folder.
    m_process.start(program,
        { QStringLiteral("-p"), m_prefix.path(), QStringLiteral("-c"), m_prefix.filePath(QStringLiteral("nginx.conf")),
            QStringLiteral("-e"), m_prefix.filePath(QStringLiteral("error.log")), QStringLiteral("-g"),
            QStringLiteral("daemon off;") });
    // This shows only that the program was executed. A configuration that nginx rejects makes it
    // exit afterwards, which waitUntilListening() notices.
    if (!m_process.waitForStarted()) {
        m_error = m_process.errorString();
        return false;
    }
    if (!waitUntilListening()) {
        m_error
            = QStringLiteral("nginx did not start: ") + readProxyFile(m_prefix.filePath(QStringLiteral("error.log")));
        return false;
    }
    return true;
}

void NginxProxy::stop()
{
    // Makes a second call harmless, as when the destructor follows an explicit stop().
    if (m_process.state() == QProcess::NotRunning)
        return;
    // TERM is nginx's fast shut-down: the master ends its workers and then itself.
    m_process.terminate();
    awaitEnd(m_process, 10000);
}

QStringList NginxProxy::accessLog() const
{
    // One entry per request in the order of log_format, such as "200 - GET /path" for a reply that
    // was not compressed. nginx writes it when the request is finished, so it can appear slightly
    // after the client has its reply.
    return readProxyFile(m_prefix.filePath(QStringLiteral("access.log"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool NginxProxy::writeConfiguration(quint16 upstreamPort, const TestCertificate &certificate)
{
    // Each arg() fills every place of its number: the prefix all of %1, the time limit both
    // timeouts at %4. HTTP/1.1 and the emptied Connection header are what let nginx keep its
    // upstream connections open for reuse.
    const QString prefix = m_prefix.path();
    // The temporary files stay in the prefix too; a reply too large for the buffers is passed on as it comes.
    const QString configuration = QStringLiteral(R"(worker_processes 1;
pid %1/nginx.pid;
error_log %1/error.log info;
events { worker_connections 64; }
http {
    log_format requests '$status $gzip_ratio $request_method $uri';
    access_log %1/access.log requests;
    client_body_temp_path %1/client_body;
    proxy_temp_path %1/proxy;
    fastcgi_temp_path %1/fastcgi;
    uwsgi_temp_path %1/uwsgi;
    scgi_temp_path %1/scgi;
    proxy_max_temp_file_size 0;
    keepalive_timeout 60s;
    gzip on;
    gzip_types application/json text/xml application/xml;
    upstream vrax {
        server 127.0.0.1:%2;
        keepalive 4;
    }
    server {
        listen 127.0.0.1:%3 ssl;
        ssl_certificate %1/proxy.crt;
        ssl_certificate_key %1/proxy.key;
        location / {
            proxy_pass http://vrax;
            proxy_http_version 1.1;
            proxy_set_header Connection "";
            proxy_set_header Host $http_host;
            proxy_connect_timeout %4s;
            proxy_read_timeout %4s;
        }
    }
}
)")
                                      .arg(prefix)
                                      .arg(upstreamPort)
                                      .arg(port())
                                      .arg(readTimeoutSeconds);
    // These names must match the ones in the configuration text.
    return writeProxyFile(m_prefix.filePath(QStringLiteral("proxy.crt")), certificate.certificate.toPem())
        && writeProxyFile(m_prefix.filePath(QStringLiteral("proxy.key")), certificate.key.toPem())
        && writeProxyFile(m_prefix.filePath(QStringLiteral("nginx.conf")), configuration.toUtf8());
}

bool NginxProxy::waitUntilListening()
{
    // Connections to the reserved port are refused until nginx listens on it.
    const QDeadlineTimer deadline(TestWaits::bound);
    // Leaves early when nginx has exited, instead of waiting out the deadline.
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port());
        if (probe.waitForConnected(1000))
            return true;
        // Serves as the pause between attempts and lets QProcess notice an exit: no event loop
        // runs here, so state() would otherwise stay at Running.
        m_process.waitForFinished(100);
    }
    return false;
}
