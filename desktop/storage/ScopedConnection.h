#pragma once

#include <QSqlDatabase>
#include <QString>
#include <memory>

class Database;
class CryptDatabase;

// A database connection registered, configured and opened for the lifetime of the object, then closed and
// unregistered; every operation of the local database works on one of its own.
struct ScopedConnection
{
    ScopedConnection(
        Database &database, const QString &name, const QString &password, const QString &options, bool open);
    virtual ~ScopedConnection();
    ScopedConnection(const ScopedConnection &) = delete;
    ScopedConnection &operator=(const ScopedConnection &) = delete;

    bool isOpen() const { return opened; }
    QSqlDatabase &database() { return *db; }
    QString name() const { return connectionName; }

private:
    void release();

    std::unique_ptr<QSqlDatabase> db;
    Database *owner;
    QString connectionName;
    bool opened = false;
};

struct DefaultScopedConnection : ScopedConnection
{
    DefaultScopedConnection(Database &database, bool open);
};

struct CryptScopedConnection : ScopedConnection
{
    CryptScopedConnection(
        CryptDatabase &database, const QString &name, const QString &password, const QString &options, bool open);
};

struct DefaultCryptScopedConnection : CryptScopedConnection
{
    DefaultCryptScopedConnection(CryptDatabase &database, const QString &options, bool open);
};

// Encrypts a plain file with the password while opening.
struct EncryptingScopedConnection : ScopedConnection
{
    EncryptingScopedConnection(
        CryptDatabase &database, const QString &name, const QString &password, const QString &extraOptions, bool open);
};

// Opens an encrypted file with the password and removes its encryption.
struct DecryptingScopedConnection : ScopedConnection
{
    DecryptingScopedConnection(
        CryptDatabase &database, const QString &name, const QString &password, const QString &extraOptions, bool open);
};

struct DefaultEncryptingScopedConnection : EncryptingScopedConnection
{
    DefaultEncryptingScopedConnection(CryptDatabase &database, const QString &extraOptions, bool open);
};

struct DefaultDecryptingScopedConnection : DecryptingScopedConnection
{
    DefaultDecryptingScopedConnection(CryptDatabase &database, const QString &extraOptions, bool open);
};
