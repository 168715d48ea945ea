/*
 * Checks the SQL text that the statement builders produce and, for nearly all of the table's
 * cases, whether SQLite accepts that text. A shared list of cases pairs a deferred build with its
 * exact expected text and the expected result of preparing it; statementText walks the list by row
 * index. It needs the in-memory connection "builder", which initTestCase opens and fills with
 * tables before the first row runs. The keyword and piece tests need no database and compare
 * strings, while the last three tests cover the placeholder bookkeeping of inserts and the moment
 * at which a clause takes over the text of a subselect.
 */
#include "desktop/storage/SQLiteStatement.h"
#include "support/TestEnvironment.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <functional>

using namespace SQLite;

namespace {
enum Preparation { MustPrepare, MustFail, NotRun };

// One row of the builder table. The text must match to the blank, since even double or trailing
// blanks are part of the expectation.
struct BuilderCase
{
    const char *name;
    // Deferred so that statementText can build the same statement twice and compare both texts.
    std::function<QString()> build;
    QString sql;
    // For MustFail the text is still fixed exactly; the row then also proves that SQLite refuses
    // it.
    Preparation preparation;
};

// Wraps a constructor call for later use. Name the statement type explicitly and let the argument
// types be deduced. The arguments are captured by value because the lambda runs long after the
// temporaries in the table are gone. Cases with a non-empty clause list use a lambda of their own
// instead, so that each build creates new clause objects.
template<typename Statement, typename... Args> std::function<QString()> statement(Args... args)
{
    return [=] { return Statement(args...).toString(); };
}

// The false argument yields ALL and true yields DISTINCT, as the "select distinct list" case
// shows. The function object wraps the column, so last_query becomes "MIN (ALL last_query)".
QString minLastQuery()
{
    return SelectStatement(QStringLiteral("last_query"), QStringLiteral("searchHistory"), false, MinFunction())
        .toString();
}

// Returns the one list that both statementText_data and statementText index into. An index taken
// in the first stays valid in the second because the list is constant and never rebuilt.
const QList<BuilderCase> &builderCases()
{
    static const QList<BuilderCase> cases = {
        { "user version", statement<PragmaStatement>(Pragmas::UserVersion, QString()), "PRAGMA user_version",
            MustPrepare },
        { "set user version", statement<PragmaStatement>(Pragmas::UserVersion, QStringLiteral("12")),
            "PRAGMA user_version = 12", MustPrepare },
        { "application id", statement<PragmaStatement>(Pragmas::ApplicationId, QString()), "PRAGMA application_id",
            MustPrepare },
        { "set application id", statement<PragmaStatement>(Pragmas::ApplicationId, QStringLiteral("1987207544")),
            "PRAGMA application_id = 1987207544", MustPrepare },
        { "table info", statement<PragmaStatement>(Pragmas::TableInfo, QStringLiteral("customTools")),
            "PRAGMA table_info(customTools)", MustPrepare },
        { "wal checkpoint", statement<PragmaStatement>(Pragmas::WalCheckpoint, QStringLiteral("TRUNCATE")),
            "PRAGMA wal_checkpoint(TRUNCATE)", MustPrepare },
        { "index xinfo", statement<PragmaStatement>(Pragmas::IndexXinfo, QString()), "PRAGMA index_xinfo", NotRun },
        { "vacuum", statement<VacuumStatement>(QString()), "VACUUM", MustPrepare },
        { "vacuum into", statement<VacuumStatement>(QStringLiteral("'backup.db'")), "VACUUM INTO 'backup.db'",
            MustPrepare },
        { "add column",
            statement<AlterTableAddStatement>(QStringLiteral("customTools"), QStringLiteral("extra"),
                BooleanColumn(QStringLiteral("1"), TypeKeywords::None)),
            "ALTER TABLE customTools ADD COLUMN extra BOOLEAN DEFAULT 1", MustPrepare },
        { "rename column",
            statement<AlterTableRenameStatement>(
                QStringLiteral("accounts"), QStringLiteral("apiv2keyid"), QStringLiteral("apitokenid")),
            "ALTER TABLE accounts RENAME COLUMN apiv2keyid TO apitokenid", MustPrepare },
        { "rename table", statement<AlterTableRenameStatement>(QStringLiteral("accounts"), QStringLiteral("accounts2")),
            "ALTER TABLE accounts RENAME TO accounts2", MustPrepare },
        { "drop column", statement<AlterTableDropStatement>(QStringLiteral("accounts"), QStringLiteral("guid")),
            "ALTER TABLE accounts DROP COLUMN guid", MustPrepare },
        { "create history table",
            statement<CreateTableStatement>(QStringLiteral("searchHistory2"),
                ColumnList { { QStringLiteral("_id"), PrimaryKeyColumn(true) },
                    { QStringLiteral("term"), VarCharColumn(QString(), TypeKeywords::Unique) },
                    { QStringLiteral("last_query"), DateTimeColumn(QString(), TypeKeywords::None) },
                    { QStringLiteral("query_count"), IntegerColumn(QStringLiteral("0"), TypeKeywords::None) } }),
            "CREATE TABLE searchHistory2 (_id INTEGER PRIMARY KEY AUTOINCREMENT, term VARCHAR UNIQUE, last_query "
            "DATETIME, query_count INTEGER DEFAULT 0)",
            MustPrepare },
        { "create one column",
            statement<CreateTableStatement>(
                QStringLiteral("single"), ColumnList { { QStringLiteral("a"), PrimaryKeyColumn(false) } }),
            "CREATE TABLE single (a INTEGER PRIMARY KEY)", MustPrepare },
        { "create without columns", statement<CreateTableStatement>(QStringLiteral("t2"), ColumnList {}),
            "CREATE TABLE t2 ()", MustFail },
        { "insert positional",
            [] {
                InsertStatement insert(QStringLiteral("searchHistory"), QStringLiteral("last_query"));
                // The argument is the number of question marks to write, here one for the one
                // column. The builder does not derive it from the column list, so the caller must
                // keep the two in step.
                insert.setPositionalValues(1);
                return insert.toString();
            },
            "INSERT INTO searchHistory (last_query) VALUES (?)", MustPrepare },
        { "insert two positional",
            [] {
                // Column names are joined by a bare comma but question marks by a comma and a
                // blank, hence "(a,b)" next to "(?, ?)".
                InsertStatement insert(QStringLiteral("t"), QStringList { "a", "b" });
                insert.setPositionalValues(2);
                return insert.toString();
            },
            "INSERT INTO t (a,b) VALUES (?, ?)", MustPrepare },
        { "insert or replace",
            [] {
                // The conflict clause adds "OR REPLACE" between INSERT and INTO; without this
                // argument the text is a plain INSERT INTO.
                InsertStatement insert(QStringLiteral("t"), QStringList { "a", "b" }, OnConflictClauses::Replace);
                insert.setPositionalValues(2);
                return insert.toString();
            },
            "INSERT OR REPLACE INTO t (a,b) VALUES (?, ?)", MustPrepare },
        { "insert no values",
            [] {
                InsertStatement insert(QStringLiteral("t"), QStringLiteral("a"));
                // Zero placeholders leave empty parentheses, which the SQLite grammar rejects. In
                // the next case no values are set at all: the VALUES part is then missing and the
                // text ends in a blank, which fails as well.
                insert.setPositionalValues(0);
                return insert.toString();
            },
            "INSERT INTO t (a) VALUES ()", MustFail },
        { "insert before values", [] { return InsertStatement(QStringLiteral("t"), QStringLiteral("a")).toString(); },
            "INSERT INTO t (a) ", MustFail },
        { "insert named",
            [] {
                InsertStatement insert(QStringLiteral("t"), QStringList { "a", "b" });
                // Values are written as given and joined by a bare comma, unlike the generated
                // question marks above.
                insert.setValues(QStringList { ":a", ":b" }, true);
                return insert.toString();
            },
            "INSERT INTO t (a,b) VALUES (:a,:b)", MustPrepare },
        { "update between",
            [] {
                // Values go into the text unquoted, so "5" is written as a number and a text value
                // would have to bring its own quotes. BETWEEN takes both bounds as one value: the
                // two arg() calls turn "%1 AND %2" into "1 AND 4" before the clause sees it.
                return UpdateStatement(QStringLiteral("accounts"), QStringLiteral("type"), QStringLiteral("5"),
                    { new WhereClause(
                        QStringLiteral("type"), LogicalOperators::Between, QStringLiteral("%1 AND %2").arg(1).arg(4)) })
                    .toString();
            },
            "UPDATE accounts SET type = 5 WHERE type BETWEEN 1 AND 4", MustPrepare },
        { "update oldest row",
            [] {
                // This select serves as the right-hand side of the WHERE clause below, which puts
                // it in parentheses.
                SelectStatement oldest(
                    QStringLiteral("last_query"), QStringLiteral("searchHistory"), false, MinFunction());
                // Columns and values are paired by position. Because a value is plain SQL,
                // "query_count + 1" works as an expression that raises the stored count, while
                // ":term" and ":last_query" stay placeholders to be bound.
                return UpdateStatement(QStringLiteral("searchHistory"),
                    QStringList { "term", "last_query", "query_count" },
                    QStringList { ":term", ":last_query", "query_count + 1" },
                    { new WhereClause(QStringLiteral("last_query"), Equal, oldest) })
                    .toString();
            },
            "UPDATE searchHistory SET term = :term, last_query = :last_query, query_count = query_count + 1 WHERE "
            "last_query = (SELECT ALL MIN (ALL last_query) FROM searchHistory)",
            MustPrepare },
        { "update or ignore",
            statement<UpdateStatement>(
                QStringLiteral("t"), QStringLiteral("a"), QStringLiteral("1"), Clauses {}, OnConflictClauses::Ignore),
            "UPDATE OR IGNORE t SET a = 1", MustPrepare },
        { "update two clauses",
            [] {
                // Clauses are written in list order with a blank between them. The second one
                // brings the word AND instead of WHERE, so it has to follow a WhereClause.
                return UpdateStatement(QStringLiteral("t"), QStringLiteral("a"), QStringLiteral("1"),
                    { new WhereClause(QStringLiteral("a"), Equal, QStringLiteral(":x")),
                        new AndWhereClause(QStringLiteral("b"), Equal, QStringLiteral(":y")) })
                    .toString();
            },
            "UPDATE t SET a = 1 WHERE a = :x AND b = :y", MustPrepare },
        { "update mismatched lists",
            [] {
                // Two columns but one value: no assignment is written at all, not even for the
                // matching first pair. That leaves two blanks after SET and a statement SQLite
                // refuses, so a mismatch cannot turn into a partial update.
                return UpdateStatement(QStringLiteral("accounts"), QStringList { "name", "guid" }, QStringList { ":n" },
                    { new WhereClause(QStringLiteral("_id"), Equal, QStringLiteral(":id")) })
                    .toString();
            },
            "UPDATE accounts SET  WHERE _id = :id", MustFail },
        { "select minimum", [] { return minLastQuery(); }, "SELECT ALL MIN (ALL last_query) FROM searchHistory",
            MustPrepare },
        { "select count",
            [] {
                // The aggregate is written with a blank before the parenthesis, "COUNT (ALL _id)",
                // and this row confirms that SQLite accepts that spelling.
                return SelectStatement(QStringLiteral("_id"), QStringLiteral("accounts"), false, CountFunction())
                    .toString();
            },
            "SELECT ALL COUNT (ALL _id) FROM accounts", MustPrepare },
        { "select like ordered",
            [] {
                // The true passed to OrderByClause means descending; false gives ASC, as the
                // "order ascending" piece shows.
                return SelectStatement(QStringLiteral("term"), QStringLiteral("searchHistory"), false,
                    { new WhereClause(QStringLiteral("term"), LogicalOperators::Like, QStringLiteral(":search")),
                        new OrderByClause(QStringLiteral("query_count"), true) })
                    .toString();
            },
            "SELECT ALL term FROM searchHistory WHERE term LIKE :search ORDER BY query_count DESC", MustPrepare },
        { "select not like limited",
            [] {
                // Not is a flag combined with Like to give NOT LIKE. The clause list must already
                // be in the order SQL demands, WHERE, ORDER BY, LIMIT, as it is written out
                // unsorted. An offset of 0 leaves out the OFFSET part.
                return SelectStatement(QStringList { "term", "filter" }, QStringLiteral("polyvaneSearchHistory"), false,
                    { new WhereClause(QStringLiteral("term"), LogicalOperators::Not | LogicalOperators::Like,
                          QStringLiteral("'%@%.%'")),
                        new OrderByClause(QStringLiteral("last_query"), true), new LimitClause(5, 0) })
                    .toString();
            },
            "SELECT ALL term, filter FROM polyvaneSearchHistory WHERE term NOT LIKE '%@%.%' ORDER BY last_query DESC "
            "LIMIT 5",
            MustPrepare },
        { "select distinct list",
            statement<SelectStatement>(QStringList { "a", "b" }, QStringLiteral("t"), true, Clauses {}),
            "SELECT DISTINCT a, b FROM t", MustPrepare },
        { "select with offset",
            [] {
                // The direction is written once, after the last column, and in SQL it then belongs
                // to b alone. LimitClause takes the limit first and the offset second, so (10, 20)
                // reads LIMIT 10 OFFSET 20.
                return SelectStatement(QStringLiteral("a"), QStringLiteral("t"), false,
                    { new OrderByClause(QStringList { "a", "b" }, true), new LimitClause(10, 20) })
                    .toString();
            },
            "SELECT ALL a FROM t ORDER BY a, b DESC LIMIT 10 OFFSET 20", MustPrepare },
        { "where without operator",
            [] {
                // Not combined with Glob has no operator text, as the "not glob" keyword row also
                // states. The clause is still written, with two blanks where the operator would
                // be, and SQLite refuses to prepare it.
                return SelectStatement(QStringLiteral("term"), QStringLiteral("searchHistory"), false,
                    { new WhereClause(QStringLiteral("term"), LogicalOperators::Not | LogicalOperators::Glob,
                        QStringLiteral("'x'")) })
                    .toString();
            },
            "SELECT ALL term FROM searchHistory WHERE term  'x'", MustFail },
    };
    return cases;
}
} // namespace

// Qt Test runs initTestCase first and cleanupTestCase last, and a slot whose name ends in _data
// supplies the rows for the slot of the same name without that ending.
class TestSqlBuilder : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here makes Qt Test skip the test functions, so no row runs against an
    // incomplete schema.
    void initTestCase()
    {
        // The connection has a name instead of being the default one; statementText and
        // cleanupTestCase look it up by the same name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("builder"));
        // An in-memory database exists as long as its connection is open, so the test leaves no
        // database file behind.
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        // SQLite resolves table and column names while preparing, so a MustPrepare row needs its
        // tables and columns here. The names that the CREATE TABLE rows use, such as
        // searchHistory2 and single, must stay out of this list, because creating an existing
        // table already fails in prepare.
        const char *const schema[] = {
            "CREATE TABLE accounts (_id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR, guid VARCHAR, type INTEGER, "
            "apiv2keyid VARCHAR)",
            "CREATE TABLE customTools (_id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR)",
            "CREATE TABLE searchHistory (_id INTEGER PRIMARY KEY AUTOINCREMENT, term VARCHAR UNIQUE, last_query "
            "DATETIME, query_count INTEGER DEFAULT 0)",
            "CREATE TABLE polyvaneSearchHistory (_id INTEGER PRIMARY KEY AUTOINCREMENT, term VARCHAR, filter INTEGER "
            "DEFAULT 0, last_query DATETIME, query_count INTEGER DEFAULT 0)",
            "CREATE TABLE t (a INTEGER, b INTEGER)",
        };
        // One statement per call, since the SQLite driver of Qt does not run several statements in
        // a single exec.
        for (const char *statement : schema) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(QString::fromLatin1(statement)), qPrintable(query.lastError().text()));
        }
    }

    // The handle used for closing is a temporary that ends with its statement. removeDatabase
    // needs this: a QSqlDatabase object still alive at that point would make Qt warn that the
    // connection is in use.
    void cleanupTestCase()
    {
        QSqlDatabase::database(QStringLiteral("builder")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("builder"));
    }

    void statementText_data()
    {
        QTest::addColumn<int>("row");
        // The case names become the row tags, and the index is the sole test data, so the
        // std::function never has to pass through the test's data table.
        for (int i = 0; i < builderCases().size(); ++i)
            QTest::newRow(builderCases().at(i).name) << i;
    }

    // Compares the text first and asks SQLite afterwards, so a wrong text is reported as a text
    // difference and not as a syntax error.
    void statementText()
    {
        QFETCH(int, row);
        const BuilderCase &builderCase = builderCases().at(row);
        const QString sql = builderCase.build();
        QCOMPARE(sql, builderCase.sql);
        // Builds a second, separate statement from the same case. A difference would mean that
        // building changes something the two builds share.
        QCOMPARE(builderCase.build(), sql);
        if (builderCase.preparation == NotRun)
            return;
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("builder")));
        // Preparing compiles the statement without executing it. The ALTER, UPDATE and VACUUM rows
        // therefore leave the schema as it was, rows do not depend on each other, and placeholders
        // may stay unbound.
        const bool prepared = query.prepare(sql);
        // A MustFail row passes when prepare returns false, whatever the reason. For a MustPrepare
        // row the message shows the error SQLite gave.
        QVERIFY2(prepared == (builderCase.preparation == MustPrepare), qPrintable(query.lastError().text()));
    }

    // The texts are computed here, while the rows are being set up; keywords() merely compares the
    // finished strings.
    void keywords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("application_id") << pragmaName(Pragmas::ApplicationId) << "application_id";
        QTest::newRow("ignore_check_constraints")
            << pragmaName(Pragmas::IgnoreCheckConstraints) << "ignore_check_constraints";
        QTest::newRow("quick_check") << pragmaName(Pragmas::QuickCheck) << "quick_check";
        QTest::newRow("table_xinfo") << pragmaName(Pragmas::TableXinfo) << "table_xinfo";
        QTest::newRow("create virtual table")
            << statementKeyword(Statements::CreateVirtualTable) << "CREATE VIRTUAL TABLE";
        QTest::newRow("rollback") << statementKeyword(Statements::RollbackTransaction) << "ROLLBACK TRANSACTION";
        QTest::newRow("concatenate") << operatorText(LogicalOperators::Concatenate) << "||";
        QTest::newRow("unique") << operatorText(LogicalOperators::Unique) << "UNIQUE";
        QTest::newRow("not in") << operatorText(LogicalOperators::NotIn) << "NOT IN";
        QTest::newRow("is not") << operatorText(LogicalOperators::IsNot) << "IS NOT";
        QTest::newRow("is null") << operatorText(LogicalOperators::IsNull) << "IS NULL";
        QTest::newRow("not alone") << operatorText(LogicalOperators::Not) << "NOT";
        // Not combined with Between, Exists or Like gives the two words with a blank between them.
        QTest::newRow("not between") << operatorText(LogicalOperators::Not | LogicalOperators::Between)
                                     << "NOT BETWEEN";
        QTest::newRow("not exists") << operatorText(LogicalOperators::Not | LogicalOperators::Exists) << "NOT EXISTS";
        // With two operators beside Not, Like takes precedence over In, so the result is a single
        // operator and not a mixture.
        QTest::newRow("not like wins") << operatorText(LogicalOperators::Not | LogicalOperators::Like
            | LogicalOperators::In) << "NOT LIKE";
        // Combinations without a text of their own give an empty string: Not with Glob, And with
        // Or, and no flag at all.
        QTest::newRow("not glob") << operatorText(LogicalOperators::Not | LogicalOperators::Glob) << "";
        QTest::newRow("and or") << operatorText(LogicalOperators::And | LogicalOperators::Or) << "";
        QTest::newRow("no operator") << operatorText(LogicalOperators(0)) << "";
        QTest::newRow("comparison") << operatorText(NotGreater) << "!>";
        // The cast makes a value that has no comparison text; the answer must be empty here too.
        QTest::newRow("comparison out of range") << operatorText(ComparisonOperators(8)) << "";
        QTest::newRow("conflict") << conflictKeyword(OnConflictClauses::Replace) << "REPLACE";
        QTest::newRow("type with blanks") << typeName(TypeNames::Unsigned_Big_Int) << "UNSIGNED BIG INT";
        QTest::newRow("type") << typeName(TypeNames::NVarChar) << "NVARCHAR";
    }

    void keywords()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void pieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("primary key") << PrimaryKeyColumn(true).toString() << "INTEGER PRIMARY KEY AUTOINCREMENT";
        QTest::newRow("unique varchar") << VarCharColumn(QString(), TypeKeywords::Unique).toString()
                                        << "VARCHAR UNIQUE";
        QTest::newRow("integer default") << IntegerColumn("0", TypeKeywords::None).toString() << "INTEGER DEFAULT 0";
        // The flags are passed with Unique first, yet PRIMARY KEY comes out first: combined flags
        // carry no order, so the builder sets it. The default value follows the keywords.
        QTest::newRow("keywords in fixed order")
            << ColumnDefinition(TypeNames::Text, "'x'", TypeKeywords::Unique | TypeKeywords::PrimaryKey).toString()
            << "TEXT PRIMARY KEY UNIQUE DEFAULT 'x'";
        QTest::newRow("count") << CountFunction().toString("_id") << "COUNT (ALL _id)";
        QTest::newRow("where") << WhereClause("_id", Equal, ":id").toString() << "WHERE _id = :id";
        // An empty value still leaves the blank after the operator, so the text ends in "IS NOT ".
        QTest::newRow("where empty value")
            << WhereClause("a", LogicalOperators::IsNot, QString()).toString() << "WHERE a IS NOT ";
        QTest::newRow("and where") << AndWhereClause("filter", Equal, ":filter").toString() << "AND filter = :filter";
        // The value contains "%1", which QString::arg would take for a place marker. It must reach
        // the text unchanged, so a clause built with chained arg() calls would break this row.
        QTest::newRow("percent in value")
            << WhereClause("term", LogicalOperators::Like, "'%1%'").toString() << "WHERE term LIKE '%1%'";
        QTest::newRow("order ascending") << OrderByClause("query_count", false).toString()
                                         << "ORDER BY query_count ASC";
        QTest::newRow("limit") << LimitClause(5, 0).toString() << "LIMIT 5";
        // Zero is a real limit, which returns no rows in SQLite, and must not be treated as "no
        // limit".
        QTest::newRow("limit zero") << LimitClause(0, 0).toString() << "LIMIT 0";
        // A negative offset is left out just like an offset of 0.
        QTest::newRow("negative offset") << LimitClause(3, -2).toString() << "LIMIT 3";
    }

    void pieces()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void namedPlaceholders()
    {
        InsertStatement insert(QStringLiteral("t"), QStringList { "a", "b", "c" });
        // The three values are a plain name, a name with blanks around it and a literal, so that
        // counting and lookup can be told apart below.
        insert.setValues(QStringList { ":name", " :server ", "5" }, true);
        QVERIFY(insert.hasNamedPlaceholders());
        QVERIFY(!insert.hasPositionalPlaceholders());
        // Two of the three values count: the blanks around ":server" do not hide it, and the
        // literal 5 is not a placeholder.
        QCOMPARE(insert.placeholderCount(), 2);
        QVERIFY(insert.containsPlaceholder(QStringLiteral(":name")));
        QVERIFY(insert.containsPlaceholder(QStringLiteral(" :server ")));
        // The lookup compares the stored value exactly, blanks included, so the trimmed name is
        // not found.
        QVERIFY(!insert.containsPlaceholder(QStringLiteral(":server")));
        QCOMPARE(insert.toString(), QStringLiteral("INSERT INTO t (a,b,c) VALUES (:name, :server ,5)"));
    }

    // The positional count is separate from the value text, and a later setValues() replaces the
    // text without resetting that count.
    void positionalPlaceholdersSurviveLaterValues()
    {
        InsertStatement insert(QStringLiteral("t"), QStringLiteral("a"));
        // Three question marks for a single column are accepted here, since the builder does not
        // check the count against the columns.
        insert.setPositionalValues(3);
        QVERIFY(insert.hasPositionalPlaceholders());
        QCOMPARE(insert.placeholderCount(), 3);
        insert.setValues(QStringLiteral("1"));
        QCOMPARE(insert.toString(), QStringLiteral("INSERT INTO t (a) VALUES (1)"));
        // The text now holds the literal 1 and no question mark, but the statement still reports
        // three positional placeholders. Callers cannot infer the current text from these two
        // getters.
        QVERIFY(insert.hasPositionalPlaceholders());
        QCOMPARE(insert.placeholderCount(), 3);
        const InsertStatement copy = insert;
        QCOMPARE(copy.toString(), insert.toString());
    }

    void clauseKeepsTheStatementTextOfItsConstruction()
    {
        // Held by a pointer so that the select can be destroyed before the clause is read.
        auto select = std::make_unique<SelectStatement>(QStringLiteral("a"), QStringLiteral("t"), false);
        const WhereClause clause(QStringLiteral("b"), LogicalOperators::In, *select);
        // From here on the clause must live on its own copy of the text; a kept reference would
        // point to a destroyed object.
        select.reset();
        QCOMPARE(clause.toString(), QStringLiteral("WHERE b IN (SELECT ALL a FROM t)"));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file, so
// its generated code has to be compiled in this same unit.
VRAX_TEST_MAIN(TestSqlBuilder)
#include "tst_sqlbuilder.moc"
