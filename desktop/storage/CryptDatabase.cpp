#include "CryptDatabase.h"

#include "CipherRawKeys.h"
#include "LoggedQuery.h"
#include "SQLiteStatement.h"
#include "VraxCryptKeyResolver.h"

#include <QFileInfo>

CryptDatabase::CryptDatabase(VraxCryptKeyResolver &keyResolver)
    : keyResolver(keyResolver)
{ }

CryptDatabase::~CryptDatabase() = default;

std::unique_ptr<ScopedConnection> CryptDatabase::createConnection(const QString &name)
{
    return std::make_unique<CryptScopedConnection>(*this, name, connectionKey(), QString(), true);
}

std::unique_ptr<ScopedConnection> CryptDatabase::createConnection()
{
    return std::make_unique<DefaultCryptScopedConnection>(*this, QString(), true);
}

QString CryptDatabase::driverName() const
{
    return QLatin1String(CipherRawKeys::cipherDriverName);
}

QSqlDatabase CryptDatabase::addDatabase()
{
    return addDatabase(connectionName());
}

QSqlDatabase CryptDatabase::addDatabase(const QString &name)
{
    return QSqlDatabase::addDatabase(effectiveDriverName(), name);
}

QSqlDatabase CryptDatabase::createDatabase(const QString &password, const QString &options)
{
    QSqlDatabase database = addDatabase();
    configureDatabase(database, password, options);
    return database;
}

void CryptDatabase::configureDatabase(QSqlDatabase &database, const QString &password, const QString &options)
{
    Database::configureDatabase(database, password, QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher;%1").arg(options));
}

bool CryptDatabase::canConnect() const
{
    return !keyResolver.failed();
}

bool CryptDatabase::cipherDriverAvailable() const
{
    return CipherRawKeys::cipherDriverAvailable();
}

QString CryptDatabase::effectiveDriverName() const
{
    return cipherDriverAvailable() ? driverName() : Database::driverName();
}

bool CryptDatabase::encrypts() const
{
    return cipherDriverAvailable() && !key().isEmpty();
}

QString CryptDatabase::key() const
{
    return keyResolver.key();
}

QString CryptDatabase::connectionKey() const
{
    return cipherDriverAvailable() ? CipherRawKeys::connectionKey(databasePath(), key()) : key();
}

void CryptDatabase::prepareConnectionKey() const
{
    CipherRawKeys::prepareWhenCiphered(databasePath(), keyResolver);
}

bool CryptDatabase::open()
{
    if (keyResolver.failed()) {
        qCritical() << "The local database is not opened:" << keyResolver.errorString();
        return false;
    }
    if (!QFileInfo::exists(databasePath()))
        return databaseCreation();

    const auto connection = createConnection();
    if (!connection->isOpen())
        return false;
    if (!verifyApplicationId(connection->database())) {
        qCritical() << "ApplicationId verification in vraxdesktop database failed!";
        return false;
    }
    const int fileVersion = getVersion(connection->database());
    if (!hasSchemas())
        return setVersion(connection->database(), 0);
    if (fileVersion > newestVersion())
        return false;
    if (fileVersion < newestVersion())
        return migrate(fileVersion, connection->database());
    return true;
}

bool CryptDatabase::verifyApplicationId(QSqlDatabase &connection)
{
    LoggedQuery<SQLite::PragmaStatement> query(connection, SQLite::Pragmas::ApplicationId);
    if (!query.exec(QStringLiteral("verifyApplicationId")))
        return false;
    bool ok = false;
    int id = query.getValue(0).toInt(&ok);
    if (!ok)
        id = -1;
    return id == applicationId();
}

void CryptDatabase::encrypt(const QString &key)
{
    EncryptingScopedConnection connection(*this, connectionName(), key, QString(), true);
}

void CryptDatabase::decrypt(const QString &key)
{
    DecryptingScopedConnection connection(*this, connectionName(), key, QString(), true);
}

QSqlDatabase CryptDatabase::createEncryptingDatabase(const QString &password, const QString &options)
{
    return createDatabase(password, QStringLiteral("QSQLITE_CREATE_KEY;%1").arg(options));
}

QSqlDatabase CryptDatabase::createDecryptingDatabase(const QString &password, const QString &options)
{
    return createDatabase(password, QStringLiteral("QSQLITE_REMOVE_KEY;%1").arg(options));
}
