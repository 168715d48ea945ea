#pragma once

#include "support/ReservedPort.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A real OpenID Connect provider (the npm package oidc-provider, installed by scripts/setup.sh) on 127.0.0.1 for
// one test: one public client with PKCE and refresh tokens for one redirect address. Its logins need no form:
// a browser or an HTTP client that follows redirects with cookies ends on the redirect with a code for the
// account "sso-test-user".
class IdentityProvider
{
public:
    IdentityProvider() = default;
    ~IdentityProvider();

    // Starts the provider for a client whose redirect is "http://127.0.0.1:replyPort()/callback", on a free port,
    // and waits until it listens; false (with the reason in error()) when it cannot.
    bool start(const QString &clientId);
    void stop();

    // "http://127.0.0.1:port"; its endpoints are "/auth", "/token" and "/.well-known/openid-configuration".
    QString issuer() const { return m_issuer; }
    QString error() const { return m_error; }
    quint16 replyPort() const { return m_replyPort.port(); }

    // Walks the provider's pages from an authorise address with curl, which follows the redirects with cookies as
    // a browser would, down to the client's local redirect. The client answers on this thread's event loop, which
    // keeps running meanwhile. True when curl got through.
    bool logIn(const QUrl &authorise);

    static constexpr const char *account = "sso-test-user";

private:
    QProcess m_process;
    QString m_issuer;
    QString m_error;
    ReservedPort m_replyPort;
    QTemporaryDir m_cookies;
};
