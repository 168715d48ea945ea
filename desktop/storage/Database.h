#pragma once

#include "MigrationSchema.h"
#include "ScopedConnection.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <vector>

// One SQLite file with its application id, schema version and migrations. Cheap to construct: it opens nothing;
// each operation makes a connection of its own and drops it before returning.
class Database
{
public:
    Database() = default;
    virtual ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    virtual std::unique_ptr<ScopedConnection> createConnection(const QString &name);
    virtual std::unique_ptr<ScopedConnection> createConnection();
    virtual QString connectionName() const;
    virtual QString driverName() const;
    virtual bool databaseCreation();
    virtual qint32 applicationId() const = 0;
    virtual QString databasePath() const = 0;
    virtual QSqlDatabase addDatabase();
    virtual QSqlDatabase addDatabase(const QString &name);
    virtual QSqlDatabase createDatabase(const QString &password, const QString &options);
    virtual void configureDatabase(QSqlDatabase &database, const QString &password, const QString &options);
    virtual QSqlDatabase addDatabaseWithDriver(const QString &driverType);
    // Runs every step above `fromVersion`, each in a transaction of its own together with the new version number.
    // Stops at the first failing step, which is rolled back: the file keeps the version of the last step that
    // succeeded and is migrated again from there at the next open.
    virtual bool migrate(int fromVersion, QSqlDatabase &connection);
    // False when connections must not be opened at all (a crypt database without a usable key).
    virtual bool canConnect() const;

    int getVersion(QSqlDatabase &connection);
    bool setVersion(QSqlDatabase &connection, int version);
    void cleanup();

protected:
    void addSchema(MigrationSchema *schema);
    int newestVersion() const;
    bool hasSchemas() const;

private:
    std::vector<std::unique_ptr<MigrationSchema>> schemas;
};
