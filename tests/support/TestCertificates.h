#pragma once

#include <QDateTime>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <optional>

// A self-signed certificate with its private key, made by the openssl program for tests of TLS peers and trust.
struct TestCertificate
{
    // Set only when the certificate was written to a folder of the test.
    QString certificatePath;
    QString keyPath;
    QSslCertificate certificate;
    QSslKey key;

    bool isValid() const { return !certificate.isNull() && !key.isNull(); }
};

// subject in openssl's form, e.g. "/CN=127.0.0.1/O=Vrax Test/OU=A/OU=B"; valid from notBefore to notAfter (UTC),
// for the subjectAltName list altNames. With a folder, the PEM files are kept there as <name>.crt and <name>.key.
// An invalid result (with a warning) when openssl fails.
TestCertificate createTestCertificate(const QString &subject, const QDateTime &notBefore, const QDateTime &notAfter,
    const QString &altNames = QStringLiteral("IP:127.0.0.1, DNS:localhost"), const QString &folder = QString(),
    const QString &name = QStringLiteral("certificate"));

// Valid from yesterday for thirty days, issued for 127.0.0.1 and localhost.
TestCertificate createTestCertificate(const QString &subject = QStringLiteral("/CN=127.0.0.1/O=Vrax Test"));

namespace TestCertificates {
// A certificate for `host`, kept in `folder`; with the default it is valid for 127.0.0.1 (and still self-signed,
// so a client has to trust it). Another host name gives a certificate that does not match the loopback address.
// Empty when openssl fails.
std::optional<TestCertificate> generate(const QString &folder, const QString &host = QStringLiteral("127.0.0.1"));
} // namespace TestCertificates
