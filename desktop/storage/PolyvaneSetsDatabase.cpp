/*
 * Opens the sets file and repairs it by replacement: the constructor opens it, checks application
 * id, version and columns in turn, and calls reset when a check fails. reset closes the
 * connection, moves the file aside and runs open again, which builds the schema in a new file. The
 * methods share `db`, which is null after close, and the queries on the sets do nothing then. Only
 * the flag behind wasIntact is shared between objects.
 */
#include "PolyvaneSetsDatabase.h"

#include "shared/Paths.h"

#include <QAtomicInt>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace PolyvaneSetsDatabaseInternal {
// Goes from 1 to 0 and never back. Atomic because objects on several threads may touch it; relaxed
// order is enough, as no other data depends on it.
QAtomicInt intact(1);

QVariant firstValue(QSqlQuery &query)
{
    // A query that failed or has no row gives an invalid value, whose toInt reports failure to the
    // callers.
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
        // An unreadable version comes back as -1, which differs from the expected number and so
        // leads to a reset too.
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
    // Tells of the first open alone: a reset for a wrong version or wrong columns leaves the flag
    // as it is.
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

bool PolyvaneSetsDatabase::isNewFile() const
{
    const QFileInfo file(path());
    // An empty file counts as new, since SQLite takes zero bytes for an empty database and open
    // can then create the tables in it.
    return !file.exists() || file.size() == 0;
}

bool PolyvaneSetsDatabase::open()
{
    const bool isNew = isNewFile();
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(path()).absolutePath());
    db = std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName));
    db->setDatabaseName(path());
    if (!db->open() || !db->isValid())
        return false;
    if (isNew) {
        if (createSchema())
            return true;
        // Tables may be half made by now. The file is no longer empty, so the next open would
        // check it instead of completing it; the constructor's reset moves it aside.
        close();
        return false;
    }
    return !hasForeignApplicationId();
}

bool PolyvaneSetsDatabase::createSchema()
{
    QSqlQuery query(*db);
    // Later opens compare both numbers, and hasExpectedColumns compares the column names in this
    // order, so a change to the tables has to be made there as well.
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
    // SQLite reads a file's content only at the first query, so a file that is no database can
    // open without error and fail here. It then counts as id 0, like a database that was never
    // stamped, and is taken as foreign.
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
    QString columns;
    // Column 1 of table_info is the name. The names are joined with a comma after each, so "sets"
    // gives "_id,title,"; a missing table yields no rows and an empty text, which does not match.
    // Order and letter case count, column types do not.
    while (query.next())
        columns += query.value(1).toString() + QLatin1Char(',');
    return columns == expected + QLatin1Char(',');
}

bool PolyvaneSetsDatabase::reset()
{
    close();
    const QString old = path() + QStringLiteral(".old");
    // QFile::rename does not overwrite, so the previous backup has to go first; one old file is
    // kept at most.
    QFile::remove(old);
    if (QFileInfo::exists(path()) && !QFile::rename(path(), old))
        return false;
    return open();
}

void PolyvaneSetsDatabase::close()
{
    if (db) {
        db->close();
        // The QSqlDatabase object must be gone before removeDatabase, or Qt warns that the
        // connection is still in use.
        db.reset();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

QList<int> PolyvaneSetsDatabase::setIds()
{
    QList<int> ids;
    // No database, a failed query and a file without sets all give the same empty list.
    if (!db)
        return ids;
    QSqlQuery query(*db);
    if (!query.exec(QStringLiteral("SELECT _id FROM sets")))
        return ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

void PolyvaneSetsDatabase::deleteStorageIds(int setId)
{
    // Uses `db` unchecked; removeSet has tested it before calling.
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
    // The tables have no foreign key, so the set's storage ids are deleted by hand, and only once
    // the set itself is gone.
    if (query.exec())
        deleteStorageIds(id);
    else
        qWarning() << "Couldn't remove a set: " << query.lastError().text();
}
