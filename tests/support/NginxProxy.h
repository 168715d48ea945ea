#pragma once

#include "support/ReservedPort.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct TestCertificate;

// Debian's nginx (installed by scripts/setup.sh) as an HTTPS reverse proxy on 127.0.0.1 in front of one plain-HTTP
// server of the test, as a server is often run behind one: its own configuration, logs and pid file in a temporary
// prefix, never the system's service. It compresses JSON, keeps connections alive to the client and to the
// upstream, and gives up on an upstream that does not answer after readTimeoutSeconds (504); an upstream that
// refuses the connection gets 502.
class NginxProxy
{
public:
    NginxProxy() = default;
    ~NginxProxy();

    static constexpr int readTimeoutSeconds = 3;

    // Starts nginx on a free port for the upstream on 127.0.0.1:upstreamPort, with the certificate, and waits until
    // it listens; false (with the reason in error()) when it cannot.
    bool start(quint16 upstreamPort, const TestCertificate &certificate);
    void stop();

    quint16 port() const { return m_port.port(); }
    QString error() const { return m_error; }
    // The requests nginx answered, one line each: "status gzip-ratio method path", the ratio "-" for a reply sent
    // uncompressed.
    QStringList accessLog() const;

private:
    bool writeConfiguration(quint16 upstreamPort, const TestCertificate &certificate);
    bool waitUntilListening();

    QTemporaryDir m_prefix;
    ReservedPort m_port;
    QProcess m_process;
    QString m_error;
};
