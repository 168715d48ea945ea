/*
 * Tests the sets database from both sides: the sqlite3 program prepares or reads the file, and
 * PolyvaneSetsDatabase opens it in between. The tests cover a new or empty file, a file with an
 * unexpected schema, listing and removing sets, use on two threads and a file that is no database.
 * A file that cannot be used is moved to the same path with ".old" added, and a new one takes its
 * place. The test functions run in the order they are declared, which matters because wasIntact()
 * keeps its answer for the whole process.
 */
#include "desktop/storage/PolyvaneSetsDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <memory>

namespace {
// Runs SQL on the sets file with the sqlite3 program; returns its output without the final line break.
QString sqlite3(const QString &sql, const QString &file = PolyvaneSetsDatabase::path())
{
    // Only standard output is returned, so an SQL error reaches the caller as missing text and not
    // as a status.
    QProcess process;
    process.start(QStringLiteral("sqlite3"), { file, sql });
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void writeFile(const QByteArray &content)
{
    // The directory may not exist yet on the first call. Empty content leaves a file of size 0,
    // which one of the tests asks for.
    QDir().mkpath(QFileInfo(PolyvaneSetsDatabase::path()).absolutePath());
    QFile file(PolyvaneSetsDatabase::path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Ends with a semicolon so that tests can append statements to it. The application id and the
// version are the ones a newly created file is checked for.
const char *const currentSchema = "PRAGMA application_id=1347634242; PRAGMA user_version=1; CREATE TABLE sets (_id "
                                  "INTEGER PRIMARY KEY AUTOINCREMENT,title VARCHAR); CREATE TABLE storageids (setid "
                                  "INTEGER,serverguid VARCHAR, username VARCHAR, type INTEGER DEFAULT 0,objid INTEGER "
                                  "DEFAULT -1);";
} // namespace

class TestPolyvaneSetsDatabase : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The ".old" file has to go too, or a row could read
    // what an earlier one had moved aside.
    void init()
    {
        QFile::remove(PolyvaneSetsDatabase::path());
        QFile::remove(PolyvaneSetsDatabase::path() + QStringLiteral(".old"));
    }

    void newFileIsReadableByTheSqliteProgram_data()
    {
        QTest::addColumn<bool>("emptyFile");
        QTest::newRow("missing") << false;
        QTest::newRow("size 0") << true;
    }

    void newFileIsReadableByTheSqliteProgram()
    {
        QFETCH(bool, emptyFile);
        if (emptyFile)
            writeFile(QByteArray());
        {
            // The block ends the object's life before the sqlite3 program runs, so the checks see
            // what is left in the file.
            PolyvaneSetsDatabase database;
            QVERIFY(database.isValid());
            QVERIFY(database.setIds().isEmpty());
        }
        QCOMPARE(sqlite3(QStringLiteral("PRAGMA application_id;")), QStringLiteral("1347634242"));
        QCOMPARE(sqlite3(QStringLiteral("PRAGMA user_version;")), QStringLiteral("1"));
        QCOMPARE(sqlite3(QStringLiteral("SELECT group_concat(name) FROM pragma_table_info('storageids');")),
            QStringLiteral("setid,serverguid,username,type,objid"));
        QCOMPARE(sqlite3(QStringLiteral("SELECT count(*) FROM sets;")), QStringLiteral("0"));
        QVERIFY(PolyvaneSetsDatabase::wasIntact());
    }

    void unexpectedShapeIsReplaced_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::newRow("user version 2") << QString::fromLatin1(currentSchema) + "PRAGMA user_version=2;";
        // Here the id and the version are right and only the last column is missing, so comparing
        // those two numbers is not enough to accept a file.
        QTest::newRow("storageids without objid")
            << "PRAGMA application_id=1347634242; PRAGMA user_version=1; CREATE TABLE sets (_id INTEGER PRIMARY KEY "
               "AUTOINCREMENT,title VARCHAR); CREATE TABLE storageids (setid INTEGER,serverguid VARCHAR, username "
               "VARCHAR, type INTEGER DEFAULT 0);";
    }

    void unexpectedShapeIsReplaced()
    {
        QFETCH(QString, schema);
        // The title marks the old file: it must turn up in the ".old" file, while the new one
        // starts without sets.
        sqlite3(schema + QStringLiteral("INSERT INTO sets (title) VALUES ('kept aside');"));
        {
            PolyvaneSetsDatabase database;
            QVERIFY(database.isValid());
            QVERIFY(database.setIds().isEmpty());
        }
        QCOMPARE(sqlite3(QStringLiteral("SELECT title FROM sets;"), PolyvaneSetsDatabase::path() + ".old"),
            QStringLiteral("kept aside"));
        QCOMPARE(sqlite3(QStringLiteral("PRAGMA user_version;")), QStringLiteral("1"));
        // Replacing a real database of another shape does not count as damage, unlike the text
        // file in the last test.
        QVERIFY(PolyvaneSetsDatabase::wasIntact());
    }

    void setsAreListedAndRemovedWithTheirSensors()
    {
        // In the new tables 'a' gets id 1 and 'b' id 2. Set 1 has object 10, set 2 has 11 and 12,
        // so removing set 2 must leave 10 alone.
        sqlite3(QString::fromLatin1(currentSchema)
            + "INSERT INTO sets (title) VALUES ('a'), ('b');"
              "INSERT INTO storageids VALUES (1, 'g', 'u', 7, 10), (2, 'g', 'u', 7, 11), (2, 'g', 'u', 7, 12);");
        {
            PolyvaneSetsDatabase database;
            QCOMPARE(database.setIds(), (QList<int> { 1, 2 }));
            database.removeSet(2);
            QCOMPARE(database.setIds(), QList<int> { 1 });
        }
        QCOMPARE(sqlite3(QStringLiteral("SELECT group_concat(objid) FROM storageids;")), QStringLiteral("10"));
    }

    // Objects used on different threads have connections of their own: dropping one leaves the other working.
    void objectsDoNotShareTheirConnection()
    {
        sqlite3(QString::fromLatin1(currentSchema) + "INSERT INTO sets (title) VALUES ('a');");
        // Stays open while the other thread creates and destroys its own object, and is used only
        // after that.
        PolyvaneSetsDatabase first;
        QList<int> seenByOther;
        QThread *other = QThread::create([&] {
            PolyvaneSetsDatabase second;
            seenByOther = second.setIds();
        });
        other->start();
        // Waiting for the thread also makes it valid to read seenByOther here, which the thread
        // wrote without a lock.
        QVERIFY(other->wait(10000));
        delete other;
        QCOMPARE(seenByOther, QList<int> { 1 });
        QCOMPARE(first.setIds(), QList<int> { 1 });
    }

    // Last: a foreign file marks the file as not intact for the rest of the process.
    void textFileIsMovedAside()
    {
        writeFile("just some notes, not a database\n");
        {
            PolyvaneSetsDatabase database;
            QVERIFY(database.isValid());
        }
        QFile old(PolyvaneSetsDatabase::path() + QStringLiteral(".old"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("just some notes, not a database\n"));
        QCOMPARE(sqlite3(QStringLiteral("PRAGMA application_id;")), QStringLiteral("1347634242"));
        QVERIFY(!PolyvaneSetsDatabase::wasIntact());
        // Opens the good file that replaced the text file: this must not set the flag back.
        PolyvaneSetsDatabase again;
        QVERIFY(!PolyvaneSetsDatabase::wasIntact());
    }
};

VRAX_TEST_MAIN(TestPolyvaneSetsDatabase)
#include "tst_polyvanesetsdatabase.moc"
