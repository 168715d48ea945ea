#include "TestCertificates.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace TestCertificatesInternal {
bool runOpenssl(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "openssl" << arguments << "failed:" << process.readAllStandardError();
        return false;
    }
    return true;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QString opensslDate(const QDateTime &dateTime)
{
    return dateTime.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")) + QLatin1Char('Z');
}

// "openssl ca" is the one form of the 3.0 command line that takes arbitrary validity dates, past ones included.
const QByteArray caConfig = "[ca]\ndefault_ca = test\n"
                            "[test]\ndatabase = index.txt\nnew_certs_dir = .\nserial = serial\ndefault_md = sha256\n"
                            "policy = anything\ncopy_extensions = copy\n"
                            "[anything]\ncommonName = supplied\norganizationName = optional\n"
                            "organizationalUnitName = optional\n"
                            "[extensions]\nsubjectAltName = IP:127.0.0.1, DNS:localhost\n";
} // namespace TestCertificatesInternal

TestCertificate createTestCertificate(const QString &subject, const QDateTime &notBefore, const QDateTime &notAfter)
{
    using namespace TestCertificatesInternal;
    QTemporaryDir folder;
    const QString path = folder.path();
    if (!writeFile(path + QStringLiteral("/ca.cnf"), caConfig) || !writeFile(path + QStringLiteral("/index.txt"), {})
        || !writeFile(path + QStringLiteral("/serial"), "01\n"))
        return TestCertificate();
    const bool made = runOpenssl(path,
                          { QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                              QStringLiteral("-nodes"), QStringLiteral("-keyout"), QStringLiteral("key.pem"),
                              QStringLiteral("-out"), QStringLiteral("request.csr"), QStringLiteral("-subj"), subject })
        && runOpenssl(path,
            { QStringLiteral("ca"), QStringLiteral("-batch"), QStringLiteral("-config"), QStringLiteral("ca.cnf"),
                QStringLiteral("-selfsign"), QStringLiteral("-preserveDN"), QStringLiteral("-notext"),
                QStringLiteral("-keyfile"), QStringLiteral("key.pem"), QStringLiteral("-in"),
                QStringLiteral("request.csr"), QStringLiteral("-out"), QStringLiteral("certificate.pem"),
                QStringLiteral("-extensions"), QStringLiteral("extensions"), QStringLiteral("-startdate"),
                opensslDate(notBefore), QStringLiteral("-enddate"), opensslDate(notAfter) });
    if (!made)
        return TestCertificate();
    TestCertificate result;
    result.certificate = QSslCertificate(readFile(path + QStringLiteral("/certificate.pem")), QSsl::Pem);
    result.key = QSslKey(readFile(path + QStringLiteral("/key.pem")), QSsl::Rsa, QSsl::Pem);
    return result;
}

TestCertificate createTestCertificate(const QString &subject)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return createTestCertificate(subject, now.addDays(-1), now.addDays(30));
}
