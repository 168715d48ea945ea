/*
 * Checks the desktop database through two doors: VraxDesktopDatabase does the work under test,
 * while the fixture's SQL helpers look at the same file directly or damage it first. Before each
 * test function and each data row the file is deleted and created anew, so a test may drop tables
 * or change the header without touching the next. Accounts travel from a filled object through
 * saveAccount() into a row and back through accounts(), with the row id deciding between insert
 * and update. The last tests cover files that open() must turn down.
 */
#include "LocalDatabaseFixture.h"
#include "desktop/storage/Account.h"

#include <QtTest>
#include <memory>

using namespace LocalDatabaseFixture;

namespace {
// Lives outside the class because a Qt message handler is a plain function and can't carry an
// object with it.
QStringList capturedMessages;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedMessages.append(message);
}

// Gives nearly every stored field a value that is easy to recognise after a round trip. The row id
// is left unset, which makes the first saveAccount() an insert.
std::unique_ptr<Account> filledAccount()
{
    auto account = std::make_unique<Account>();
    account->setName(QStringLiteral("Head office"));
    account->setServer(QStringLiteral("https://vrax.example:8443"));
    // The apostrophe would end a string literal if the value were pasted into the SQL text.
    account->setUsername(QStringLiteral("o'brien"));
    account->setPasshash(QStringLiteral("1234567890"));
    account->setVersion(QStringLiteral("25.1.102.1000"));
    account->setServerGuid(QStringLiteral("{0c8e-guid}"));
    account->setReadOnly(true);
    account->setReadOnlyAcknowledge(true);
    account->setUserId(2041);
    account->setIsAdmin(true);
    // A half-hour offset shows up any code that keeps whole hours only.
    account->setTimeZone(QStringLiteral("(UTC-03:30) Newfoundland"));
    account->setType(Account::AccountType::SingleSignOn);
    account->setEditionType(Vrax::HostedEdition);
    // Only the third part is secret. The kind and the id are expected to be readable in the file
    // and in the log.
    account->setApiKey({ 1, QStringLiteral("token-id"), QStringLiteral("secret-token") });
    account->setValidity(true, VraxError::None);
    return account;
}
} // namespace

class TestVraxDesktopDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestKey(); }

    void init()
    {
        removeDatabaseFile();
        // The temporary object goes away at once; later objects work on the file it has created.
        QVERIFY(VraxDesktopDatabase().open());
    }

    void newFileHasTheSchema_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("expected");
        // Each entry reads as name, declared type and, where there is one, the default after the
        // equals sign. The comparison is over the whole list, so the column order counts as well.
        QTest::newRow("accounts") << "accounts"
                                  << QStringList { "_id INTEGER", "version VARCHAR", "name VARCHAR", "server VARCHAR",
                                         "username VARCHAR", "passhash VARCHAR", "read_only INTEGER = 1",
                                         "read_only_allow_acknowledge INTEGER = 0", "userid INTEGER = 0",
                                         "guid VARCHAR", "is_admin VARCHAR", "is_valid INTEGER = 0", "timezone VARCHAR",
                                         "type INTEGER = 0", "editiontype INTEGER = 2", "apitokenid VARCHAR",
                                         "apitokenvalue VARCHAR", "apitokentype INTEGER" };
        QTest::newRow("customTools") << "customTools"
                                     << QStringList { "_id INTEGER", "name VARCHAR", "command VARCHAR",
                                            "parameters VARCHAR", "interpreter VARCHAR", "runInBackground BOOLEAN = 1",
                                            "deviceToolVersion INTEGER = 2", "shortcut VARCHAR" };
        QTest::newRow("searchHistory") << "searchHistory"
                                       << QStringList { "_id INTEGER", "term VARCHAR", "last_query DATETIME",
                                              "query_count INTEGER = 0" };
        QTest::newRow("polyvaneSearchHistory") << "polyvaneSearchHistory"
                                               << QStringList { "_id INTEGER", "term VARCHAR", "filter INTEGER = 0",
                                                      "last_query DATETIME", "query_count INTEGER = 0" };
    }

    void newFileHasTheSchema()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, expected);
        QCOMPARE(columns(table), expected);
    }

    void newFileHeader()
    {
        QCOMPARE(scalar(QStringLiteral("PRAGMA application_id")).toInt(), 1987207544);
        // Changes together with the schema: newerFileIsRefusedUnchanged() uses the next number,
        // 13, as the version that is too new.
        QCOMPARE(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 12);
        // Table names in order of creation. The inner query sorts first because group_concat takes
        // the rows as they arrive, and SQLite's own sqlite_ tables are filtered out.
        QCOMPARE(scalar(QStringLiteral("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE type = "
                                       "'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid)"))
                     .toString(),
            QStringLiteral("customTools,accounts,searchHistory,polyvaneSearchHistory"));
        QCOMPARE(VraxDesktopDatabase().accountCount(), 0);
        QVERIFY(VraxDesktopDatabase().accounts().isEmpty());
    }

    void historiesStartWithFreeRows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("searchHistory") << "searchHistory";
        QTest::newRow("polyvaneSearchHistory") << "polyvaneSearchHistory";
    }

    // A new history is not empty but holds 49 unused rows, each with its own date, so that sorting
    // by last_query gives a definite order among them.
    void historiesStartWithFreeRows()
    {
        QFETCH(QString, table);
        const QList<QVariantList> free
            = rows(QStringLiteral("SELECT term, query_count, last_query FROM %1 ORDER BY _id").arg(table));
        QCOMPARE(free.size(), 49);
        QDateTime expected = QDateTime::fromMSecsSinceEpoch(0);
        for (const QVariantList &row : free) {
            // Advanced before the comparison: the first row is expected one day after the epoch,
            // the last one 49 days after it.
            expected = expected.addDays(1);
            // An unused row has SQL NULL as its term, not an empty string.
            QVERIFY(row.at(0).isNull());
            QCOMPARE(row.at(1).toInt(), 0);
            QCOMPARE(QDateTime::fromString(row.at(2).toString(), Qt::ISODateWithMs), expected);
        }
    }

    void openingAgainChangesNothing()
    {
        // SQLite raises schema_version with every change to the schema, so an equal value proves
        // that no table was created or altered again.
        const QByteArray before = scalar(QStringLiteral("PRAGMA schema_version")).toByteArray();
        QVERIFY(VraxDesktopDatabase().open());
        QCOMPARE(scalar(QStringLiteral("PRAGMA schema_version")).toByteArray(), before);
    }

    void accountRoundTrip()
    {
        VraxDesktopDatabase database;
        const auto account = filledAccount();
        const int id = database.saveAccount(account.get());
        QVERIFY(id > 0);
        // Saving returns the new id but leaves the object as it was. A caller who wants later
        // saves to be updates has to call setSqlId() with the result.
        QCOMPARE(account->sqlId(), -1);
        QCOMPARE(database.accountCount(), 1);

        const QList<Account *> loaded = database.accounts();
        QCOMPARE(loaded.size(), 1);
        // accounts() hands out raw pointers that the caller must delete, hence the unique_ptr here
        // and in the tests below.
        std::unique_ptr<Account> back(loaded.first());
        QCOMPARE(back->sqlId(), id);
        QCOMPARE(back->name(), account->name());
        QCOMPARE(back->server(), account->server());
        QCOMPARE(back->username(), account->username());
        QCOMPARE(back->version(), account->version());
        QCOMPARE(back->serverGuid(), account->serverGuid());
        QCOMPARE(back->readOnly(), true);
        QCOMPARE(back->readOnlyAcknowledge(), true);
        QCOMPARE(back->userId(), 2041);
        // The column is declared VARCHAR, so the boolean has to survive being stored as text.
        QCOMPARE(back->isAdmin(), true);
        QCOMPARE(back->timeZoneString(), account->timeZoneString());
        // Three and a half hours west of UTC: -(3 * 3600 + 30 * 60) = -12600 seconds.
        QCOMPARE(back->timeZone().offsetFromUtc(QDateTime::currentDateTimeUtc()), -12600);
        QCOMPARE(back->type(), Account::AccountType::SingleSignOn);
        QCOMPARE(back->editionType(), Vrax::HostedEdition);
        QCOMPARE(back->apiKey().kind, 1);
        QCOMPARE(back->apiKey().id, QStringLiteral("token-id"));
        // is_valid is written but a loaded account starts invalid until its first status.
        QVERIFY(!back->isValid());
        // Whether secrets can be kept depends on where the test runs, so both outcomes are
        // covered. The fields above are stored either way.
        if (database.encrypts()) {
            QCOMPARE(back->passhash(), account->passhash());
            QCOMPARE(back->apiKey().key, account->apiKey().key);
        } else {
            // Without encryption the secrets never reach the file.
            QVERIFY(back->passhash().isEmpty());
            QVERIFY(back->apiKey().key.isEmpty());
            // Asks the file itself, since an empty passhash() alone would not show whether
            // something had been written. NULL is required, not an empty text.
            QVERIFY(scalar(QStringLiteral("SELECT passhash FROM accounts")).isNull());
            QVERIFY(scalar(QStringLiteral("SELECT apitokenvalue FROM accounts")).isNull());
        }
    }

    void updateWritesTheRow()
    {
        VraxDesktopDatabase database;
        const auto account = filledAccount();
        // From here the object has a row id, so the next save updates that row: it returns the
        // same id and the count stays at 1.
        account->setSqlId(database.saveAccount(account.get()));
        account->setName(QStringLiteral("Renamed"));
        account->setIsAdmin(false);
        QCOMPARE(database.saveAccount(account.get()), account->sqlId());
        std::unique_ptr<Account> back(database.accounts().value(0));
        QCOMPARE(back->name(), QStringLiteral("Renamed"));
        QCOMPARE(back->isAdmin(), false);
        QCOMPARE(database.accountCount(), 1);
    }

    void updateOfAMissingRowChangesNothing()
    {
        VraxDesktopDatabase database;
        const auto account = filledAccount();
        // An id that no row has. An UPDATE that hits nothing is not an SQL error, and
        // saveAccount() must not fall back to an insert, so 7 comes back and the table stays
        // empty.
        account->setSqlId(7);
        QCOMPARE(database.saveAccount(account.get()), 7);
        QCOMPARE(database.accountCount(), 0);
    }

    void nullKeyKindLoadsAsZero()
    {
        // Written by SQL because a row can hold NULL here: the column has no default, and saving
        // an Account always gives it a number.
        QVERIFY(exec(QStringLiteral("INSERT INTO accounts (name, apitokentype) VALUES ('old', NULL)")));
        std::unique_ptr<Account> back(VraxDesktopDatabase().accounts().value(0));
        QCOMPARE(back->apiKey().kind, 0);
    }

    void failedInsertGivesNoId()
    {
        // The file keeps its valid header, so the insert itself is what fails. The result is 0,
        // which no successful insert returns.
        QVERIFY(exec(QStringLiteral("DROP TABLE accounts")));
        const auto account = filledAccount();
        QCOMPARE(VraxDesktopDatabase().saveAccount(account.get()), 0);
    }

    void failedUpdateLogsWithoutSecrets()
    {
        QVERIFY(exec(QStringLiteral("DROP TABLE accounts")));
        const auto account = filledAccount();
        account->setSqlId(3);
        capturedMessages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        // Starts as true so that the check below proves that updateAccount() really wrote false.
        // The return value can't tell, as it is the row id 3 even after a failure.
        bool stored = true;
        const int result = VraxDesktopDatabase().updateAccount(account.get(), &stored);
        // Put back before the first check, because a failing QCOMPARE returns at once and would
        // leave the capturing handler installed for the tests that follow.
        qInstallMessageHandler(previous);
        QCOMPARE(result, 3);
        QVERIFY(!stored);
        const QString log = capturedMessages.join(QLatin1Char('\n'));
        QVERIFY2(!log.contains(QLatin1String("1234567890")), qPrintable(log));
        QVERIFY2(!log.contains(QLatin1String("secret-token")), qPrintable(log));
        // The log shows the statement with its values filled in, unquoted, and with *** in place
        // of a secret.
        QVERIFY2(log.contains(QLatin1String("Failed query: UPDATE accounts SET version = 25.1.102.1000, name = Head "
                                            "office")),
            qPrintable(log));
        QVERIFY(log.contains(QLatin1String("passhash = ***")));
        QVERIFY(log.contains(QLatin1String("read_only_allow_acknowledge = true")));
        QVERIFY(log.contains(QLatin1String("apitokenid = token-id")));
        QVERIFY(log.contains(QLatin1String("WHERE _id = 3")));
    }

    void statusChangeSavesTheRow()
    {
        VraxDesktopDatabase database;
        const auto account = filledAccount();
        account->setSqlId(database.saveAccount(account.get()));
        const QByteArray reply = R"({"Version":"26.1.1.1","VraxHost":"{0c8e-guid}","ReadOnlyUser":"true",
            "ReadOnlyAllowAcknowledge":"true","UserTimeZone":"(UTC-03:30) Newfoundland"})";
        // Nobody calls saveAccount() after this: taking in a status with a new version has to
        // write the row by itself. The reply repeats the account's own server GUID, so it is the
        // version that differs.
        account->applyStatus(Status(reply), true);
        std::unique_ptr<Account> back(database.accounts().value(0));
        QCOMPARE(back->version(), QStringLiteral("26.1.1.1"));
    }

    void newerFileIsRefusedUnchanged()
    {
        QVERIFY(exec(QStringLiteral("PRAGMA user_version = 13")));
        QVERIFY(!VraxDesktopDatabase().open());
        // Refusing must come before any write; otherwise the newer file could be marked down to
        // 12.
        QCOMPARE(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 13);
    }

    void foreignFileIsRefused()
    {
        // The version is still right here, so the application id alone must be enough for a
        // refusal.
        QVERIFY(exec(QStringLiteral("PRAGMA application_id = 42")));
        QVERIFY(!VraxDesktopDatabase().open());
    }
};

VRAX_TEST_MAIN(TestVraxDesktopDatabase)
#include "tst_vraxdesktopdatabase.moc"
