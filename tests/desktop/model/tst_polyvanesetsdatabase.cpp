/*
 * Checks the sets file from two sides: the database class works on it in this process, while the
 * sqlite3 program seeds it beforehand or reads it back afterwards, so a mistake in the class
 * cannot confirm itself. A test typically writes a schema and rows as SQL, runs one call of the
 * class, then compares the stored rows. The file is removed before each test, but the object
 * cache, the registered account and the intact flag live as long as the process. The sensors
 * cached here therefore use object ids of their own per test, and the test that lowers the flag
 * has to stay at the end.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "support/Sqlite3Program.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <memory>

namespace {
// SQL on the sets file, read by a program of its own.
QString sqlite3(const QString &sql, const QString &file = PolyvaneSetsDatabase::path())
{
    return runSqlite3(file, sql);
}

// The folder is created first because a test may write before any database object has existed. An
// empty array still leaves a file of size 0, which is what the "size 0" row needs. QVERIFY returns
// only from this helper: a failed open marks the test as failed, but the caller runs on.
void writeFile(const QByteArray &content)
{
    QDir().mkpath(QFileInfo(PolyvaneSetsDatabase::path()).absolutePath());
    QFile file(PolyvaneSetsDatabase::path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Must stay in step with the shape the class accepts, or the seeded file is moved to ".old" and
// the tests see an empty database. The seeds insert into storageids without naming columns, so the
// column order counts too. In a fresh file the first title inserted gets _id 1, the second 2.
const char *const currentSchema = "PRAGMA application_id=1347634242; PRAGMA user_version=1; CREATE TABLE sets (_id "
                                  "INTEGER PRIMARY KEY AUTOINCREMENT,title VARCHAR); CREATE TABLE storageids (setid "
                                  "INTEGER,serverguid VARCHAR, username VARCHAR, type INTEGER DEFAULT 0,objid INTEGER "
                                  "DEFAULT -1);";

// Rows with guid-1 and admin belong to the account registered under SQL id 5 in initTestCase; the
// expected strings below spell the same pair out.
const AccountKey key(QStringLiteral("guid-1"), QStringLiteral("admin"));
constexpr int accountId = 5;

// The sensor names its account only by SQL id. The guid and user name in the stored rows come from
// the account behind that id, so it has to be registered first.
Sensor sensorOf(int objId, const QString &name = QString())
{
    Sensor sensor;
    sensor.setObjId(objId);
    sensor.setName(name);
    sensor.setAccountSqlId(accountId);
    return sensor;
}

// The inner ORDER BY fixes the sequence, for example "1:guid-1:admin:7:3001 2:guid-1:admin:7:12".
// A row with a NULL in one of these columns would be missing from the text, since joining with
// NULL gives NULL and group_concat skips it.
QString storedSensors()
{
    return sqlite3(QStringLiteral("SELECT group_concat(setid || ':' || serverguid || ':' || username || ':' || type "
                                  "|| ':' || objid, ' ') FROM (SELECT * FROM storageids ORDER BY setid, objid);"));
}

// Keeps the order of the set's items, so comparing the result checks the order as well.
QList<int> objIdsOf(const PolyvaneSet &set)
{
    QList<int> ids;
    for (const StorageId &item : set.items())
        ids.append(RAMObjectDataStorage::instance()->objectId(item));
    return ids;
}
} // namespace

// QtTest runs the slots in the order they are declared, and a slot ending in _data supplies the
// rows for the slot of the same name.
class TestPolyvaneSetsDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        auto *account = new Account;
        account->setSqlId(accountId);
        account->setServerGuid(key.serverGuid());
        account->setUsername(key.username());
        CentralInformationManager::instance()->addOrUpdateAccount(account);
    }

    // Runs before each data row too. The ".old" file goes as well, so that a leftover from an
    // earlier row cannot pass for a file moved aside by the current one.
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
            // The block destroys the object before the other program looks, so the checks below
            // see what it leaves behind.
            PolyvaneSetsDatabase database;
            QVERIFY(database.isValid());
            QVERIFY(database.setIds().isEmpty());
        }
        QCOMPARE(sqlite3(QStringLiteral("PRAGMA application_id;")), QStringLiteral("1347634242"));
        QCOMPARE(sqlite3(QStringLiteral("PRAGMA user_version;")), QStringLiteral("1"));
        // Order matters here, not just presence: rows are inserted by position elsewhere in these
        // tests.
        QCOMPARE(sqlite3(QStringLiteral("SELECT group_concat(name) FROM pragma_table_info('storageids');")),
            QStringLiteral("setid,serverguid,username,type,objid"));
        QCOMPARE(sqlite3(QStringLiteral("SELECT count(*) FROM sets;")), QStringLiteral("0"));
        QVERIFY(PolyvaneSetsDatabase::wasIntact());
    }

    void unexpectedShapeIsReplaced_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::newRow("user version 2") << QString::fromLatin1(currentSchema) + "PRAGMA user_version=2;";
        QTest::newRow("storageids without objid")
            << "PRAGMA application_id=1347634242; PRAGMA user_version=1; CREATE TABLE sets (_id INTEGER PRIMARY KEY "
               "AUTOINCREMENT,title VARCHAR); CREATE TABLE storageids (setid INTEGER,serverguid VARCHAR, username "
               "VARCHAR, type INTEGER DEFAULT 0);";
    }

    void unexpectedShapeIsReplaced()
    {
        QFETCH(QString, schema);
        // The title marks the file, so that it can be recognised once it has been moved.
        sqlite3(schema + QStringLiteral("INSERT INTO sets (title) VALUES ('kept aside');"));
        {
            PolyvaneSetsDatabase database;
            QVERIFY(database.isValid());
            QVERIFY(database.setIds().isEmpty());
        }
        QCOMPARE(sqlite3(QStringLiteral("SELECT title FROM sets;"), PolyvaneSetsDatabase::path() + ".old"),
            QStringLiteral("kept aside"));
        QCOMPARE(sqlite3(QStringLiteral("PRAGMA user_version;")), QStringLiteral("1"));
        // A database of another shape does not lower the flag, unlike the text file in the last
        // test.
        QVERIFY(PolyvaneSetsDatabase::wasIntact());
    }

    // The schema has no foreign key, so deleting set 2 does not by itself delete its sensor rows
    // 11 and 12; removeSet has to. Only 10, held by set 1, may remain.
    void setsAreListedAndRemovedWithTheirSensors()
    {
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
        PolyvaneSetsDatabase first;
        QList<int> seenByOther;
        QThread *other = QThread::create([&] {
            PolyvaneSetsDatabase second;
            seenByOther = second.setIds();
        });
        other->start();
        QVERIFY(other->wait(TestWaits::bound));
        delete other;
        // Read only after wait() has returned, so the other thread is done writing the list.
        QCOMPARE(seenByOther, QList<int> { 1 });
        QCOMPARE(first.setIds(), QList<int> { 1 });
    }

    void newSetIsStoredWithTheSensorsTheStorageKnows()
    {
        PolyvaneSet set;
        set.setTitle(QStringLiteral("Core routers"));
        for (int objId : { 2001, 2002, 2003 })
            set.addSensor(sensorOf(objId));
        // Dropped from the cache since: nothing says which sensor it was.
        QVERIFY(RAMObjectDataStorage::instance()->deleteItem(set.items().at(1)));
        int id = -1;
        {
            PolyvaneSetsDatabase database;
            id = database.saveSet(set);
        }
        QCOMPARE(sqlite3(QStringLiteral("SELECT group_concat(_id || ':' || title) FROM sets;")),
            QStringLiteral("%1:Core routers").arg(id));
        // Saving does not touch the set passed in; the new id is available only as the return
        // value.
        QCOMPARE(set.sqlId(), -1);
        QCOMPARE(storedSensors(), QStringLiteral("%1:guid-1:admin:7:2001 %1:guid-1:admin:7:2003").arg(id));
    }

    void storedSetIsReplacedWhole()
    {
        sqlite3(QString::fromLatin1(currentSchema)
            + "INSERT INTO sets (title) VALUES ('old'), ('other');"
              "INSERT INTO storageids VALUES (1, 'guid-1', 'admin', 7, 10), (1, 'guid-1', 'admin', 7, 11),"
              "(2, 'guid-1', 'admin', 7, 12);");
        PolyvaneSet set;
        // An id other than -1 makes saveSet replace that row instead of adding one. Sensors 10 and
        // 11 give way to 3001, while set 2 keeps its 12.
        set.setSqlId(1);
        set.setTitle(QStringLiteral("new"));
        set.addSensor(sensorOf(3001));
        PolyvaneSetsDatabase database;
        QCOMPARE(database.saveSet(set), 1);
        QCOMPARE(sqlite3(QStringLiteral("SELECT group_concat(title) FROM sets;")), QStringLiteral("new,other"));
        QCOMPARE(storedSensors(), QStringLiteral("1:guid-1:admin:7:3001 2:guid-1:admin:7:12"));
    }

    void loadedSetHoldsItsSensors()
    {
        // Cached under its name before loading, so the check for "Ping" shows that loading keeps
        // the fuller record already there.
        const StorageId known
            = RAMObjectDataStorage::instance()->updateItem(sensorOf(4001, QStringLiteral("Ping")), key);
        sqlite3(QString::fromLatin1(currentSchema)
            + "INSERT INTO sets (title) VALUES ('Mixed');"
              "INSERT INTO storageids VALUES (1, 'guid-1', 'admin', 7, 4001), (1, 'guid-1', 'admin', 6, 40),"
              "(1, 'guid-1', 'admin', 7, 4002), (1, 'guid-9', 'nobody', 7, 4003);");
        PolyvaneSetsDatabase database;
        std::unique_ptr<PolyvaneSet> set(database.loadSet(1));
        QVERIFY(set);
        QVERIFY(!set->parent());
        QCOMPARE(set->sqlId(), 1);
        QCOMPARE(set->title(), QStringLiteral("Mixed"));
        // The device row is skipped; the sensor of an account this client does not have cannot be shown.
        QCOMPARE(objIdsOf(*set), (QList<int> { 4001, 4002 }));
        QCOMPARE(set->items().first(), known);
        QCOMPARE(RAMObjectDataStorage::instance()->sensor(known).name(), QStringLiteral("Ping"));
        // The last item is 4002, which this test never cached: loading has to work out account 5
        // from the guid and user name in the row.
        QCOMPARE(RAMObjectDataStorage::instance()->accountSqlId(set->items().last()), accountId);
        QVERIFY(!database.loadSet(2));
    }

    void savedSetLoadsAgain()
    {
        PolyvaneSet set;
        set.setTitle(QStringLiteral("Round trip"));
        set.addSensor(sensorOf(5001));
        set.addSensor(sensorOf(5002));
        PolyvaneSetsDatabase database;
        const int id = database.saveSet(set);
        QVERIFY(id > 0);
        std::unique_ptr<PolyvaneSet> loaded(database.loadSet(id));
        QVERIFY(loaded);
        QCOMPARE(loaded->title(), set.title());
        QCOMPARE(loaded->items(), set.items());
    }

    // A refused write leaves what was stored: no sensors under a made-up set, no set stripped of its sensors.
    void refusedWritesKeepTheFile_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("setId");
        QTest::addColumn<int>("expectedId");
        // ABORT undoes only the failing statement, so whatever the save changed before it must be
        // rolled back by saveSet. With set id 1 the call still returns 1, so it is the stored rows
        // that show the outcome.
        QTest::newRow("new set") << "CREATE TRIGGER refuse BEFORE INSERT ON sets BEGIN SELECT RAISE(ABORT, 'no'); END;"
                                 << -1 << -1;
        QTest::newRow("sensors of a stored set")
            << "CREATE TRIGGER refuse BEFORE INSERT ON storageids BEGIN SELECT RAISE(ABORT, 'no'); END;" << 1 << 1;
    }

    void refusedWritesKeepTheFile()
    {
        QFETCH(QString, refusal);
        QFETCH(int, setId);
        QFETCH(int, expectedId);
        // The trigger comes after the seed rows, otherwise it would refuse those as well.
        sqlite3(QString::fromLatin1(currentSchema)
            + "INSERT INTO sets (title) VALUES ('kept'); INSERT INTO storageids VALUES (1, 'guid-1', 'admin', 7, 10);"
            + refusal);
        PolyvaneSet set;
        set.setSqlId(setId);
        set.addSensor(sensorOf(6001));
        PolyvaneSetsDatabase database;
        QCOMPARE(database.saveSet(set), expectedId);
        QCOMPARE(storedSensors(), QStringLiteral("1:guid-1:admin:7:10"));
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
        // Opens the good file the first object made, and the flag stays lowered all the same.
        PolyvaneSetsDatabase again;
        QVERIFY(!PolyvaneSetsDatabase::wasIntact());
    }
};

VRAX_TEST_MAIN(TestPolyvaneSetsDatabase)
#include "tst_polyvanesetsdatabase.moc"
