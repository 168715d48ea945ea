/*
 * Tests the saved search terms of VraxDesktopDatabase, the general history and the polyvane
 * history, which keeps a filter with each term. Every test starts from a newly created file, saves
 * terms through the database class and checks them through its lookups or by reading the count
 * column directly. The general history is a fixed pool of rows that saving reuses, and several
 * expected counts and orders follow from that.
 */
#include "LocalDatabaseFixture.h"

#include <QThread>
#include <QtTest>

using namespace LocalDatabaseFixture;

namespace {
// Returns -1 when the term has no row or the query fails, which no saved term's count can be
// confused with. A table name cannot be bound as a value, so it is put into the text; the term is
// bound.
int countOf(const QString &table, const QString &term)
{
    VraxDesktopDatabase database;
    const auto connection = database.createConnection();
    QSqlQuery query(connection->database());
    query.prepare(QStringLiteral("SELECT query_count FROM %1 WHERE term = ?").arg(table));
    query.addBindValue(term);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// Entries saved within one millisecond would share their time stamp; real input is never that fast.
void saveInOrder(const QStringList &terms)
{
    for (const QString &term : terms) {
        VraxDesktopDatabase().saveSearchTerm(term);
        QThread::msleep(2);
    }
}
} // namespace

class TestSearchHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTestKey(); }

    // Opening creates the file with its tables, so no test sees the terms or counts of the one
    // before.
    void init()
    {
        removeDatabaseFile();
        QVERIFY(VraxDesktopDatabase().open());
    }

    void newFileRemembersNothing()
    {
        VraxDesktopDatabase database;
        QVERIFY(database.searchLastItems().isEmpty());
        // A null term must not match the unused rows of the pool.
        QVERIFY(database.searchTerm(QString()).isEmpty());
        QVERIFY(database.polyvaneSearchLastItems().isEmpty());
    }

    void poolKeepsTheLast49()
    {
        QStringList terms;
        // One term more than the pool has rows: t50 finds no free row and replaces t1, the oldest.
        for (int i = 1; i <= 50; ++i)
            terms << QStringLiteral("t%1").arg(i);
        saveInOrder(terms);
        VraxDesktopDatabase database;
        // The list holds the five newest terms, newest first.
        QCOMPARE(database.searchLastItems(), (QStringList { "t50", "t49", "t48", "t47", "t46" }));
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM searchHistory")).toInt(), 49);
        QCOMPARE(countOf(QStringLiteral("searchHistory"), QStringLiteral("t1")), -1);
        QCOMPARE(countOf(QStringLiteral("searchHistory"), QStringLiteral("t2")), 1);
        // t50 took over the row of t1 and its count.
        QCOMPARE(countOf(QStringLiteral("searchHistory"), QStringLiteral("t50")), 2);
    }

    void savingAgainCounts()
    {
        saveInOrder({ "cpu", "memory", "cpu" });
        QCOMPARE(countOf(QStringLiteral("searchHistory"), QStringLiteral("cpu")), 2);
        // The second save of "cpu" renews its time stamp, so it comes before "memory", and it is
        // listed once.
        QCOMPARE(VraxDesktopDatabase().searchLastItems(), (QStringList { "cpu", "memory" }));
    }

    // Terms are bound as values: quotes and SQL in a term are just text.
    void termsAreNeverSql_data()
    {
        QTest::addColumn<QString>("term");
        QTest::newRow("quote") << "it's";
        QTest::newRow("injection") << "x' OR '1'='1";
        QTest::newRow("statement") << "a'); DROP TABLE accounts; --";
        QTest::newRow("empty") << "";
    }

    void termsAreNeverSql()
    {
        QFETCH(QString, term);
        VraxDesktopDatabase database;
        // Asked before saving: for the empty term this shows that an unused row is not taken for a
        // stored empty text.
        QVERIFY(!database.isSearchTermPresent(term));
        saveInOrder({ term, term, term });
        QVERIFY(database.isSearchTermPresent(term));
        QCOMPARE(countOf(QStringLiteral("searchHistory"), term), 3);
        QVERIFY(!database.isSearchTermPresent(term + QLatin1Char('x')));
        // Still 1 after the row whose term holds a DROP TABLE statement.
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'accounts'")).toInt(), 1);
    }

    // "ab" finds "abc" and "ABD" but not "xab", where it is not at the start. "ABD" was saved
    // twice and so comes before "abc".
    void prefixSearchIgnoresCaseAndOrdersByCount()
    {
        saveInOrder({ "abc", "ABD", "ABD", "xab" });
        QCOMPARE(VraxDesktopDatabase().searchTerm(QStringLiteral("ab")), (QStringList { "ABD", "abc" }));
    }

    // Addresses and other terms are looked up separately: the address is missing from the last
    // items although it was saved, and the address search does not find "router".
    void emailAddressesStayOutOfTheLastItems()
    {
        saveInOrder({ "ops@example.com", "router" });
        VraxDesktopDatabase database;
        QCOMPARE(database.searchLastItems(), QStringList { "router" });
        QCOMPARE(database.searchEmailTerm(QStringLiteral("op")), QStringList { "ops@example.com" });
        QVERIFY(database.searchEmailTerm(QStringLiteral("rou")).isEmpty());
    }

    void connectionFormsShareOneConnection()
    {
        saveInOrder({ "switch" });
        VraxDesktopDatabase database;
        // Has to outlive both calls below, which work on its open connection instead of making
        // their own.
        const auto connection = database.createConnection();
        QCOMPARE(database.searchLastItems(connection->database()), QStringList { "switch" });
        QCOMPARE(database.searchTerm(connection->database(), QStringLiteral("sw")), QStringList { "switch" });
    }

    // Term and filter together identify an entry: four saves give three entries, as "cpu" with
    // filter 1 is saved twice and reaches a count of 2.
    void polyvaneTermsAreKeptPerFilter()
    {
        VraxDesktopDatabase database;
        database.savePolyvaneSearchTerm(QStringLiteral("cpu"), 1);
        QThread::msleep(2);
        database.savePolyvaneSearchTerm(QStringLiteral("cpu"), 3);
        QThread::msleep(2);
        database.savePolyvaneSearchTerm(QStringLiteral("cpu"), 1);
        database.savePolyvaneSearchTerm(QStringLiteral("o'neil"), 2);
        const QList<QPair<QString, int>> items = database.polyvaneSearchLastItems();
        QCOMPARE(items.size(), 3);
        // Checked with contains() because the last two saves have no pause between them, so their
        // time stamps may be equal and their order is not fixed.
        QVERIFY(items.contains(qMakePair(QStringLiteral("cpu"), 1)));
        QVERIFY(items.contains(qMakePair(QStringLiteral("cpu"), 3)));
        QVERIFY(items.contains(qMakePair(QStringLiteral("o'neil"), 2)));
        QCOMPARE(scalar(QStringLiteral("SELECT query_count FROM polyvaneSearchHistory WHERE term = 'cpu' AND filter "
                                       "= 1"))
                     .toInt(),
            2);
        QVERIFY(database.isPolyvaneSearchTermPresent(QStringLiteral("o'neil"), 2));
        QVERIFY(!database.isPolyvaneSearchTermPresent(QStringLiteral("o'neil"), 1));
    }

    // Saving only reuses rows and never adds one, so with the pool deleted the term is dropped
    // without an entry. This is why a new file needs its rows from the start.
    void emptyPoolRemembersNothing()
    {
        QVERIFY(exec(QStringLiteral("DELETE FROM searchHistory")));
        saveInOrder({ "lost" });
        QVERIFY(VraxDesktopDatabase().searchLastItems().isEmpty());
    }
};

VRAX_TEST_MAIN(TestSearchHistory)
#include "tst_searchhistory.moc"
