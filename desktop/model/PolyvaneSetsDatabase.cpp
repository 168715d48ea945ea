/*
 * Stores each set as a title row in sets and one row per sensor in storageids, tied by setid. The
 * constructor opens the file and checks application id, version and columns in that order; a
 * failed check goes through reset, which moves the file away and opens an empty one. The calls
 * that read or change sets do nothing when db is null. Sensors are written by server guid, user
 * name and object id, and loading turns these back into records through the object data storage.
 * The intact flag and the kept path are shared by all objects of the process.
 */
#include "PolyvaneSetsDatabase.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "shared/Paths.h"

#include <QAtomicInt>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace PolyvaneSetsDatabaseInternal {
// Starts at 1 and is only ever set to 0, so one failed first open marks the rest of the process's
// run.
QAtomicInt intact(1);
// Objects on several threads may set a file aside.
QMutex keptMutex;
QString kept;

QVariant firstValue(QSqlQuery &query)
{
    return query.next() ? query.value(0) : QVariant();
}
} // namespace PolyvaneSetsDatabaseInternal

PolyvaneSetsDatabase::PolyvaneSetsDatabase()
    // A name of its own per object: a fixed name would let one thread's object take over and then remove the
    // connection another thread is using.
    : connectionName(QStringLiteral("PolyvaneSetDatabaseConnection-%1").arg(QUuid::createUuid().toString()))
{
    const bool first = open();
    if (!first) {
        qWarning() << "Polyvane Sets database was corrupted, clearing the database!";
        const bool done = reset();
        if (!db)
            qCritical() << "Polyvane Sets database opening failed: " << done;
    }
    if (db) {
        bool ok = true;
        // A file just created by open passes this and the column check, because createSchema wrote
        // both. userVersion gives -1 for a version it cannot read, which also leads to a reset.
        if (userVersion() != userVersionValue) {
            ok = reset();
            if (!ok)
                qCritical() << "Polyvane Sets database version reset failed: " << ok;
        }
        if (ok && !hasExpectedColumns()) {
            ok = reset();
            if (!db)
                qCritical() << "Polyvane Sets database opening failed: " << ok;
        }
    }
    // Depends on the first open alone: a reset for another version or other columns leaves the
    // flag as it was.
    if (!first)
        PolyvaneSetsDatabaseInternal::intact.storeRelaxed(0);
}

PolyvaneSetsDatabase::~PolyvaneSetsDatabase()
{
    close();
}

bool PolyvaneSetsDatabase::isValid() const
{
    return db != nullptr;
}

bool PolyvaneSetsDatabase::wasIntact()
{
    return PolyvaneSetsDatabaseInternal::intact.loadRelaxed() != 0;
}

QString PolyvaneSetsDatabase::path()
{
    return appDataFolderPath() + QStringLiteral("/polyvanesets.db");
}

QString PolyvaneSetsDatabase::keptPath()
{
    QMutexLocker locker(&PolyvaneSetsDatabaseInternal::keptMutex);
    return PolyvaneSetsDatabaseInternal::kept;
}

bool PolyvaneSetsDatabase::isNewFile() const
{
    const QFileInfo file(path());
    return !file.exists() || file.size() == 0;
}

bool PolyvaneSetsDatabase::open()
{
    // Asked before the connection opens, since SQLite may create the file then. A file of 0 bytes
    // counts as new too and gets the schema.
    const bool isNew = isNewFile();
    QDir().mkpath(QFileInfo(path()).absolutePath());
    db = std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName));
    db->setDatabaseName(path());
    if (!db->open() || !db->isValid())
        return false;
    if (isNew) {
        if (createSchema())
            return true;
        // Leaves db null, so that no caller works on a half-made schema.
        close();
        return false;
    }
    // An existing file is checked here only for its application id; version and columns are
    // checked by the constructor.
    return !hasForeignApplicationId();
}

// The column names and their order must match the lists in hasExpectedColumns, or a new file would
// be taken for a wrong one at the next start. AUTOINCREMENT keeps the id of a removed set from
// being given to a later one.
bool PolyvaneSetsDatabase::createSchema()
{
    QSqlQuery query(*db);
    return query.exec(QStringLiteral("PRAGMA application_id=%1").arg(applicationIdValue))
        && query.exec(QStringLiteral("PRAGMA user_version=%1").arg(userVersionValue))
        && query.exec(QStringLiteral("CREATE TABLE sets (_id INTEGER PRIMARY KEY AUTOINCREMENT,title VARCHAR)"))
        && query.exec(QStringLiteral("CREATE TABLE storageids (setid INTEGER,serverguid VARCHAR, username VARCHAR, "
                                     "type INTEGER DEFAULT 0,objid INTEGER DEFAULT -1)"));
}

bool PolyvaneSetsDatabase::hasForeignApplicationId()
{
    if (!db)
        return false;
    QSqlQuery query(*db);
    query.exec(QStringLiteral("PRAGMA application_id"));
    bool ok = false;
    int id = PolyvaneSetsDatabaseInternal::firstValue(query).toInt(&ok);
    // SQLite reports 0 for a file that never had an id set, and a failed read is treated alike;
    // both differ from applicationIdValue.
    if (!ok)
        id = 0;
    if (id == applicationIdValue)
        return false;
    qWarning() << "Sets database is corrupted!";
    return true;
}

int PolyvaneSetsDatabase::userVersion()
{
    if (!db)
        return -1;
    QSqlQuery query(*db);
    query.exec(QStringLiteral("PRAGMA user_version"));
    bool ok = false;
    const int version = PolyvaneSetsDatabaseInternal::firstValue(query).toInt(&ok);
    return ok ? version : -1;
}

bool PolyvaneSetsDatabase::hasExpectedColumns()
{
    return tableColumnsEqual(QStringLiteral("sets"), QStringLiteral("_id,title"))
        && tableColumnsEqual(QStringLiteral("storageids"), QStringLiteral("setid,serverguid,username,type,objid"));
}

bool PolyvaneSetsDatabase::tableColumnsEqual(const QString &table, const QString &expected)
{
    if (!db)
        return true;
    QSqlQuery query(*db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        return false;
    // table_info gives one row per column with the name in field 1, so the sets table yields
    // "_id,title,". A missing table gives an empty string and so counts as different.
    QString columns;
    while (query.next())
        columns += query.value(1).toString() + QLatin1Char(',');
    return columns == expected + QLatin1Char(',');
}

bool PolyvaneSetsDatabase::reset()
{
    // The connection goes first, because some platforms refuse to rename an open file.
    close();
    if (QFileInfo::exists(path())) {
        // A free name: a file kept at an earlier start may still hold sets the user wants back.
        const QString kept = freeKeptName(path());
        // On failure db stays null and the file stays where it is, so nothing is written over it.
        if (!QFile::rename(path(), kept))
            return false;
        qInfo() << "The Polyvane sets file that could not be used is kept as" << kept;
        QMutexLocker locker(&PolyvaneSetsDatabaseInternal::keptMutex);
        PolyvaneSetsDatabaseInternal::kept = kept;
    }
    return open();
}

void PolyvaneSetsDatabase::close()
{
    if (db) {
        // Qt wants every QSqlDatabase copy gone before removeDatabase, hence db is reset first. A
        // name that is not registered is ignored there, so close may run twice, as it does when
        // createSchema fails and reset follows.
        db->close();
        db.reset();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

QList<int> PolyvaneSetsDatabase::setIds()
{
    QList<int> ids;
    if (!db)
        return ids;
    QSqlQuery query(*db);
    if (!query.exec(QStringLiteral("SELECT _id FROM sets")))
        return ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

PolyvaneSet *PolyvaneSetsDatabase::loadSet(int id)
{
    if (!db)
        return nullptr;
    QSqlQuery query(*db);
    query.prepare(QStringLiteral("SELECT _id, title FROM sets WHERE _id=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec() || !query.next())
        return nullptr;
    auto set = std::make_unique<PolyvaneSet>();
    set->setSqlId(query.value(QStringLiteral("_id")).toInt());
    set->setTitle(query.value(QStringLiteral("title")).toString());
    query.clear();

    query.prepare(QStringLiteral("SELECT setid, serverguid, username, type, objid FROM storageids WHERE setid=:id"));
    query.bindValue(QStringLiteral(":id"), set->sqlId());
    query.exec();
    const int guidColumn = query.record().indexOf(QStringLiteral("serverguid"));
    const int userColumn = query.record().indexOf(QStringLiteral("username"));
    const int typeColumn = query.record().indexOf(QStringLiteral("type"));
    const int objIdColumn = query.record().indexOf(QStringLiteral("objid"));
    RAMObjectDataStorage *storage = RAMObjectDataStorage::instance();
    while (query.next()) {
        const int type = query.value(typeColumn).toInt();
        if (type != Vrax::SensorType)
            continue;
        const int objId = query.value(objIdColumn).toInt();
        const AccountKey key(query.value(guidColumn).toString(), query.value(userColumn).toString());
        const Account *account = CentralInformationManager::instance()->findAccount(key);
        const int accountId = account ? account->sqlId() : -1;
        // The stored key and object id are looked up in the data storage. Without a valid match, a
        // row for object 2001 whose account has id 3 becomes a Sensor with only these two numbers;
        // when the account is not found either, -1 takes the place of the 3.
        const StorageId stored = storage->storageId(objId, type, key);
        Sensor sensor;
        if (stored.isValid()) {
            sensor = storage->sensor(stored);
            // A known sensor keeps its own account id; only one without gets the id found through
            // the key.
            if (sensor.accountSqlId() == -1)
                sensor.setAccountSqlId(accountId);
        } else {
            sensor.setObjId(objId);
            sensor.setAccountSqlId(accountId);
        }
        set->addSensor(sensor);
    }
    return set.release();
}

int PolyvaneSetsDatabase::saveSet(const PolyvaneSet &set)
{
    if (set.sqlId() == -1)
        return insertSet(set);
    updateSet(set);
    return set.sqlId();
}

int PolyvaneSetsDatabase::insertSet(const PolyvaneSet &set)
{
    if (!db)
        return -1;
    QSqlQuery query(*db);
    query.prepare(QStringLiteral("INSERT INTO sets (title) values (:title)"));
    query.bindValue(QStringLiteral(":title"), set.title());
    // Without a row of its own the sensors would land under a made-up id and join whatever set later gets it.
    if (!query.exec()) {
        qWarning() << "Couldn't insert a set: " << query.lastError().text();
        return -1;
    }
    // Taken from the insert itself, as the sensor rows need this id for their setid.
    const int id = query.lastInsertId().toInt();
    insertStorageIds(set.items(), id);
    return id;
}

void PolyvaneSetsDatabase::updateSet(const PolyvaneSet &set)
{
    if (!db)
        return;
    QSqlQuery query(*db);
    query.prepare(QStringLiteral("UPDATE sets SET title=:title WHERE _id=:id"));
    query.bindValue(QStringLiteral(":id"), set.sqlId());
    query.bindValue(QStringLiteral(":title"), set.title());
    if (query.exec())
        insertStorageIds(set.items(), set.sqlId(), true);
    else
        qWarning() << "Couldn't update a set: " << query.lastError().text();
}

bool PolyvaneSetsDatabase::insertStorageIds(const QList<StorageId> &items, int setId, bool replace)
{
    // Uses db without a test: insertSet and updateSet have already returned when it is null.
    if (!db->transaction())
        return false;
    // Inside the transaction, so that a failed save cannot leave the set without its sensors.
    if (replace)
        deleteStorageIds(setId);
    RAMObjectDataStorage *storage = RAMObjectDataStorage::instance();
    QSqlQuery query(*db);
    query.prepare(QStringLiteral("INSERT INTO storageids (setid, serverguid, username, type, objid) values (:setid, "
                                 ":serverguid, :username, :type, :objid)"));
    for (const StorageId &item : items) {
        // An item of another type, or a sensor whose object id is -1 in the data storage, gets no
        // row.
        const int objId = item.type() == Vrax::SensorType ? storage->sensor(item).objId() : -1;
        if (objId == -1)
            continue;
        const AccountKey key = storage->accountKey(item);
        query.bindValue(QStringLiteral(":setid"), setId);
        query.bindValue(QStringLiteral(":serverguid"), key.serverGuid());
        query.bindValue(QStringLiteral(":username"), key.username());
        query.bindValue(QStringLiteral(":type"), item.type());
        query.bindValue(QStringLiteral(":objid"), objId);
        if (!query.exec()) {
            qWarning() << "Couldn't store the sensors of a set: " << query.lastError().text();
            // Also brings back the rows deleted above when replacing.
            db->rollback();
            return false;
        }
    }
    if (db->commit())
        return true;
    db->rollback();
    return false;
}

void PolyvaneSetsDatabase::deleteStorageIds(int setId)
{
    // Runs inside the caller's transaction when sensors are replaced, and as a statement of its
    // own from removeSet.
    QSqlQuery query(*db);
    query.prepare(QStringLiteral("DELETE FROM storageids WHERE setid=:id"));
    query.bindValue(QStringLiteral(":id"), setId);
    query.exec();
}

void PolyvaneSetsDatabase::removeSet(int id)
{
    if (!db)
        return;
    QSqlQuery query(*db);
    query.prepare(QStringLiteral("DELETE FROM sets WHERE _id=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    // The sensor rows go only after the set's own row did, so a failed delete leaves the set
    // whole.
    if (query.exec())
        deleteStorageIds(id);
    else
        qWarning() << "Couldn't remove a set: " << query.lastError().text();
}
