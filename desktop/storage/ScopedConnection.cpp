#include "ScopedConnection.h"

#include "CryptDatabase.h"

#include <QDebug>
#include <QSqlError>

ScopedConnection::ScopedConnection(
    Database &database, const QString &name, const QString &password, const QString &options, bool open)
    : owner(&database)
    , connectionName(name)
{
    // Callers run their statements on database() whether or not it opened: a connection that could not be made
    // is an invalid QSqlDatabase, on which every statement fails, never a null one.
    if (!owner->canConnect()) {
        qCritical() << "Could not open connection to" << owner->databasePath() << ":"
                    << "the key of the database is not available";
        db = std::make_unique<QSqlDatabase>();
        return;
    }
    db = std::make_unique<QSqlDatabase>(owner->addDatabase(name));
    owner->configureDatabase(*db, password, options);
    if (!open)
        return;
    opened = db->open();
    if (!opened) {
        qCritical() << "Could not open connection to" << owner->databasePath() << ":" << db->lastError().text();
        release();
        db = std::make_unique<QSqlDatabase>();
    }
}

ScopedConnection::~ScopedConnection()
{
    if (opened)
        release();
}

void ScopedConnection::release()
{
    if (db) {
        if (db->isOpen())
            db->close();
        db.reset();
    }
    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);
}

DefaultScopedConnection::DefaultScopedConnection(Database &database, bool open)
    : ScopedConnection(database, database.connectionName(), QString(), QString(), open)
{ }

CryptScopedConnection::CryptScopedConnection(
    CryptDatabase &database, const QString &name, const QString &password, const QString &options, bool open)
    : ScopedConnection(database, name, password, options, open)
{ }

DefaultCryptScopedConnection::DefaultCryptScopedConnection(CryptDatabase &database, const QString &options, bool open)
    : CryptScopedConnection(database, database.connectionName(), database.connectionKey(), options, open)
{ }

EncryptingScopedConnection::EncryptingScopedConnection(
    CryptDatabase &database, const QString &name, const QString &password, const QString &extraOptions, bool open)
    : ScopedConnection(database, name, password, QStringLiteral("QSQLITE_CREATE_KEY;%1").arg(extraOptions), open)
{ }

DecryptingScopedConnection::DecryptingScopedConnection(
    CryptDatabase &database, const QString &name, const QString &password, const QString &extraOptions, bool open)
    : ScopedConnection(database, name, password, QStringLiteral("QSQLITE_REMOVE_KEY;%1").arg(extraOptions), open)
{ }

DefaultEncryptingScopedConnection::DefaultEncryptingScopedConnection(
    CryptDatabase &database, const QString &extraOptions, bool open)
    : EncryptingScopedConnection(database, database.connectionName(), database.key(), extraOptions, open)
{ }

DefaultDecryptingScopedConnection::DefaultDecryptingScopedConnection(
    CryptDatabase &database, const QString &extraOptions, bool open)
    : DecryptingScopedConnection(database, database.connectionName(), database.key(), extraOptions, open)
{ }
