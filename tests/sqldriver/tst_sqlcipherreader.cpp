/*
 * Passes encrypted database files between the driver and a separate Node.js script, in both
 * directions, with ASCII and non-ASCII passwords. One side writes the table t and the other must
 * read the same rows, so a mistake shared by the driver's own write and read paths still shows. In
 * between, the plain sqlite3 program has to fail on the file. The last test turns that round: once
 * the key is removed, sqlite3 must succeed.
 */
#include "SqlDriverFixture.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using SqlDriverFixture::Connection;

// Files of the driver against an independent SQLCipher 4 implementation (Node.js with the npm build of SQLite3
// Multiple Ciphers), and against the plain sqlite3 program, which must not read them.
class TestSqlCipherReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    struct Run
    {
        // Stays false if node cannot be started, runs out of time, crashes or exits with a
        // non-zero code.
        bool ok = false;
        QByteArray output;
    };

    static Run runReader(const QString &mode, const QString &file, const QString &password)
    {
        QProcess node;
        // Error text goes to the test's own output, which keeps standard output pure JSON for the
        // parser.
        node.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        node.start(QStringLiteral("node"), { qEnvironmentVariable("VRAX_SQLCIPHER_READER"), mode, file, password });
        Run run;
        // The wait is two minutes; the exit code means something only after a normal exit, hence
        // the order of the checks.
        run.ok = node.waitForFinished(120000) && node.exitStatus() == QProcess::NormalExit && node.exitCode() == 0;
        run.output = node.readAllStandardOutput();
        return run;
    }

    static bool plainSqlite3Reads(const QString &file)
    {
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), file, QStringLiteral("SELECT * FROM t") });
        return sqlite.waitForFinished() && sqlite.exitCode() == 0;
    }

private slots:
    void passwords_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("ascii") << "s3cret pass";
        QTest::newRow("non-ascii") << QStringLiteral("pässwörd ✓ 密码");
    }

    void readerReadsWhatTheDriverWrote_data() { passwords_data(); }
    void readerReadsWhatTheDriverWrote()
    {
        QFETCH(QString, password);
        const QString file = m_dir.filePath(QStringLiteral("driver-%1.sqlite").arg(QTest::currentDataTag()));
        {
            // The block destroys the connection before other processes open the file.
            Connection c(file);
            QVERIFY(c.open(password, SqlDriverFixture::createKey));
            QVERIFY(c.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)")));
            QVERIFY(c.exec(QStringLiteral("INSERT INTO t (v) VALUES ('from the driver'), ('ünïcode')")));
        }
        QVERIFY(!plainSqlite3Reads(file));
        // One extra character must be enough to make the reader fail.
        QVERIFY(!runReader(QStringLiteral("read"), file, password + QLatin1Char('!')).ok);

        const Run run = runReader(QStringLiteral("read"), file, password);
        QVERIFY(run.ok);
        const QJsonArray rows = QJsonDocument::fromJson(run.output).array();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).toObject().value(QStringLiteral("v")).toString(), QStringLiteral("from the driver"));
        QCOMPARE(rows.at(1).toObject().value(QStringLiteral("v")).toString(), QStringLiteral("ünïcode"));
    }

    void driverReadsWhatTheReaderWrote_data() { passwords_data(); }
    void driverReadsWhatTheReaderWrote()
    {
        QFETCH(QString, password);
        const QString file = m_dir.filePath(QStringLiteral("node-%1.sqlite").arg(QTest::currentDataTag()));
        QVERIFY(runReader(QStringLiteral("write"), file, password).ok);
        QVERIFY(!plainSqlite3Reads(file));
        Connection c(file);
        QVERIFY2(c.open(password), qPrintable(c.db().lastError().text()));
        // Joining the rows into one string checks their number, order and text in a single
        // comparison.
        QCOMPARE(c.scalar(QStringLiteral("SELECT group_concat(v, '|') FROM t")).toString(),
            QStringLiteral("from node|ünïcode"));
    }

    void removingTheKeyHandsTheFileToPlainSqlite()
    {
        const QString file = m_dir.filePath(QStringLiteral("plain.sqlite"));
        QVERIFY(runReader(QStringLiteral("write"), file, QStringLiteral("pw")).ok);
        {
            Connection c(file);
            QVERIFY(c.open(QStringLiteral("pw"), SqlDriverFixture::removeKey));
        }
        QVERIFY(plainSqlite3Reads(file));
    }
};

VRAX_TEST_MAIN(TestSqlCipherReader)
#include "tst_sqlcipherreader.moc"
