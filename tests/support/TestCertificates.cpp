#include "TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>

std::optional<TestCertificate> TestCertificates::generate(const QString &folder, const QString &host)
{
    QDir().mkpath(folder);
    TestCertificate result;
    const QString base = QDir(folder).filePath(QString(host).replace(QLatin1Char(':'), QLatin1Char('_')));
    result.certificatePath = base + QStringLiteral(".crt");
    result.keyPath = base + QStringLiteral(".key");
    const QString altName = QHostAddress(host).isNull() ? QStringLiteral("DNS:") + host : QStringLiteral("IP:") + host;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                    QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-subj"), QStringLiteral("/CN=") + host, QStringLiteral("-addext"),
                    QStringLiteral("subjectAltName=") + altName, QStringLiteral("-keyout"), result.keyPath,
                    QStringLiteral("-out"), result.certificatePath });
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        return std::nullopt;
    QFile certificateFile(result.certificatePath);
    QFile keyFile(result.keyPath);
    if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    result.certificate = QSslCertificate(certificateFile.readAll(), QSsl::Pem);
    result.key = QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem);
    if (result.certificate.isNull() || result.key.isNull())
        return std::nullopt;
    return result;
}
