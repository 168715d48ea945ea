#pragma once

#include <QList>
#include <QMetaType>
#include <QSqlDriver>
#include <QStringList>
#include <QtSql/private/qsqldriver_p.h>

struct sqlite3;
struct sqlite3_stmt;
class SQLite3MCResult;
class SQLite3MCDriverPrivate;
template<typename T> class OpenSqlError;
template<typename T> class SqlError;

Q_DECLARE_OPAQUE_POINTER(sqlite3 *)
Q_DECLARE_METATYPE(sqlite3 *)
Q_DECLARE_OPAQUE_POINTER(sqlite3_stmt *)
Q_DECLARE_METATYPE(sqlite3_stmt *)

// Qt SQL driver over SQLite3 Multiple Ciphers: opens, keys and re-keys an encrypted database file and hands out
// results that run statements on it. One driver holds one engine connection, used by one thread at a time.
class SQLite3MCDriver : public QSqlDriver
{
    Q_OBJECT
    Q_DECLARE_PRIVATE(SQLite3MCDriver)
    friend class SQLite3MCResult;
    friend class SQLite3MCResultPrivate;
    template<typename T> friend class OpenSqlError;
    template<typename T> friend class SqlError;

public:
    explicit SQLite3MCDriver(QObject *parent = nullptr);
    ~SQLite3MCDriver() override;

    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType type) const override;
    QSqlIndex primaryIndex(const QString &tableName) const override;
    QSqlRecord record(const QString &tableName) const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;
    QVariant handle() const override;
    bool hasFeature(DriverFeature feature) const override;
    void close() override;
    QSqlResult *createResult() const override;
    bool open(const QString &db, const QString &user, const QString &password, const QString &host, int port,
        const QString &connOpts) override;
    bool subscribeToNotification(const QString &name) override;
    bool unsubscribeFromNotification(const QString &name) override;

    // The value type of a column declared with this type name (lower-cased exact names only).
    static QMetaType::Type valueTypeOfDeclaredType(const QString &declaredType);

public slots:
    void handleNotification(const QString &tableName, qlonglong rowId);

private:
    bool runStatement(const QString &statement);
    QSqlRecord describeTable(const QString &tableName, bool primaryKeyOnly) const;
    // Finalizes the statements of every live result first: an unfinalized statement keeps the connection, and with
    // it the file lock, alive after sqlite3_close.
    void closeConnection();
    void registerUpdateHook(bool enabled);
};

class SQLite3MCDriverPrivate : public QSqlDriverPrivate
{
    Q_DECLARE_PUBLIC(SQLite3MCDriver)

public:
    sqlite3 *connection = nullptr;
    QList<SQLite3MCResult *> liveResults;
    QStringList subscriptions;
};
