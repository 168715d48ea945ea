/*
 * Checks that the client's local database file is encrypted and that the account registry is
 * filled from it. The tests work on the file at databasePath(), which init() removes before each
 * of them, so each builds its own starting state: a plain SQLite file, a new encrypted one, a
 * directory in the file's place, or saved accounts. Digests of the whole file show whether a call
 * wrote to it. The registry test uses both sides: it stores rows first, then has the shared
 * registry load them while a spy records the change signal.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/LocalDatabaseKeying.h"
#include "desktop/storage/Account.h"
#include "tests/desktop/storage/LocalDatabaseFixture.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Gives the SHA-256 of the whole file, or an empty array when it cannot be opened, which equals no
// real digest.
QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void writePlainDatabase(const QString &path)
{
    {
        // The handle and the query live in an inner scope because removeDatabase() must find the
        // connection no longer in use; with either still alive, Qt warns and their queries stop
        // working.
        QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        plain.setDatabaseName(path);
        QVERIFY(plain.open());
        QSqlQuery query(plain);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE notes (text TEXT)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO notes VALUES ('kept')")));
        plain.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
}

// Writes the account straight to the database and returns the id of its row; the registry learns
// nothing of it until loadAccounts() runs.
int saveAccount(const QString &name, const QString &user)
{
    Account account;
    account.setName(name);
    account.setServer(QStringLiteral("https://") + name);
    account.setUsername(user);
    return VraxDesktopDatabase().saveAccount(&account);
}
} // namespace

class TestAccountLoading : public QObject
{
    Q_OBJECT

    QString databasePath() const { return VraxDesktopDatabase().databasePath(); }

private slots:
    void initTestCase()
    {
        LocalDatabaseFixture::useTestKey();
        // A skip in initTestCase() skips all tests of the class, so without the driver none of
        // them fails.
        if (!VraxDesktopDatabase().cipherDriverAvailable())
            QSKIP("the encrypting driver plug-in is not built");
    }

    void init() { LocalDatabaseFixture::removeDatabaseFile(); }

    void aPlainFileIsEncryptedOnce()
    {
        writePlainDatabase(databasePath());
        QVERIFY(isPlainDatabaseFile(databasePath()));

        VraxDesktopDatabase database;
        QVERIFY(encryptPlainDatabase(database));
        QVERIFY(!isPlainDatabaseFile(databasePath()));
        QCOMPARE(
            LocalDatabaseFixture::scalar(QStringLiteral("SELECT text FROM notes")).toString(), QStringLiteral("kept"));

        // An encrypted file is not keyed again: not a byte changes.
        const QByteArray digest = fileDigest(databasePath());
        QVERIFY(!encryptPlainDatabase(database));
        QCOMPARE(fileDigest(databasePath()), digest);
    }

    void aNewDatabaseIsEncryptedFromTheStart()
    {
        VraxDesktopDatabase database;
        QVERIFY(database.open());
        QVERIFY(!isPlainDatabaseFile(databasePath()));
        const QByteArray digest = fileDigest(databasePath());
        QVERIFY(!encryptPlainDatabase(database));
        QVERIFY(database.open());
        QCOMPARE(fileDigest(databasePath()), digest);
    }

    void missingFileIsNotPlain() { QVERIFY(!isPlainDatabaseFile(databasePath())); }

    // Every statement on a file that cannot be opened fails; none may crash the caller.
    void aDatabaseThatCannotBeOpenedFailsWithoutCrashing()
    {
        // SQLite cannot open a directory as a database, so the calls below meet a failing open.
        QVERIFY(QDir().mkpath(databasePath()));
        Account account;
        account.setUsername(QStringLiteral("ann"));
        // A failed save returns 0, which keeps it apart from the id of a stored row.
        QCOMPARE(VraxDesktopDatabase().saveAccount(&account), 0);
        QVERIFY(VraxDesktopDatabase().accounts().isEmpty());
        QVERIFY(QDir(databasePath()).removeRecursively());
    }

    // Loading again updates the registered objects in place, so connections made to them stay valid.
    void loadAccountsAddsThenUpdatesInPlace()
    {
        QVERIFY(VraxDesktopDatabase().open());
        const int first = saveAccount(QStringLiteral("alpha.example"), QStringLiteral("ann"));
        const int second = saveAccount(QStringLiteral("beta.example"), QStringLiteral("bob"));
        CentralInformationManager *registry = CentralInformationManager::instance();
        QSignalSpy changes(registry, &CentralInformationManager::accountsChanged);

        registry->loadAccounts();
        QCOMPARE(registry->sqlIds(), QList<int>({ first, second }));
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0), QVariantList({ QVariant::fromValue(CentralInformationManager::Added), first }));
        Account *registered = registry->account(first);
        QCOMPARE(registered->username(), QStringLiteral("ann"));

        // The row changes behind the registry's back: the registered object still says "ann" until
        // the next load.
        QVERIFY(LocalDatabaseFixture::exec(
            QStringLiteral("UPDATE accounts SET username = 'anna' WHERE _id = %1").arg(first)));
        changes.clear();
        registry->loadAccounts();
        // Compares pointers, since the object itself has to be the same one.
        QCOMPARE(registry->account(first), registered);
        QCOMPARE(registered->username(), QStringLiteral("anna"));
        // Two again although one row changed: the account on beta.example is announced as well.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(
            changes.at(0).at(0).value<CentralInformationManager::UpdateType>(), CentralInformationManager::Updated);
    }
};

VRAX_TEST_MAIN(TestAccountLoading)
#include "tst_accountloading.moc"
