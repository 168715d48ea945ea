#include "LocalDatabaseFixture.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/CipherRawKeys.h"
#include "desktop/storage/VraxCryptKeyResolver.h"

#include <QtTest>
#include <memory>

using namespace LocalDatabaseFixture;

namespace {
// A file made by the cipher itself from the password, with one table in it.
bool makeWithPassword(const QString &path, const QString &password)
{
    QFile::remove(path);
    bool made = false;
    {
        QSqlDatabase connection
            = QSqlDatabase::addDatabase(QStringLiteral("SQLITE3MULTIPLECIPHERS"), QStringLiteral("rawkeys-make"));
        connection.setDatabaseName(path);
        connection.setPassword(password);
        connection.setConnectOptions(QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher;QSQLITE_CREATE_KEY"));
        made = connection.open() && QSqlQuery(connection).exec(QStringLiteral("CREATE TABLE made (id INTEGER)"));
        connection.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rawkeys-make"));
    return made;
}

// A connection of the encrypting driver to the file, keyed with the given text as it is, that reads the table.
bool fileOpensWith(const QString &path, const QString &key, const QString &table = QStringLiteral("made"))
{
    bool opened = false;
    {
        QSqlDatabase connection
            = QSqlDatabase::addDatabase(QStringLiteral("SQLITE3MULTIPLECIPHERS"), QStringLiteral("rawkeys"));
        connection.setDatabaseName(path);
        connection.setPassword(key);
        connection.setConnectOptions(QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher;"));
        opened = connection.open();
        QSqlQuery query(connection);
        opened = opened && query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(table)) && query.next();
        connection.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rawkeys"));
    return opened;
}

bool opensWith(const QString &key)
{
    return fileOpensWith(VraxDesktopDatabase().databasePath(), key, QStringLiteral("accounts"));
}

QString fixturePath()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("rawkeys-made.db"));
}

int saveNamedAccount(const QString &name)
{
    Account account;
    account.setName(name);
    account.setServer(QStringLiteral("https://vrax.example"));
    return VraxDesktopDatabase().saveAccount(&account);
}
} // namespace

class TestCipherRawKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTestKey();
        if (!VraxDesktopDatabase().cipherDriverAvailable())
            QSKIP("the encrypting driver is not beside the test program");
    }

    void init()
    {
        removeDatabaseFile();
        QVERIFY(VraxDesktopDatabase().open());
    }

    // Every operation of the local database opens a connection of its own: from the file's creation on, the key is
    // derived once, for the salt the new file is made with.
    void connectionsDeriveTheKeyOnce()
    {
        removeDatabaseFile();
        const int before = CipherRawKeys::derivations();
        QVERIFY(VraxDesktopDatabase().open());
        for (int i = 0; i < 5; ++i)
            QVERIFY(saveNamedAccount(QStringLiteral("Account %1").arg(i)) > 0);
        QCOMPARE(VraxDesktopDatabase().accountCount(), 5);
        QCOMPARE(CipherRawKeys::derivations() - before, 1);
        // The connections hand the cipher the derived key, so it does not derive one of its own either.
        QVERIFY(VraxDesktopDatabase().createConnection()->database().password().startsWith(QLatin1String("x'")));
    }

    // The raw key is the one the cipher derives from the password: what one writes, the other reads.
    void rawKeyAndPasswordOpenTheSameFile()
    {
        QVERIFY(saveNamedAccount(QStringLiteral("Written through the raw key")) > 0);
        const QString password = VraxDesktopDatabase().key();
        const QString raw = CipherRawKeys::connectionKey(VraxDesktopDatabase().databasePath(), password);
        QVERIFY(raw.startsWith(QLatin1String("x'")));
        QVERIFY(raw != password);
        QVERIFY(opensWith(password));
        QVERIFY(opensWith(raw));
        QVERIFY(!opensWith(CipherRawKeys::connectionKey(VraxDesktopDatabase().databasePath(), password + 'x')));
    }

    // A file made anew has a new salt, so its key is derived again rather than taken from the old file's.
    void newFileDerivesAgain()
    {
        QVERIFY(saveNamedAccount(QStringLiteral("Old file")) > 0);
        const QString path = VraxDesktopDatabase().databasePath();
        const QString oldKey = CipherRawKeys::connectionKey(path, VraxDesktopDatabase().key());
        removeDatabaseFile();
        const int before = CipherRawKeys::derivations();
        QVERIFY(VraxDesktopDatabase().open());
        QVERIFY(saveNamedAccount(QStringLiteral("New file")) > 0);
        QCOMPARE(CipherRawKeys::derivations() - before, 1);
        QVERIFY(CipherRawKeys::connectionKey(path, VraxDesktopDatabase().key()) != oldKey);
        QCOMPARE(VraxDesktopDatabase().accountCount(), 1);
    }

    // A file made with the raw key and its salt is the file the password makes: the password opens it, and its
    // salt is the one the key was given with.
    void newFileIsMadeWithItsSalt()
    {
        removeDatabaseFile();
        const QString path = VraxDesktopDatabase().databasePath();
        const QString password = VraxDesktopDatabase().key();
        const QString key = CipherRawKeys::connectionKey(path, password);
        QCOMPARE(key.size(), 3 + 64 + 32);
        QVERIFY(VraxDesktopDatabase().open());
        QVERIFY(saveNamedAccount(QStringLiteral("Made with the raw key")) > 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(file.read(16).toHex()), key.mid(2 + 64, 32));
        QVERIFY(opensWith(password));
    }

    // The key derived here must be the cipher's own for every password: the short and the long HMAC key, the
    // exact block length and text beyond ASCII.
    void rawKeyOpensWhatThePasswordMade_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("one character") << QStringLiteral("k");
        QTest::newRow("a stored key") << VraxCryptKeyResolver::generatePassword(32);
        QTest::newRow("one block") << QString(128, QLatin1Char('b'));
        QTest::newRow("longer than a block") << QString(300, QLatin1Char('l'));
        QTest::newRow("beyond ASCII") << QStringLiteral(u"Schl\u00fcssel \u20ac \u4e2d\u6587");
    }

    void rawKeyOpensWhatThePasswordMade()
    {
        QFETCH(QString, password);
        QVERIFY(makeWithPassword(fixturePath(), password));
        const QString raw = CipherRawKeys::connectionKey(fixturePath(), password);
        QVERIFY(raw.startsWith(QLatin1String("x'")));
        QVERIFY(fileOpensWith(fixturePath(), raw));
        QFile::remove(fixturePath());
    }

    // The start derives the key on a worker while it goes on; the first connection takes that key, derives none of
    // its own, and a second preparation of the same key derives nothing either.
    void aPreparedKeyIsTheOneTheConnectionsTake()
    {
        QVERIFY(makeWithPassword(fixturePath(), QStringLiteral("prepared")));
        const int before = CipherRawKeys::derivations();
        CipherRawKeys::prepare(fixturePath(), QStringLiteral("prepared"));
        CipherRawKeys::prepare(fixturePath(), QStringLiteral("prepared"));
        QVERIFY(fileOpensWith(fixturePath(), CipherRawKeys::connectionKey(fixturePath(), QStringLiteral("prepared"))));
        QVERIFY(fileOpensWith(fixturePath(), CipherRawKeys::connectionKey(fixturePath(), QStringLiteral("prepared"))));
        QCOMPARE(CipherRawKeys::derivations() - before, 1);
        QFile::remove(fixturePath());
    }

    // The first start prepares the key of the database it is about to make: the file is made with that key's
    // salt, the password opens it, and nothing derives again.
    void aFileMadeAfterItsKeyWasPreparedTakesThatKey()
    {
        removeDatabaseFile();
        const QString path = VraxDesktopDatabase().databasePath();
        const QString password = VraxDesktopDatabase().key();
        const int before = CipherRawKeys::derivations();
        VraxDesktopDatabase().prepareConnectionKey();
        VraxDesktopDatabase().prepareConnectionKey();
        QVERIFY(VraxDesktopDatabase().open());
        QVERIFY(saveNamedAccount(QStringLiteral("Made with the prepared key")) > 0);
        QCOMPARE(CipherRawKeys::derivations() - before, 1);
        QVERIFY(opensWith(password));
        QCOMPARE(VraxDesktopDatabase().accountCount(), 1);
        QVERIFY(QFileInfo::exists(path));
    }

    // A key prepared for another password or for the file before it was made anew is never handed out.
    void aPreparedKeyThatNoLongerFitsIsDerivedAgain_data()
    {
        QTest::addColumn<QString>("preparedPassword");
        QTest::addColumn<bool>("fileMadeAnew");
        QTest::newRow("another password") << QStringLiteral("not this one") << false;
        QTest::newRow("file made anew") << QStringLiteral("current") << true;
    }

    void aPreparedKeyThatNoLongerFitsIsDerivedAgain()
    {
        QFETCH(QString, preparedPassword);
        QFETCH(bool, fileMadeAnew);
        QVERIFY(makeWithPassword(fixturePath(), QStringLiteral("current")));
        CipherRawKeys::prepare(fixturePath(), preparedPassword);
        if (fileMadeAnew)
            QVERIFY(makeWithPassword(fixturePath(), QStringLiteral("current")));
        const int before = CipherRawKeys::derivations();
        QVERIFY(fileOpensWith(fixturePath(), CipherRawKeys::connectionKey(fixturePath(), QStringLiteral("current"))));
        QCOMPARE(CipherRawKeys::derivations() - before, 1);
        QFile::remove(fixturePath());
    }

    void passwordWhileTheFileHasNoSalt_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("too short") << QByteArray("0123456789") << true;
        QTest::newRow("plain SQLite") << QByteArray("SQLite format 3\0 and the rest", 29) << true;
    }

    void passwordWhileTheFileHasNoSalt()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("rawkeys-fixture.db"));
        QFile::remove(path);
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QCOMPARE(CipherRawKeys::connectionKey(path, QStringLiteral("secret")), QStringLiteral("secret"));
        QCOMPARE(CipherRawKeys::connectionKey(VraxDesktopDatabase().databasePath(), QString()), QString());
        QFile::remove(path);
    }
};

VRAX_TEST_MAIN(TestCipherRawKeys)
#include "tst_cipherrawkeys.moc"
