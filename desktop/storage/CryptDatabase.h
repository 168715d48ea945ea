#pragma once

#include "Database.h"

class VraxCryptKeyResolver;

// A database over the encrypting SQL driver; every connection carries the key the resolver holds at that moment.
// Without the driver the connections fall back to Qt's own SQLite driver, which does not encrypt.
class CryptDatabase : public Database
{
public:
    explicit CryptDatabase(VraxCryptKeyResolver &keyResolver);
    ~CryptDatabase() override;

    std::unique_ptr<ScopedConnection> createConnection(const QString &name) override;
    std::unique_ptr<ScopedConnection> createConnection() override;
    QString driverName() const override;
    QSqlDatabase addDatabase() override;
    QSqlDatabase addDatabase(const QString &name) override;
    QSqlDatabase createDatabase(const QString &password, const QString &options) override;
    void configureDatabase(QSqlDatabase &database, const QString &password, const QString &options) override;
    bool canConnect() const override;
    virtual bool cipherDriverAvailable() const;

    // Creates a missing file, or opens, checks and migrates an existing one. False on any failure, also when the
    // key could not be resolved (nothing is created then) or a migration step failed.
    bool open();
    bool verifyApplicationId(QSqlDatabase &connection);
    void encrypt(const QString &key);
    void decrypt(const QString &key);
    QSqlDatabase createEncryptingDatabase(const QString &password, const QString &options);
    QSqlDatabase createDecryptingDatabase(const QString &password, const QString &options);
    QString effectiveDriverName() const;
    // True when what is written goes into an encrypted file: the cipher driver is there and the key is not empty.
    bool encrypts() const;

    QString key() const;
    // The key connections open the file with: the cipher's raw key once this process has derived it for the file,
    // so that only the first connection pays the key derivation.
    QString connectionKey() const;
    // Derives the file's key on a worker while the caller goes on, for the first connection to take; for a file not
    // made yet, the key of the salt it is then made with.
    void prepareConnectionKey() const;

private:
    VraxCryptKeyResolver &keyResolver;
};
