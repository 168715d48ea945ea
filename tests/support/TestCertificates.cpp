/*
 * Makes certificates by running the openssl program in a temporary folder and reading back the PEM
 * files it writes there. The longer createTestCertificate does the work: it prepares the files
 * "openssl ca" needs, has a key and a request made, and signs the request with that same key. The
 * short form and TestCertificates::generate choose the subject, dates and names for it. A failed
 * step gives an invalid certificate, which generate turns into an empty optional.
 */
#include "TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTemporaryDir>

namespace TestCertificatesInternal {
// The file names in the arguments are relative and resolve in folder, which is the process's
// working directory.
bool runOpenssl(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("openssl"), arguments);
    // waitForFinished is also false when the program could not be started or took over a minute;
    // the other checks catch a crash and an error exit.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << "openssl" << arguments << "failed:" << process.readAllStandardError();
        return false;
    }
    return true;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file gives empty data, from which Qt makes a null certificate or key, so
    // isValid() reports it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A short write counts as a failure; empty content passes, as 0 bytes are written and
    // expected.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QString opensslDate(const QDateTime &dateTime)
{
    // Converted to UTC first, because the Z claims it: 14:07:09 at UTC+1 ends in 130709Z.
    return dateTime.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")) + QLatin1Char('Z');
}

// "openssl ca" is the one form of the 3.0 command line that takes arbitrary validity dates, past ones included.
QByteArray caConfig(const QString &altNames)
{
    // The database and serial paths are relative to the working folder. The policy refuses a
    // subject without a common name and leaves organization and unit optional. The names in
    // [extensions] reach the certificate through the -extensions argument.
    return "[ca]\ndefault_ca = test\n"
           "[test]\ndatabase = index.txt\nnew_certs_dir = .\nserial = serial\ndefault_md = sha256\n"
           "policy = anything\ncopy_extensions = copy\n"
           "[anything]\ncommonName = supplied\norganizationName = optional\n"
           "organizationalUnitName = optional\n"
           "[extensions]\nsubjectAltName = "
        + altNames.toUtf8() + "\n";
}

bool keepCopy(const QString &from, const QString &to)
{
    // QFile::copy does not overwrite, so a copy from an earlier run has to go first; there may be
    // none, so the result of remove is not looked at.
    QFile::remove(to);
    return QFile::copy(from, to);
}
} // namespace TestCertificatesInternal

TestCertificate createTestCertificate(const QString &subject, const QDateTime &notBefore, const QDateTime &notAfter,
    const QString &altNames, const QString &folder, const QString &name)
{
    using namespace TestCertificatesInternal;
    // Deleted with everything in it on return, so only the copies made below outlast the call.
    QTemporaryDir work;
    const QString path = work.path();
    // "openssl ca" expects its database to exist, even if empty, and a serial number to begin
    // with. Each call has a fresh folder, so each certificate gets serial 01.
    if (!writeFile(path + QStringLiteral("/ca.cnf"), caConfig(altNames))
        || !writeFile(path + QStringLiteral("/index.txt"), {}) || !writeFile(path + QStringLiteral("/serial"), "01\n"))
        return TestCertificate();
    // The second command runs only if the first succeeded, as it reads key.pem and request.csr.
    // -nodes leaves the key unencrypted, so it loads without a passphrase, and -batch keeps
    // openssl from asking for confirmation.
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
    if (!folder.isEmpty() && result.isValid()) {
        QDir().mkpath(folder);
        const QString base = QDir(folder).filePath(name);
        result.certificatePath = base + QStringLiteral(".crt");
        result.keyPath = base + QStringLiteral(".key");
        // If either copy fails the whole result is dropped, so a valid result does not name a file
        // that could not be written.
        if (!keepCopy(path + QStringLiteral("/certificate.pem"), result.certificatePath)
            || !keepCopy(path + QStringLiteral("/key.pem"), result.keyPath))
            return TestCertificate();
    }
    return result;
}

TestCertificate createTestCertificate(const QString &subject)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The alternative names are the defaults, whatever common name the subject carries.
    return createTestCertificate(subject, now.addDays(-1), now.addDays(30));
}

std::optional<TestCertificate> TestCertificates::generate(const QString &folder, const QString &host)
{
    const QString altName = QHostAddress(host).isNull() ? QStringLiteral("DNS:") + host : QStringLiteral("IP:") + host;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Colons are replaced in the file name only, so "::1" is kept as __1.crt and __1.key.
    TestCertificate made = createTestCertificate(QStringLiteral("/CN=") + host, now.addDays(-1), now.addDays(2),
        altName, folder, QString(host).replace(QLatin1Char(':'), QLatin1Char('_')));
    if (!made.isValid())
        return std::nullopt;
    return made;
}
