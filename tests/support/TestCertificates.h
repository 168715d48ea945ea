#pragma once

#include <QDateTime>
#include <QSslCertificate>
#include <QSslKey>

// A self-signed certificate with its private key, made by the openssl program for tests of TLS peers and trust.
struct TestCertificate
{
    QSslCertificate certificate;
    QSslKey key;

    bool isValid() const { return !certificate.isNull() && !key.isNull(); }
};

// subject in openssl's form, e.g. "/CN=127.0.0.1/O=Vrax Test/OU=A/OU=B"; valid from notBefore to notAfter (UTC).
// An invalid result (with a warning) when openssl fails.
TestCertificate createTestCertificate(const QString &subject, const QDateTime &notBefore, const QDateTime &notAfter);

// Valid from yesterday for thirty days, issued for 127.0.0.1 and localhost.
TestCertificate createTestCertificate(const QString &subject = QStringLiteral("/CN=127.0.0.1/O=Vrax Test"));
