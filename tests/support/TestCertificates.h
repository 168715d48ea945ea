#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <optional>

// A self-signed certificate with its key, made by the openssl program into a folder of the test.
struct TestCertificate
{
    QString certificatePath;
    QString keyPath;
    QSslCertificate certificate;
    QSslKey key;
};

namespace TestCertificates {
// A certificate for `host`; with the default it is valid for 127.0.0.1 (and still self-signed, so a client
// has to trust it). Another host name gives a certificate that does not match the loopback address. Empty when
// openssl fails.
std::optional<TestCertificate> generate(const QString &folder, const QString &host = QStringLiteral("127.0.0.1"));
} // namespace TestCertificates
