/*
 * Checks how statements behave on an encrypted connection: what a bound value becomes in the file,
 * what a column becomes in a QVariant, and what state and error a query shows after success or
 * failure. The tests share one Connection, which init() replaces before each run with a new
 * encrypted file holding the table v, and cleanup() drops. Queries are made from db() as locals of
 * a test, so they are gone before their connection is. Expected values are mostly read back in
 * SQL, to keep the writing side apart from the reading side.
 */
#include "SqlDriverFixture.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

using SqlDriverFixture::Connection;

// Statements on an encrypted connection: binding, reading, describing columns, errors and batches.
class TestSQLite3MCResult : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Held by pointer so that each run can have a connection of its own: created in init(),
    // destroyed in cleanup().
    std::unique_ptr<Connection> m_connection;

    // Returns a QSqlDatabase by value; copies refer to the same connection, so all queries of a
    // test work on one handle.
    QSqlDatabase db() const { return m_connection->db(); }

private slots:
    // Qt Test calls this before every test function and every data row. The static counter gives
    // each run its own file in the shared folder, so createKey meets a file that has no key yet.
    void init()
    {
        static int counter = 0;
        m_connection = std::make_unique<Connection>(m_dir.filePath(QStringLiteral("r%1.sqlite").arg(++counter)));
        QVERIFY(m_connection->open(QStringLiteral("pw"), SqlDriverFixture::createKey));
        // The column has no declared type, so SQLite applies no conversion on storing. What
        // typeof(x) reports is therefore the type the driver chose when binding.
        QVERIFY(m_connection->exec(QStringLiteral("CREATE TABLE v (x)")));
    }
    void cleanup() { m_connection.reset(); }

    void boundValuesAreStoredAs_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("storedType");
        QTest::addColumn<QString>("storedText");
        QTest::newRow("string") << QVariant(QStringLiteral("héllo")) << "text"
                                << "héllo";
        QTest::newRow("empty string") << QVariant(QString(QLatin1String(""))) << "text"
                                      << "";
        QTest::newRow("true") << QVariant(true) << "integer"
                              << "1";
        QTest::newRow("false") << QVariant(false) << "integer"
                               << "0";
        QTest::newRow("int") << QVariant(-42) << "integer"
                             << "-42";
        // Above 2147483647, the largest signed 32-bit value, so it has to be bound with 64 bits to
        // stay positive.
        QTest::newRow("uint") << QVariant(4000000000u) << "integer"
                              << "4000000000";
        QTest::newRow("qlonglong") << QVariant(qlonglong(1) << 40) << "integer"
                                   << "1099511627776";
        // SQLite integers are signed and end at 9223372036854775807. This value is 2^64 - 1 and
        // would not fit, so its digits are kept as text.
        QTest::newRow("qulonglong") << QVariant(qulonglong(18446744073709551615ULL)) << "text"
                                    << "18446744073709551615";
        QTest::newRow("double") << QVariant(2.5) << "real"
                                << "2.5";
        // The length is given because the first byte is zero, which would otherwise end the string
        // at once.
        QTest::newRow("blob") << QVariant(QByteArray("\x00\x01\xff", 3)) << "blob"
                              << "0001FF";
        QTest::newRow("null") << QVariant() << "null"
                              << "";
        // A variant that has the type int but no value must become NULL and not 0.
        QTest::newRow("typed null") << QVariant(QMetaType::fromType<int>()) << "null"
                                    << "";
        const QDate date(2024, 1, 2);
        const QTime time(3, 4, 5, 6);
        QTest::newRow("utc") << QVariant(QDateTime(date, time, Qt::UTC)) << "text"
                             << "2024-01-02T03:04:05.006Z";
        // Local time is written without a suffix, so the stored text does not say which zone it
        // belongs to. The UTC row above ends in Z.
        QTest::newRow("local") << QVariant(QDateTime(date, time, Qt::LocalTime)) << "text"
                               << "2024-01-02T03:04:05.006";
        // 19800 seconds are 5 hours (18000) and 30 minutes (1800), hence +05:30; a western offset
        // gets a minus sign instead.
        QTest::newRow("offset east") << QVariant(QDateTime(date, time, Qt::OffsetFromUTC, 19800)) << "text"
                                     << "2024-01-02T03:04:05.006+05:30";
        QTest::newRow("offset west") << QVariant(QDateTime(date, time, Qt::OffsetFromUTC, -3600)) << "text"
                                     << "2024-01-02T03:04:05.006-01:00";
        QTest::newRow("time zone") << QVariant(QDateTime(date, time, QTimeZone(QByteArrayLiteral("UTC+03:00"))))
                                   << "text"
                                   << "2024-01-02T03:04:05.006+03:00";
        QTest::newRow("time") << QVariant(QTime(7, 8, 9, 10)) << "text"
                              << "07:08:09.010";
        QTest::newRow("date") << QVariant(date) << "text"
                              << "2024-01-02";
    }
    void boundValuesAreStoredAs()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, storedType);
        QFETCH(QString, storedText);
        // The value is written through a named placeholder and examined by a second query.
        QSqlQuery insert(db());
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO v VALUES (:x)")));
        insert.bindValue(QStringLiteral(":x"), value);
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        QSqlQuery read(db());
        // Lets every type be compared as text: a blob is shown in hexadecimal, and coalesce()
        // replaces NULL, which has no text of its own.
        QVERIFY(read.exec(QStringLiteral("SELECT typeof(x), CASE typeof(x) WHEN 'blob' THEN hex(x) ELSE "
                                         "coalesce(CAST(x AS TEXT), '') END FROM v")));
        QVERIFY(read.next());
        QCOMPARE(read.value(0).toString(), storedType);
        QCOMPARE(read.value(1).toString(), storedText);
    }

    void columnsAreReadAs_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("policy");
        QTest::addColumn<QVariant>("expected");
        // Even a small integer arrives as a 64-bit qlonglong, not as an int.
        QTest::newRow("integer") << "7" << int(QSql::LowPrecisionDouble) << QVariant(qlonglong(7));
        QTest::newRow("real") << "2.75" << int(QSql::LowPrecisionDouble) << QVariant(2.75);
        // The fraction is cut off, not rounded: 2.75 becomes 2. The policy also decides the type,
        // int here and qlonglong in the next row.
        QTest::newRow("real as int32") << "2.75" << int(QSql::LowPrecisionInt32) << QVariant(2);
        QTest::newRow("real as int64") << "2.75" << int(QSql::LowPrecisionInt64) << QVariant(qlonglong(2));
        QTest::newRow("text") << "'ünïcode'" << int(QSql::LowPrecisionDouble) << QVariant(QStringLiteral("ünïcode"));
        QTest::newRow("blob") << "x'00ff'" << int(QSql::LowPrecisionDouble) << QVariant(QByteArray("\x00\xff", 2));
        // A NULL is not an invalid variant but a null one of type QString.
        QTest::newRow("null") << "NULL" << int(QSql::LowPrecisionDouble) << QVariant(QMetaType::fromType<QString>());
    }
    void columnsAreReadAs()
    {
        QFETCH(QString, expression);
        QFETCH(int, policy);
        QFETCH(QVariant, expected);
        QSqlQuery query(db());
        // Set before the query runs, so that it applies to the row read below.
        query.setNumericalPrecisionPolicy(QSql::NumericalPrecisionPolicy(policy));
        QVERIFY(query.exec(QStringLiteral("SELECT ") + expression));
        QVERIFY(query.next());
        const QVariant value = query.value(0);
        // Types are compared first because QVariant treats numbers of different types as equal: an
        // int 7 would pass for qlonglong(7).
        QCOMPARE(value.metaType(), expected.metaType());
        QCOMPARE(value.isNull(), expected.isNull());
        QCOMPARE(value, expected);
    }

    void recordDescribesColumns()
    {
        QVERIFY(m_connection->exec(QStringLiteral("CREATE TABLE typed (id INTEGER, name TEXT, data BLOB, n NUMERIC)")));
        QVERIFY(m_connection->exec(QStringLiteral("INSERT INTO typed VALUES (1, 'a', x'00', 2)")));
        QSqlQuery query(db());
        // Four columns have declared types, where NUMERIC maps to Double. count(*) is an
        // expression without one, yet is described as Int because the query has produced a row
        // with a value in it. The alias is reported without its quotes.
        QVERIFY(query.exec(QStringLiteral("SELECT id, name AS \"quoted\", data, n, count(*) FROM typed")));
        const QSqlRecord record = query.record();
        QCOMPARE(record.count(), 5);
        QCOMPARE(record.fieldName(1), QStringLiteral("quoted"));
        QCOMPARE(record.field(0).tableName(), QStringLiteral("typed"));
        const QList<QMetaType::Type> types { QMetaType::Int, QMetaType::QString, QMetaType::QByteArray,
            QMetaType::Double, QMetaType::Int };
        for (int i = 0; i < types.size(); ++i)
            QCOMPARE(record.field(i).metaType().id(), int(types.at(i)));

        QSqlQuery empty(db());
        // The table v is empty, so there is no row from which 1 + 1 could get a type, and the
        // field is described as Nullptr. The query is still active and a SELECT; only next() tells
        // that nothing was found.
        QVERIFY(empty.exec(QStringLiteral("SELECT x, 1 + 1 FROM v")));
        QVERIFY(empty.isActive());
        QVERIFY(empty.isSelect());
        QVERIFY(!empty.next());
        QCOMPARE(empty.record().count(), 2);
        QCOMPARE(empty.record().field(1).metaType().id(), int(QMetaType::Nullptr));
    }

    void insertResultState()
    {
        QSqlQuery query(db());
        QVERIFY(query.exec(QStringLiteral("SELECT 1")));
        QVERIFY(!query.lastInsertId().isValid()); // nothing inserted on this connection yet
        QVERIFY(query.exec(QStringLiteral("INSERT INTO v VALUES (1)")));
        QVERIFY(query.isActive());
        QVERIFY(!query.isSelect());
        // The row id of the first row in a new table, delivered as a 64-bit value.
        QCOMPARE(query.lastInsertId(), QVariant(qlonglong(1)));
        QCOMPARE(query.numRowsAffected(), 1);
        // -1 means that the size is unknown, in line with the QuerySize feature the driver does
        // not offer.
        QCOMPARE(query.size(), -1);
        QCOMPARE(query.result()->handle().typeName(), "sqlite3_stmt*");
    }

    void rowsAreWalkedForwardAndBack()
    {
        QVERIFY(m_connection->exec(QStringLiteral("INSERT INTO v VALUES (1), (2), (3)")));
        QSqlQuery query(db());
        QVERIFY(query.exec(QStringLiteral("SELECT x FROM v ORDER BY x")));
        // Going to the end first and then back to the first row works only if the rows passed on
        // the way are kept, as SQLite itself steps forward only.
        QVERIFY(query.last());
        QCOMPARE(query.value(0).toInt(), 3);
        QVERIFY(query.first());
        QCOMPARE(query.value(0).toInt(), 1);
        QVERIFY(query.seek(1));
        QCOMPARE(query.value(0).toInt(), 2);
        QSqlQuery forward(db());
        // Has to be set before the query is executed.
        forward.setForwardOnly(true);
        QVERIFY(forward.exec(QStringLiteral("SELECT x FROM v ORDER BY x")));
        // Positions count from zero, so this goes forward over two rows to the third, with the
        // value 3.
        QVERIFY(forward.seek(2));
        QCOMPARE(forward.value(0).toInt(), 3);
        // Executing again starts from the first row.
        QVERIFY(forward.exec());
        QVERIFY(forward.next());
        QCOMPARE(forward.value(0).toInt(), 1);
    }

    void repeatedNamedPlaceholderTakesOneValue()
    {
        QSqlQuery query(db());
        QVERIFY(query.prepare(QStringLiteral("SELECT :a + :a, :b")));
        // Bound once but used twice in the statement: 20 + 20 gives 40. The second name must still
        // get its own value.
        query.bindValue(QStringLiteral(":a"), 20);
        query.bindValue(QStringLiteral(":b"), QStringLiteral("b"));
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 40);
        QCOMPARE(query.value(1).toString(), QStringLiteral("b"));
    }

    void statementErrors_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("driverText");
        QTest::addColumn<QString>("nativeCode");
        // The first statement is misspelt, but since more text follows it, the error speaks of
        // multiple statements. A valid first statement followed by more text is no error, as
        // onlyTheFirstOfSeveralStatementsRuns shows.
        QTest::newRow("syntax error with text left") << "SELEC 1; SELECT 2"
                                                     << "Could not execute multiple statements at the same time"
                                                     << "21";
        QTest::newRow("missing table") << "SELECT * FROM missing"
                                       << "Could not execute statement"
                                       << "1";
        // The text just stops here, with no second statement behind it, so the general message
        // applies.
        QTest::newRow("text ends too early") << "SELECT * FROM"
                                             << "Could not execute statement"
                                             << "1";
    }
    void statementErrors()
    {
        QFETCH(QString, statement);
        QFETCH(QString, driverText);
        QFETCH(QString, nativeCode);
        QSqlQuery query(db());
        QVERIFY(!query.exec(statement));
        QCOMPARE(query.lastError().driverText(), driverText);
        QCOMPARE(query.lastError().nativeErrorCode(), nativeCode);
        QCOMPARE(query.lastError().type(), QSqlError::StatementError);
        QVERIFY(!query.lastError().databaseText().isEmpty());
    }

    void onlyTheFirstOfSeveralStatementsRuns()
    {
        QSqlQuery query(db());
        // The second SELECT is dropped without an error: there is one row with the value 1 and
        // then nothing.
        QVERIFY(query.exec(QStringLiteral("SELECT 1; SELECT 2")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 1);
        QVERIFY(!query.next());
    }

    void parameterCountMismatchHasNoNativeCode()
    {
        QSqlQuery query(db());
        QVERIFY(query.prepare(QStringLiteral("INSERT INTO v VALUES (?)")));
        // No value was bound for the placeholder. The driver finds this itself, so there is no
        // code from the engine to report.
        QVERIFY(!query.exec());
        QCOMPARE(query.lastError().driverText(), QStringLiteral("Mismatch in parameter count"));
        QVERIFY(query.lastError().nativeErrorCode().isEmpty());
        // The statement stays prepared: binding the value makes it work.
        query.addBindValue(5);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QCOMPARE(m_connection->scalar(QStringLiteral("SELECT x FROM v")).toInt(), 5);
    }

    void failedStepLeavesTheResultAfterTheLastRow()
    {
        QVERIFY(m_connection->exec(QStringLiteral("CREATE TABLE u (k INTEGER UNIQUE)")));
        QVERIFY(m_connection->exec(QStringLiteral("INSERT INTO u VALUES (1)")));
        QSqlQuery query(db());
        // The statement prepares without trouble and breaks the constraint only when it runs. That
        // is why even an INSERT gets the message about fetching a row.
        QVERIFY(!query.exec(QStringLiteral("INSERT INTO u VALUES (1)")));
        QCOMPARE(query.lastError().driverText(), QStringLiteral("Failed to fetch row"));
        QCOMPARE(query.lastError().nativeErrorCode(), QStringLiteral("19")); // SQLITE_CONSTRAINT
        QVERIFY(query.lastError().databaseText().contains(QLatin1String("UNIQUE")));
        // The position is past the end and not before the first row, so a loop over next() finds
        // nothing to read.
        QCOMPARE(query.at(), int(QSql::AfterLastRow));
        QVERIFY(!query.isActive());
    }

    void batchesRunOncePerRow_data()
    {
        QTest::addColumn<bool>("named");
        QTest::newRow("named") << true;
        QTest::newRow("positional") << false;
    }
    void batchesRunOncePerRow()
    {
        QFETCH(bool, named);
        QVERIFY(m_connection->exec(QStringLiteral("CREATE TABLE b (n INTEGER, s TEXT)")));
        QSqlQuery query(db());
        // Item i of each list makes up row i of the batch, so both lists have three entries.
        const QVariantList numbers { 1, 2, 3 };
        // The empty QVariant becomes NULL in the second row, which the check below shows as 2=-.
        const QVariantList texts { QStringLiteral("one"), QVariant(), QStringLiteral("three") };
        if (named) {
            QVERIFY(query.prepare(QStringLiteral("INSERT INTO b VALUES (:n, :s)")));
            query.bindValue(QStringLiteral(":n"), numbers);
            query.bindValue(QStringLiteral(":s"), texts);
        } else {
            QVERIFY(query.prepare(QStringLiteral("INSERT INTO b VALUES (?, ?)")));
            query.addBindValue(numbers);
            query.addBindValue(texts);
        }
        QVERIFY2(query.execBatch(), qPrintable(query.lastError().text()));
        QCOMPARE(
            m_connection->scalar(QStringLiteral("SELECT group_concat(n || '=' || coalesce(s, '-')) FROM b")).toString(),
            QStringLiteral("1=one,2=-,3=three"));
        // The batch lists are still bound afterwards.
        QCOMPARE(query.boundValue(0).toList(), numbers);
    }

    void batchWithoutValuesFails()
    {
        QSqlQuery query(db());
        // Without placeholders there is no list to say how many times the statement should run, so
        // the batch is refused.
        QVERIFY(query.prepare(QStringLiteral("INSERT INTO v VALUES (1)")));
        QVERIFY(!query.execBatch());
    }

    void failingBatchRowStopsTheBatch()
    {
        QVERIFY(m_connection->exec(QStringLiteral("CREATE TABLE u (k INTEGER UNIQUE)")));
        QSqlQuery query(db());
        QVERIFY(query.prepare(QStringLiteral("INSERT INTO u VALUES (?)")));
        // The first 1 is stored, the second breaks UNIQUE, and 2 is not tried any more. The batch
        // is not undone as a whole: the row stored before the failure remains.
        query.addBindValue(QVariantList { 1, 1, 2 });
        QVERIFY(!query.execBatch());
        QCOMPARE(m_connection->scalar(QStringLiteral("SELECT group_concat(k) FROM u")).toString(), QStringLiteral("1"));
    }

    void stringsBoundWithoutCopyOutliveRebinding()
    {
        QVERIFY(m_connection->exec(QStringLiteral("INSERT INTO v VALUES ('abc'), ('abd')")));
        QSqlQuery query(db());
        // Rows are then fetched as next() asks for them, so the statement is still running when
        // its parameter is bound again.
        query.setForwardOnly(true);
        QVERIFY(query.prepare(QStringLiteral("SELECT x FROM v WHERE x >= ? ORDER BY x")));
        query.addBindValue(QString(QStringLiteral("ab")).repeated(1));
        QVERIFY(query.exec());
        // The running statement must keep comparing with "ab". Were it to see the new value, 'abd'
        // >= 'zzz...' would be false and the second next() would find no row.
        query.bindValue(0, QStringLiteral("zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"));
        QVERIFY(query.next());
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("abd"));
    }
};

VRAX_TEST_MAIN(TestSQLite3MCResult)
#include "tst_sqlite3mcresult.moc"
