/*
 * Tests the import of an account from a parameter file: a JSON object with address, user,
 * passhash, the server's status reply and optionally a certificate. Each test writes such a file,
 * runs the import and then looks at three places: the accounts in the database, the trusted
 * certificates and the file itself. The file is gone after an import and also when it names no
 * usable or no new account; it stays only when the account could not be written. The last tests
 * cover the autostart entry, which is filled in only where it exists and is empty.
 */
#include "desktop/core/ConnectionParameterImport.h"
#include "desktop/platform/Autostart.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/TrustManager.h"
#include "shared/Paths.h"
#include "support/PrivateMounts.h"
#include "support/TestCertificates.h"
#include "support/TestFiles.h"
#include "tests/desktop/storage/LocalDatabaseFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
const QString serverUrl = QStringLiteral("https://vrax.example:8443");

// The values come in mixed JSON types on purpose of the checks below: IsAdminUser is a real
// boolean, while ReadOnlyUser is the text "true" and UserId the text "2041", which has to end up
// as the number 2041.
QByteArray statusReply()
{
    return QJsonDocument(QJsonObject { { QStringLiteral("Version"), QStringLiteral("25.4.110.1200") },
                             { QStringLiteral("IsAdminUser"), true },
                             { QStringLiteral("VraxHost"), QStringLiteral("{guid-of-vrax-example}") },
                             { QStringLiteral("UserId"), QStringLiteral("2041") },
                             { QStringLiteral("ReadOnlyUser"), QStringLiteral("true") },
                             { QStringLiteral("ReadOnlyAllowAcknowledge"), QStringLiteral("true") },
                             { QStringLiteral("UserTimeZone"), QStringLiteral("(UTC+02:00) Athens") } })
        .toJson(QJsonDocument::Compact);
}

// The status is inserted as a string that itself contains JSON, so the importer has to parse
// twice. Without a certificate the "pem" key is missing altogether, not empty.
QJsonObject parameters(const QString &url, const QString &user, const QString &pem = QString())
{
    QJsonObject object { { QStringLiteral("url"), url }, { QStringLiteral("username"), user },
        { QStringLiteral("passhash"), QStringLiteral("3141592653") },
        { QStringLiteral("globalStatus"), QString::fromUtf8(statusReply()) } };
    if (!pem.isEmpty())
        object.insert(QStringLiteral("pem"), pem);
    return object;
}

// accounts() hands out raw pointers that the caller has to delete. Shared pointers do that and,
// unlike unique ones, can be copied, which QList requires.
QList<std::shared_ptr<Account>> storedAccounts()
{
    QList<std::shared_ptr<Account>> result;
    for (Account *account : VraxDesktopDatabase().accounts())
        result.append(std::shared_ptr<Account>(account));
    return result;
}
} // namespace

class TestConnectionParameterImport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TrustManager> m_trust;

    QString parameterFile() const { return m_dir.filePath(QStringLiteral("ConnectionParameters.txt")); }

    // Replaces whatever the file held before. The QFile closes at the end of the function, so the
    // content is on disk before the import reads it.
    void writeParameterFile(const QByteArray &content)
    {
        QFile file(parameterFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private slots:
    void initTestCase() { LocalDatabaseFixture::useTestKey(); }

    // Each test starts with an empty, opened database and a trust manager of its own; the import
    // is given that manager instead of finding one itself.
    void init()
    {
        LocalDatabaseFixture::removeDatabaseFile();
        QVERIFY(VraxDesktopDatabase().open());
        m_trust = std::make_unique<TrustManager>(m_dir.filePath(QStringLiteral("trust")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("trust")));
    }

    void parameterFileLiesInTheDataFolder()
    {
        // The path may come with the platform's own separators, so it is brought to forward
        // slashes before the comparison.
        QCOMPARE(QDir::fromNativeSeparators(connectionParametersPath()),
            QDir(dataFolderPath()).filePath(QStringLiteral("ConnectionParameters.txt")));
    }

    void importsTheAccountWithItsStatusAndCertificate()
    {
        const TestCertificate certificate = createTestCertificate(QStringLiteral("/CN=vrax.example"));
        QVERIFY(certificate.isValid());
        writeParameterFile(QJsonDocument(
            parameters(serverUrl, QStringLiteral("jane"), QString::fromLatin1(certificate.certificate.toPem())))
                               .toJson());

        QVERIFY(importConnectionParameterFile(parameterFile(), m_trust.get()).created);

        QVERIFY(!QFile::exists(parameterFile()));
        const auto stored = storedAccounts();
        QCOMPARE(stored.size(), 1);
        const Account &account = *stored.first();
        QVERIFY(account.sqlId() > 0);
        QCOMPARE(account.server(), serverUrl);
        QCOMPARE(account.name(), QStringLiteral("vrax.example"));
        QCOMPARE(account.username(), QStringLiteral("jane"));
        QCOMPARE(account.passhash(), QStringLiteral("3141592653"));
        QCOMPARE(account.serverGuid(), QStringLiteral("{guid-of-vrax-example}"));
        QCOMPARE(account.version(), QStringLiteral("25.4.110.1200"));
        QCOMPARE(account.userId(), 2041);
        QVERIFY(account.isAdmin());
        QVERIFY(account.readOnly());
        QVERIFY(account.readOnlyAcknowledge());
        // Reads the column itself, so the check does not depend on how the account object presents
        // its validity.
        QCOMPARE(LocalDatabaseFixture::scalar(QStringLiteral("SELECT is_valid FROM accounts")).toInt(), 1);
        QCOMPARE(account.type(), Account::AccountType::Traditional);
        // The date lies in January because Athens keeps summer time: in winter the offset is the
        // two hours of the zone's text, 7200 seconds, while in July it would be three.
        QCOMPARE(account.timeZone().offsetFromUtc(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC)), 2 * 3600);
        // The certificate is filed under the host alone, without the port.
        QVERIFY(m_trust->matches(QStringLiteral("vrax.example"), certificate.certificate));
    }

    void withoutCertificateOnlyTheAccountIsCreated()
    {
        writeParameterFile(QJsonDocument(parameters(serverUrl, QStringLiteral("jane"))).toJson());
        QVERIFY(importConnectionParameterFile(parameterFile(), m_trust.get()).created);
        QCOMPARE(storedAccounts().size(), 1);
        QVERIFY(m_trust->certificates().isEmpty());
        QVERIFY(!QFile::exists(parameterFile()));
    }

    // Same user, and the file's address contains the stored one: the account is there already.
    void aStoredAccountIsNotImportedAgain_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("accounts");
        QTest::newRow("same address and user") << serverUrl << "jane" << 1;
        QTest::newRow("address with a path") << serverUrl + "/index.htm"
                                             << "jane" << 1;
        QTest::newRow("other user") << serverUrl << "john" << 2;
        // User names are compared with case, so "Jane" is somebody else than "jane".
        QTest::newRow("user in other case") << serverUrl << "Jane" << 2;
        QTest::newRow("other port") << "https://vrax.example:9443"
                                    << "jane" << 2;
    }

    void aStoredAccountIsNotImportedAgain()
    {
        QFETCH(QString, url);
        QFETCH(QString, user);
        QFETCH(int, accounts);
        Account stored;
        stored.setServer(serverUrl);
        stored.setUsername(QStringLiteral("jane"));
        QVERIFY(VraxDesktopDatabase().saveAccount(&stored) > 0);
        const TestCertificate certificate = createTestCertificate(QStringLiteral("/CN=vrax.example"));
        writeParameterFile(
            QJsonDocument(parameters(url, user, QString::fromLatin1(certificate.certificate.toPem()))).toJson());

        // The expected number doubles as the expected result: with one account already stored, a
        // total of 2 means that the import created one.
        QCOMPARE(importConnectionParameterFile(parameterFile(), m_trust.get()).created, accounts == 2);

        QCOMPARE(storedAccounts().size(), accounts);
        // The file goes in either case, also when its account was there already.
        QVERIFY(!QFile::exists(parameterFile()));
    }

    // Nothing in such a file names an account: an account with empty address and user would be worse than none, and
    // so would one on an address the client cannot reach.
    void aFileNamingNoAccountIsRemovedWithoutOne_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The rows fail at different stages: the first four are not a JSON object at all, the next
        // four lack a usable address or user, and the last two have an address that is text but no
        // http or https address of a server.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut") << QByteArray("{\"url\": \"vrax.example\", \"username\": \"ja");
        QTest::newRow("array") << QByteArray("[\"vrax.example\", \"jane\"]");
        QTest::newRow("text") << QByteArray("url=vrax.example\nusername=jane\n");
        QTest::newRow("no address") << QByteArray("{\"username\": \"jane\", \"passhash\": \"1\"}");
        QTest::newRow("address of another type") << QByteArray("{\"url\": 5, \"username\": \"jane\"}");
        QTest::newRow("no user") << QByteArray("{\"url\": \"https://vrax.example:8443\"}");
        QTest::newRow("user of another type") << QByteArray("{\"url\": \"https://vrax.example\", \"username\": []}");
        QTest::newRow("address without a server")
            << QByteArray("{\"url\": \"not an address\", \"username\": \"jane\"}");
        QTest::newRow("address of another scheme")
            << QByteArray("{\"url\": \"ftp://vrax.example\", \"username\": \"jane\"}");
    }

    void aFileNamingNoAccountIsRemovedWithoutOne()
    {
        QFETCH(QByteArray, content);
        writeParameterFile(content);
        QVERIFY(!importConnectionParameterFile(parameterFile(), m_trust.get()).created);
        QVERIFY(storedAccounts().isEmpty());
        QVERIFY(!QFile::exists(parameterFile()));
    }

    // A full data folder: the account cannot be written, so the file stays, and a later start with room imports it.
    void anAccountThatCannotBeWrittenKeepsItsFile()
    {
        // A small disk of 1 MiB is mounted over the database folder and hides the database that
        // init() made. The parameter file lies in the temporary folder, so it can still be written
        // when that disk is full.
        const QString folder = QFileInfo(VraxDesktopDatabase().databasePath()).absolutePath();
        const QString mounted = PrivateMounts::mountSmallDisk(folder, 1024 * 1024);
        // The helper returns an error text, so an empty string means success.
        QVERIFY2(mounted.isEmpty(), qPrintable(mounted));
        // Takes the disk away even when a check below ends the test early; a mount left behind
        // would cover the folder for the tests that follow.
        const auto unmount = qScopeGuard([&] { PrivateMounts::unmount(folder); });
        // Creates the database on the new disk while there is still room, so that it is the
        // writing of the account that fails later.
        QVERIFY(VraxDesktopDatabase().open());
        QVERIFY(PrivateMounts::fill(folder));
        const QByteArray content = QJsonDocument(parameters(serverUrl, QStringLiteral("jane"))).toJson();
        writeParameterFile(content);

        const ConnectionParameterImportResult full = importConnectionParameterFile(parameterFile(), m_trust.get());

        // created is also false for a file that names no account, and such a file is removed. Here
        // failed has to be set too, and the file must be unchanged to the byte.
        QVERIFY(full.failed);
        QVERIFY(!full.created);
        QCOMPARE(TestFiles::read(parameterFile()), content);

        // With the disk gone, the database from init() is visible again and has room, so the same
        // file can now be imported.
        const QString unmounted = PrivateMounts::unmount(folder);
        QVERIFY2(unmounted.isEmpty(), qPrintable(unmounted));
        const ConnectionParameterImportResult later = importConnectionParameterFile(parameterFile(), m_trust.get());
        QVERIFY(later.created);
        QVERIFY(!later.failed);
        QVERIFY(!QFile::exists(parameterFile()));
        QCOMPARE(storedAccounts().size(), 1);
    }

    void noFileChangesNothing()
    {
        QVERIFY(!importConnectionParameterFile(parameterFile(), m_trust.get()).created);
        QVERIFY(storedAccounts().isEmpty());
    }

    void autostartEntryIsFilledOnlyWhenEmpty_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");
        // A missing entry stays missing, an empty one gets the client's background command, and
        // one with another command keeps it.
        QTest::newRow("missing") << false << QString() << QString();
        QTest::newRow("empty") << true << QString() << Autostart::backgroundCommand();
        QTest::newRow("other program") << true << QStringLiteral("/opt/other/vraxdesktop -b")
                                       << QStringLiteral("/opt/other/vraxdesktop -b");
    }

    void autostartEntryIsFilledOnlyWhenEmpty()
    {
        QFETCH(bool, present);
        QFETCH(QString, command);
        QFETCH(QString, expected);
        Autostart autostart(m_dir.filePath(QStringLiteral("autostart/Vrax_Desktop.desktop")));
        // In the first row there is no entry yet, so remove() has to count a missing one as
        // success.
        QVERIFY(autostart.remove());
        // An entry set to an empty command exists all the same, which is what tells the second row
        // from the first.
        if (present)
            QVERIFY(autostart.setCommand(command));

        fillAutostartEntry(autostart);

        QCOMPARE(autostart.exists(), present);
        QCOMPARE(autostart.command(), expected);
    }

    void backgroundCommandStartsThisProgramHidden()
    {
        const QString command = Autostart::backgroundCommand();
        // The program's path is in quotes, so a folder name with spaces does not split the
        // command; the "-b" switch follows after the closing quote.
        QVERIFY(command.endsWith(QStringLiteral("\" -b")));
        QVERIFY(command.startsWith(QLatin1Char('"') + QCoreApplication::applicationFilePath()));
        QVERIFY(Autostart::defaultEntryPath().endsWith(QStringLiteral("/autostart/Vrax_Desktop.desktop")));
    }
};

VRAX_TEST_MAIN(TestConnectionParameterImport)
#include "tst_connectionparameterimport.moc"
