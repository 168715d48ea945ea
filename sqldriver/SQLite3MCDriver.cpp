/*
 * Implements Qt's SQL driver interface on an SQLite connection with optional encryption. open runs
 * the parsers and resolvers in a fixed order: open the file, choose the cipher, then apply the
 * key. Transactions and schema queries go through ordinary queries built on createResult, while
 * one update hook per connection serves all notification subscriptions. The live results are
 * shared state that closing depends on, because their statements must be finalized before the
 * connection can go.
 */
#include "SQLite3MCDriver.h"

#include "ConnectOptionParsers.h"
#include "ConnectionResolvers.h"
#include "SQLite3MCResult.h"
#include "SQLite3MCTokenizer.h"
#include "SqlError.h"
#include "sqlite3.h"

#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>

namespace SQLite3MCDriverInternal {
// SQLite calls this while the changing statement still runs, with the driver as context. The kind
// of change is dropped, so inserts, updates and deletes look alike to subscribers.
void updateHook(void *context, int, const char *, const char *tableName, sqlite3_int64 rowId)
{
    static_cast<SQLite3MCDriver *>(context)->handleNotification(QString::fromUtf8(tableName), rowId);
}

// Strips the quotes SQLite reports around a text default: 'abc' has its last quote at 4, so mid(1,
// 3) gives abc. An unquoted default such as 42, or a lone quote, is returned as it is.
QString defaultValueText(const QString &column)
{
    if (column.startsWith(QLatin1Char('\''))) {
        const qsizetype last = column.lastIndexOf(QLatin1Char('\''));
        if (last > 0)
            return column.mid(1, last - 1);
    }
    return column;
}
} // namespace SQLite3MCDriverInternal

SQLite3MCDriver::SQLite3MCDriver(QObject *parent)
    : QSqlDriver(*new SQLite3MCDriverPrivate, parent)
{ }

SQLite3MCDriver::~SQLite3MCDriver()
{
    close();
}

bool SQLite3MCDriver::hasFeature(DriverFeature feature) const
{
    // QuerySize is among the features denied: SQLite steps through the rows and does not know
    // their number beforehand.
    switch (feature) {
    case Transactions:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case NamedPlaceholders:
    case PositionalPlaceholders:
    case LastInsertId:
    case SimpleLocking:
    case LowPrecisionNumbers:
    case EventNotifications:
    case FinishQuery:
        return true;
    default:
        return false;
    }
}

bool SQLite3MCDriver::open(
    const QString &db, const QString &, const QString &password, const QString &, int, const QString &connOpts)
{
    Q_D(SQLite3MCDriver);
    // The open below overwrites the stored handle, so an earlier connection has to be closed
    // first.
    if (isOpen())
        close();

    const QStringList options = SQLite3MCTokenizer::splitOptions(connOpts);
    SQLite3MCTokenizer tokenizer(options);
    QList<Token *> tokens = tokenizer.tokenize();

    OpenParametersResult openParameters;
    OpenConnectionResolver(db, &d->connection).resolve(nullptr, openParameters);
    if (openParameters.resultCode != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails, so the error is given it
        // together with the code.
        OpeningError<SQLite3MCDriver> error(this, d->connection, openParameters.resultCode);
        error.report();
        return false;
    }

    sqlite3_busy_timeout(d->connection, BusyTimeoutResult().milliseconds);
    setOpen(true);
    setOpenError(false);

    UseCipherResult cipher;
    // This must come before the key: a cipher chosen afterwards would not count for decrypting the
    // file.
    UseCipherParser().parseAll(cipher, tokens);
    CipherResolver().resolve(d->connection, cipher);

    // Without a password the key tokens are ignored and nothing is checked, so an encrypted file
    // shows its error only at the first query that reads it.
    if (!password.isEmpty()) {
        KeyOperationsResult keyOperations;
        KeyOperationsParser().parseAll(keyOperations, tokens);
        KeyOperationsResolver(password, this, cipher).resolve(d->connection, keyOperations);
        if (keyOperations.failed) {
            keyOperations.error->report();
            return false; // releasing the error closes the connection
        }
    }

    // close leaves the subscriptions in place, but the hook belonged to the old connection, so the
    // new one needs its own.
    if (!d->subscriptions.isEmpty())
        registerUpdateHook(true);
    return true;
}

void SQLite3MCDriver::close()
{
    Q_D(SQLite3MCDriver);
    // A repeated close finds no connection and only clears the open flag.
    if (d->connection) {
        closeConnection();
        setOpenError(true);
    }
    setOpen(false);
}

void SQLite3MCDriver::closeConnection()
{
    Q_D(SQLite3MCDriver);
    // Results can outlive the connection, and sqlite3_close refuses with SQLITE_BUSY while a
    // prepared statement is left.
    for (SQLite3MCResult *result : std::as_const(d->liveResults))
        result->d_func()->finalize();
    if (sqlite3_close(d->connection) != SQLITE_OK)
        qWarning() << "SQLite3MCDriver: the database connection stays busy after closing:"
                   << QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(d->connection)));
    d->connection = nullptr;
}

QSqlResult *SQLite3MCDriver::createResult() const
{
    return new SQLite3MCResult(this);
}

bool SQLite3MCDriver::runStatement(const QString &statement)
{
    if (!isOpen() || isOpenError())
        return false;
    // The query takes ownership of the result and frees it on return.
    QSqlQuery query(createResult());
    return query.exec(statement);
}

bool SQLite3MCDriver::beginTransaction()
{
    return runStatement(QStringLiteral("BEGIN"));
}

bool SQLite3MCDriver::commitTransaction()
{
    return runStatement(QStringLiteral("COMMIT"));
}

bool SQLite3MCDriver::rollbackTransaction()
{
    return runStatement(QStringLiteral("ROLLBACK"));
}

QStringList SQLite3MCDriver::tables(QSql::TableType type) const
{
    QStringList names;
    if (!isOpen())
        return names;

    const QString tablesCondition = QStringLiteral("type='table'");
    const QString viewsCondition = QStringLiteral("type='view'");
    QString condition;
    // Asking for both gives "type='table' OR type='view'"; asking for system tables alone leaves
    // the condition empty, and no query runs.
    if ((type & QSql::Tables) && (type & QSql::Views))
        condition = QStringLiteral("%1 OR %2").arg(tablesCondition, viewsCondition);
    else if (type & QSql::Tables)
        condition = tablesCondition;
    else if (type & QSql::Views)
        condition = viewsCondition;

    if (!condition.isEmpty()) {
        QSqlQuery query(createResult());
        query.setForwardOnly(true);
        // Temporary tables are listed in a schema table of their own, hence the union; the single
        // arg fills both places marked %1.
        query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE %1 UNION ALL "
                                  "SELECT name FROM sqlite_temp_master WHERE %1")
                       .arg(condition));
        while (query.next())
            names.append(query.value(0).toString());
    }
    // The schema table does not list itself, so its name is added by hand.
    if (type & QSql::SystemTables)
        names.append(QStringLiteral("sqlite_master"));
    return names;
}

// Compares the whole declared type, ignoring case, except for numeric, where the start is enough:
// "NUMERIC(10,2)" becomes Double. Whatever matches nothing, such as "varchar(20)" or an empty
// type, becomes QString.
QMetaType::Type SQLite3MCDriver::valueTypeOfDeclaredType(const QString &declaredType)
{
    const QString type = declaredType.toLower();
    if (type == QLatin1String("integer") || type == QLatin1String("int"))
        return QMetaType::Int;
    if (type == QLatin1String("double") || type == QLatin1String("float") || type == QLatin1String("real")
        || type.startsWith(QLatin1String("numeric")))
        return QMetaType::Double;
    if (type == QLatin1String("blob"))
        return QMetaType::QByteArray;
    if (type == QLatin1String("boolean") || type == QLatin1String("bool"))
        return QMetaType::Bool;
    return QMetaType::QString;
}

QSqlRecord SQLite3MCDriver::describeTable(const QString &tableName, bool primaryKeyOnly) const
{
    QSqlRecord fields;
    if (!isOpen())
        return fields;

    QString table = tableName;
    if (isIdentifierEscaped(table, QSqlDriver::TableName))
        table = stripDelimiters(table, QSqlDriver::TableName);
    QString schema;
    const qsizetype dot = table.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        schema = table.left(dot) + QLatin1Char('.');
        table = table.mid(dot + 1);
    }

    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    query.exec(QStringLiteral("PRAGMA %1 table_info(%2)").arg(schema, escapeIdentifier(table, QSqlDriver::TableName)));
    while (query.next()) {
        // Column 5 is the column's place in the primary key, counted from 1, and 0 outside it; in
        // a key of two columns the second has 2, so the test is for non-zero.
        const bool primaryKey = query.value(5).toInt() != 0;
        if (primaryKeyOnly && !primaryKey)
            continue;
        const QString declaredType = query.value(2).toString();
        QSqlField field(query.value(1).toString(), QMetaType(valueTypeOfDeclaredType(declaredType)), table);
        // SQLite fills in a key by itself only when its type is exactly "integer", in any case; a
        // key declared "int" is an ordinary column.
        field.setAutoValue(primaryKey && declaredType.toLower() == QLatin1String("integer"));
        field.setRequired(query.value(3).toInt() != 0);
        field.setDefaultValue(SQLite3MCDriverInternal::defaultValueText(query.value(4).toString()));
        fields.append(field);
    }
    return fields;
}

QSqlRecord SQLite3MCDriver::record(const QString &tableName) const
{
    return describeTable(tableName, false);
}

QSqlIndex SQLite3MCDriver::primaryIndex(const QString &tableName) const
{
    QSqlIndex index;
    // A table without a declared primary key gives an empty index, a composite key one field per
    // column.
    const QSqlRecord fields = describeTable(tableName, true);
    for (int i = 0; i < fields.count(); ++i)
        index.append(fields.field(i));
    return index;
}

QString SQLite3MCDriver::escapeIdentifier(const QString &identifier, IdentifierType) const
{
    const QChar quote = QLatin1Char('"');
    // A name that starts or ends with a quote counts as escaped already, so escaping twice changes
    // nothing.
    if (identifier.isEmpty() || identifier.startsWith(quote) || identifier.endsWith(quote))
        return identifier;
    QString escaped = identifier;
    // The order matters: inner quotes are doubled before the outer ones are added, and dots are
    // split last, or the added quotes would be doubled too. So a"b becomes "a""b", and main.users
    // becomes "main"."users".
    escaped.replace(quote, QLatin1String("\"\""));
    escaped = quote + escaped + quote;
    escaped.replace(QLatin1Char('.'), QLatin1String("\".\""));
    return escaped;
}

QVariant SQLite3MCDriver::handle() const
{
    Q_D(const SQLite3MCDriver);
    // The variant holds the bare pointer, which the driver still owns: it is null after close, and
    // a copy taken earlier must not be used any more.
    return QVariant::fromValue(d->connection);
}

void SQLite3MCDriver::registerUpdateHook(bool enabled)
{
    // SQLite keeps a single update hook per connection: setting it again replaces the former one,
    // and null removes it.
    Q_D(SQLite3MCDriver);
    if (enabled)
        sqlite3_update_hook(d->connection, &SQLite3MCDriverInternal::updateHook, this);
    else
        sqlite3_update_hook(d->connection, nullptr, nullptr);
}

bool SQLite3MCDriver::subscribeToNotification(const QString &name)
{
    Q_D(SQLite3MCDriver);
    if (!isOpen()) {
        qWarning("Database needs to be open to subscribe");
        return false;
    }
    if (d->subscriptions.contains(name)) {
        qWarning("'%s' is already subscribed", qPrintable(name));
        return false;
    }
    d->subscriptions.append(name);
    // Only the first subscription sets the hook; later ones merely extend the list that
    // handleNotification checks.
    if (d->subscriptions.size() == 1)
        registerUpdateHook(true);
    return true;
}

bool SQLite3MCDriver::unsubscribeFromNotification(const QString &name)
{
    Q_D(SQLite3MCDriver);
    // On a closed database the name stays in the list, and the next open sets the hook for it
    // again.
    if (!isOpen()) {
        qWarning("Database needs to be open to unsubscribe");
        return false;
    }
    if (!d->subscriptions.contains(name)) {
        qWarning("'%s' is not subscribed", qPrintable(name));
        return false;
    }
    d->subscriptions.removeAll(name);
    // Without subscribers the hook would cost a call for every changed row.
    if (d->subscriptions.isEmpty())
        registerUpdateHook(false);
    return true;
}

void SQLite3MCDriver::handleNotification(const QString &tableName, qlonglong rowId)
{
    Q_D(const SQLite3MCDriver);
    // The hook fires for changes to any ordinary table made through this connection, so the filter
    // is here. Names are compared with case: a subscription to "Users" stays silent for a table
    // created as "users". The row id travels as the payload.
    if (d->subscriptions.contains(tableName))
        emit notification(tableName, QSqlDriver::UnknownSource, QVariant(rowId));
}

#include "moc_SQLite3MCDriver.cpp"
