/*
 * Builds database files of older schema versions from SQL scripts, opens each one with
 * VraxDesktopDatabase, which migrates it, and then checks the result. A test calls buildFromScript
 * first and open() second, and after that reads the file through the fixture's query helpers. Most
 * checks cover a migration that runs to the end at version 12: column names and their order,
 * accounts, tools, history rows and renamed key columns. The last test covers a step that fails
 * half way and has to leave the file at the version before it.
 */
#include "LocalDatabaseFixture.h"
#include "desktop/storage/Account.h"

#include <QtTest>
#include <memory>

using namespace LocalDatabaseFixture;

namespace {
// One account as plain values, so that expected rows can be written as literals. The enumerations
// are held as int, which shows the stored numbers themselves in the test table.
struct StoredAccount
{
    QString name;
    QString username;
    int type;
    int editionType;
    QString tokenId;
    QString passhash;
};

QList<StoredAccount> loadAccounts()
{
    QList<StoredAccount> result;
    for (Account *account : VraxDesktopDatabase().accounts()) {
        // The loop owns the accounts it is handed: each one is deleted at the end of its round,
        // after its values were copied into the result.
        std::unique_ptr<Account> owned(account);
        result.append({ account->name(), account->username(), int(account->type()), int(account->editionType()),
            account->apiKey().id, account->passhash() });
    }
    return result;
}

// The order counts, as the lists are compared element by element: a migrated table must have its
// columns in this sequence, with the three apitoken columns at the end.
const QStringList currentAccountColumns = { "_id", "version", "name", "server", "username", "passhash", "read_only",
    "read_only_allow_acknowledge", "userid", "guid", "is_admin", "is_valid", "timezone", "type", "editiontype",
    "apitokenid", "apitokenvalue", "apitokentype" };

// Keeps the part of each entry before its first space, so an entry such as "type INTEGER" becomes
// "type". Declared types and defaults therefore play no part in the comparisons.
QStringList columnNames(const QString &table)
{
    QStringList names;
    for (const QString &column : columns(table))
        names.append(column.section(QLatin1Char(' '), 0, 0));
    return names;
}
} // namespace

class TestMigrations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestKey(); }

    void oldFilesReachTheCurrentVersion_data()
    {
        // The initializers in the rows below follow the fields of StoredAccount: dave, for
        // example, is type 5, edition 4, with the token id "key-id-9" and an empty passhash.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<StoredAccount>>("expected");
        QTest::addColumn<int>("toolRows");
        // Types 1 to 4 became 5; rows from before the edition column hold 2.
        QTest::newRow("v0") << "accounts-v0.sql"
                            << QList<StoredAccount> { { "Old office", "alice", 0, 2, "", "1111" },
                                   { "", "bob", 0, 2, "", "2222" } }
                            << 0;
        QTest::newRow("v2") << "accounts-v2.sql" << QList<StoredAccount> { { "Hosted", "carol", 5, 2, "", "3333" } }
                            << 1;
        // Two kinds of account in one file: the edition 4 of the first must survive beside the 2
        // of the second, so a migration that sets one edition for all rows fails here.
        QTest::newRow("v9") << "accounts-v9.sql"
                            << QList<StoredAccount> { { "Auth0 old type", "dave", 5, 4, "key-id-9", "" },
                                   { "Classic", "erin", 0, 2, "", "4444" } }
                            << 0;
        QTest::newRow("v11") << "accounts-v11.sql"
                             << QList<StoredAccount> { { "Keyed", "frank", 0, 2, "key-id-11", "5555" } } << 0;
    }

    void oldFilesReachTheCurrentVersion()
    {
        QFETCH(QString, script);
        QFETCH(QList<StoredAccount>, expected);
        QFETCH(int, toolRows);
        QVERIFY(buildFromScript(script));
        // This open does the migration; the checks after it look at what it left in the file.
        QVERIFY(VraxDesktopDatabase().open());

        QCOMPARE(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 12);
        QCOMPARE(columnNames(QStringLiteral("accounts")), currentAccountColumns);
        QCOMPARE(columnNames(QStringLiteral("customTools")),
            (QStringList { "_id", "name", "command", "parameters", "interpreter", "runInBackground",
                "deviceToolVersion", "shortcut" }));
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM customTools")).toInt(), toolRows);
        QCOMPARE(columnNames(QStringLiteral("polyvaneSearchHistory")),
            (QStringList { "_id", "term", "filter", "last_query", "query_count" }));

        const QList<StoredAccount> accounts = loadAccounts();
        // Sizes come first: a mismatch ends the test here, before at(i) could reach past the end
        // of the shorter list. The loop then relies on accounts() giving the rows in the order of
        // the table above.
        QCOMPARE(accounts.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(accounts.at(i).name, expected.at(i).name);
            QCOMPARE(accounts.at(i).username, expected.at(i).username);
            QCOMPARE(accounts.at(i).type, expected.at(i).type);
            QCOMPARE(accounts.at(i).editionType, expected.at(i).editionType);
            QCOMPARE(accounts.at(i).tokenId, expected.at(i).tokenId);
            // Migration never drops what the file held.
            QCOMPARE(accounts.at(i).passhash, expected.at(i).passhash);
        }
        // A second open finds nothing to do.
        QVERIFY(VraxDesktopDatabase().open());
    }

    // The one tool of the version 2 file gets 1 for both number columns and no shortcut. A column
    // added without a default would hold NULL, which toInt() turns into 0, so the two comparisons
    // with 1 notice it.
    void earlyToolsGetTheLaterColumns()
    {
        QVERIFY(buildFromScript(QStringLiteral("accounts-v2.sql")));
        QVERIFY(VraxDesktopDatabase().open());
        const QList<QVariantList> tool
            = rows(QStringLiteral("SELECT runInBackground, deviceToolVersion, shortcut FROM customTools"));
        QCOMPARE(tool.size(), 1);
        QCOMPARE(tool.first().at(0).toInt(), 1);
        QCOMPARE(tool.first().at(1).toInt(), 1);
        QVERIFY(tool.first().at(2).isNull());
    }

    void polyvaneHistoryIsCreatedWithFreeRows()
    {
        QVERIFY(buildFromScript(QStringLiteral("accounts-v9.sql")));
        QVERIFY(VraxDesktopDatabase().open());
        // A history without entries is not an empty table: it has 49 rows whose term is NULL,
        // which is why the NULL terms are counted.
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM polyvaneSearchHistory WHERE term IS NULL")).toInt(), 49);
    }

    // The id and the value must arrive under the new column names; the type has no counterpart in
    // a version 11 file and stays NULL.
    void keyColumnsAreRenamedWithTheirValues()
    {
        QVERIFY(buildFromScript(QStringLiteral("accounts-v11.sql")));
        QVERIFY(VraxDesktopDatabase().open());
        const QList<QVariantList> key
            = rows(QStringLiteral("SELECT apitokenid, apitokenvalue, apitokentype FROM accounts"));
        QCOMPARE(key.first().at(0).toString(), QStringLiteral("key-id-11"));
        QCOMPARE(key.first().at(1).toString(), QStringLiteral("key-value-11"));
        QVERIFY(key.first().at(2).isNull());
    }

    // Step 11 succeeds, step 12 fails: the file keeps version 11 with step 12 undone, and the open reports it.
    void failedStepIsRolledBack()
    {
        QVERIFY(buildFromScript(QStringLiteral("accounts-v10-broken.sql")));
        QVERIFY(!VraxDesktopDatabase().open());
        // 11 and not 10: the step that succeeded stays, so each step is kept or undone by itself.
        QCOMPARE(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 11);
        const QStringList accountColumns = columnNames(QStringLiteral("accounts"));
        // The old column name is still there and the new column is not, so neither half of step 12
        // is left behind. The key's value is then read under its old name.
        QVERIFY(accountColumns.contains(QLatin1String("apiv2keyid")));
        QVERIFY(!accountColumns.contains(QLatin1String("apitokentype")));
        QCOMPARE(
            scalar(QStringLiteral("SELECT apiv2keyvalue FROM accounts")).toString(), QStringLiteral("key-value-11"));
        // Opening again retries the failed step only, and fails the same way.
        QVERIFY(!VraxDesktopDatabase().open());
        QCOMPARE(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 11);
    }
};

VRAX_TEST_MAIN(TestMigrations)
#include "tst_migrations.moc"
