/*
 * Registers Qt SQL connections for one SQLite file and reads, stamps and raises the version stored
 * in it. Name, driver, path and password are set through virtual methods, so a subclass can
 * replace one step and keep the rest. databaseCreation and cleanup make a connection of their own,
 * while getVersion, setVersion and migrate work on the one they are given.
 */
#include "Database.h"

#include "LoggedQuery.h"
#include "SQLiteStatement.h"

#include <QCoreApplication>
#include <QUuid>
#include <algorithm>

Database::~Database() = default;

std::unique_ptr<ScopedConnection> Database::createConnection(const QString &name)
{
    return std::make_unique<ScopedConnection>(*this, name, QString(), QString(), true);
}

std::unique_ptr<ScopedConnection> Database::createConnection()
{
    return std::make_unique<DefaultScopedConnection>(*this, true);
}

QString Database::connectionName() const
{
    // Qt keeps connections in one registry per process and replaces an entry whose name is added
    // again, so each call makes a new UUID. Process 4660 gives "0x1234:{...}".
    return QStringLiteral("0x%1:%2").arg(
        QString::number(QCoreApplication::applicationPid(), 16), QUuid::createUuid().toString());
}

QString Database::driverName() const
{
    return QStringLiteral("QSQLITE");
}

bool Database::databaseCreation()
{
    const auto connection = createConnection();
    if (!connection->isOpen())
        return false;
    // Declared after the connection and so destroyed before it: Qt wants no query left on a
    // connection that is removed.
    LoggedQuery<SQLite::PragmaStatement> query(
        connection->database(), SQLite::Pragmas::ApplicationId, QString::number(applicationId()));
    return query.exec(QStringLiteral("databaseCreation"));
}

QSqlDatabase Database::addDatabase()
{
    return addDatabase(connectionName());
}

QSqlDatabase Database::addDatabase(const QString &name)
{
    return QSqlDatabase::addDatabase(driverName(), name);
}

QSqlDatabase Database::createDatabase(const QString &password, const QString &options)
{
    QSqlDatabase database = addDatabase();
    // Qt applies these settings when the connection is opened, so they are set here and opening is
    // left to the caller.
    configureDatabase(database, password, options);
    return database;
}

void Database::configureDatabase(QSqlDatabase &database, const QString &password, const QString &options)
{
    database.setDatabaseName(databasePath());
    database.setPassword(password);
    database.setConnectOptions(options);
}

QSqlDatabase Database::addDatabaseWithDriver(const QString &driverType)
{
    return QSqlDatabase::addDatabase(driverType, connectionName());
}

bool Database::canConnect() const
{
    return true;
}

int Database::getVersion(QSqlDatabase &connection)
{
    LoggedQuery<SQLite::PragmaStatement> query(connection, SQLite::Pragmas::UserVersion);
    // A failed read gives 0, the number SQLite also reports for a file that was never given a
    // version.
    if (!query.exec(QStringLiteral("getVersion")))
        return 0;
    bool ok = false;
    const int version = query.getValue(0).toInt(&ok);
    return ok ? version : 0;
}

bool Database::setVersion(QSqlDatabase &connection, int version)
{
    LoggedQuery<SQLite::PragmaStatement> query(connection, SQLite::Pragmas::UserVersion, QString::number(version));
    return query.exec(QStringLiteral("setVersion"));
}

bool Database::migrate(int fromVersion, QSqlDatabase &connection)
{
    std::vector<MigrationSchema *> ordered;
    for (const auto &schema : schemas)
        ordered.push_back(schema.get());
    // Sorts plain pointers, so the order in `schemas` stays as it was added.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const MigrationSchema *a, const MigrationSchema *b) { return a->version() < b->version(); });

    for (MigrationSchema *schema : ordered) {
        // From version 2 with steps 1 to 4, steps 3 and 4 run.
        if (schema->version() <= fromVersion)
            continue;
        if (!connection.transaction()) {
            qCritical() << "Database migration could not begin a transaction for version" << schema->version();
            return false;
        }
        // SQLite keeps user_version in the file itself, so the number is committed or rolled back
        // together with the step's changes.
        if (schema->migrate(*this, connection) && setVersion(connection, schema->version()) && connection.commit())
            continue;
        // Comes before the message, so that getVersion reads the number that remains in the file.
        connection.rollback();
        qCritical() << "Database migration to version" << schema->version() << "failed; the file stays at version"
                    << getVersion(connection);
        return false;
    }
    return true;
}

void Database::cleanup()
{
    const auto connection = createConnection();
    LoggedQuery<SQLite::VacuumStatement> query(connection->database());
    query.exec(QStringLiteral("cleanup"));
}

void Database::addSchema(MigrationSchema *schema)
{
    // Takes ownership: the step is deleted with this object, so it must come from new and be added
    // once.
    schemas.emplace_back(schema);
}

int Database::newestVersion() const
{
    // Reads the step added last, which is the highest only when steps are added in rising order.
    return schemas.empty() ? 0 : schemas.back()->version();
}

bool Database::hasSchemas() const
{
    return !schemas.empty();
}
