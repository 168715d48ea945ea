/*
 * Compiles, binds and steps one engine statement and feeds its rows to Qt's cached result. After
 * prepare has compiled the text, exec resets and binds the statement and takes the first step at
 * once, because errors and column descriptions are known only then. That first row waits in
 * prefetchedRow until gotoNext hands it over; later rows come straight from step. Failures go
 * through short-lived error objects that set the last error and then finalize the statement or
 * move the position. Each result stays in its driver's liveResults from construction to
 * destruction.
 */
#include "SQLite3MCResult.h"

#include "SqlError.h"
#include "sqlite3.h"

#include <QDateTime>
#include <QSqlField>
#include <QTime>
#include <QTimeZone>

namespace SQLite3MCResultInternal {
// Null becomes a null string: the engine has no table name or declared type for a computed column.
QString fromEngineText(const void *text)
{
    return text ? QString::fromUtf16(static_cast<const char16_t *>(text)) : QString();
}

// The sign is written apart from the digits, so hours and minutes come from the absolute value:
// -19800 gives 5 hours and 1800 / 60 = 30 minutes, thus "-05:30".
QString offsetText(int seconds)
{
    const int absolute = qAbs(seconds);
    return QStringLiteral("%1%2:%3")
        .arg(seconds >= 0 ? QLatin1Char('+') : QLatin1Char('-'))
        .arg(absolute / 3600, 2, 10, QLatin1Char('0'))
        .arg(absolute % 3600 / 60, 2, 10, QLatin1Char('0'));
}

// UTC ends in "Z" and a zone or fixed offset in its offset at that moment, such as "+02:00". Local
// time gets no suffix, so the stored text does not tell its zone.
QString dateTimeText(const QDateTime &dateTime)
{
    const QString text = dateTime.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"));
    switch (dateTime.timeSpec()) {
    case Qt::UTC:
        return text + QLatin1Char('Z');
    case Qt::OffsetFromUTC:
    case Qt::TimeZone:
        return text + offsetText(dateTime.offsetFromUtc());
    case Qt::LocalTime:
        break;
    }
    return text;
}

// SQLITE_TRANSIENT makes the engine copy the text, which callers need because they pass
// temporaries. The length counts bytes: 5 characters are 10.
int bindText(sqlite3_stmt *statement, int position, const QString &text)
{
    return sqlite3_bind_text16(statement, position, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
}

// Serves columns without a declared type. The default covers SQLITE_NULL and the -1 that
// describeColumns uses when there is no row.
QMetaType::Type valueTypeOfKind(int kind)
{
    switch (kind) {
    case SQLITE_INTEGER:
        return QMetaType::Int;
    case SQLITE_FLOAT:
        return QMetaType::Double;
    case SQLITE_TEXT:
        return QMetaType::QString;
    case SQLITE_BLOB:
        return QMetaType::QByteArray;
    default:
        return QMetaType::Nullptr;
    }
}
} // namespace SQLite3MCResultInternal

SQLite3MCResult::SQLite3MCResult(const SQLite3MCDriver *driver)
    : QSqlCachedResult(*new SQLite3MCResultPrivate(this, driver))
{
    Q_D(SQLite3MCResult);
    if (SQLite3MCDriverPrivate *driverData = d->drv_d_func())
        driverData->liveResults.append(this);
}

SQLite3MCResult::~SQLite3MCResult()
{
    Q_D(SQLite3MCResult);
    // The driver can be destroyed before its results; there is then no list to leave.
    if (SQLite3MCDriverPrivate *driverData = d->drv_d_func())
        driverData->liveResults.removeOne(this);
    d->cleanup();
}

sqlite3 *SQLite3MCResultPrivate::connection() const
{
    const SQLite3MCDriverPrivate *driverData = drv_d_func();
    return driverData ? driverData->connection : nullptr;
}

// Clearing the pointer makes a second call harmless, as when an error object has finalized the
// statement and cleanup follows.
void SQLite3MCResultPrivate::finalize()
{
    if (statement) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

void SQLite3MCResultPrivate::cleanup()
{
    Q_Q(SQLite3MCResult);
    // The statement goes before boundValues is cleared, since its strings and blobs still point
    // into those values.
    finalize();
    prefetchStatus = false;
    prefetchPending = false;
    columns.clear();
    boundValues.clear();
    q->setAt(QSql::BeforeFirstRow);
    q->setActive(false);
    q->QSqlCachedResult::cleanup();
}

bool SQLite3MCResult::prepare(const QString &query)
{
    Q_D(SQLite3MCResult);
    const SQLite3MCDriverPrivate *driverData = d->drv_d_func();
    if (!driverData || !driverData->isOpen || driverData->isOpenError)
        return false;

    // Must come before compiling: the new statement overwrites the pointer, and the former one
    // would never be finalized.
    d->cleanup();
    setSelect(false);

    const void *tail = nullptr;
    // The byte count includes the terminating zero, which spares the engine a copy: "SELECT 1" has
    // 8 characters and passes 18 bytes.
    const int rc = sqlite3_prepare16_v2(
        d->connection(), query.utf16(), int((query.size() + 1) * sizeof(QChar)), &d->statement, &tail);
    if (rc == SQLITE_OK)
        return true;

    if (tail && !SQLite3MCResultInternal::fromEngineText(tail).trimmed().isEmpty()) {
        MultiExecuteError<SQLite3MCResult> error(this, d->connection(), SQLITE_MISUSE);
        error.report();
    } else {
        SingleExecuteError<SQLite3MCResult> error(this, d->connection(), rc);
        error.report();
    }
    return false;
}

bool SQLite3MCResult::reset(const QString &query)
{
    return prepare(query) && exec();
}

bool SQLite3MCResult::exec()
{
    Q_D(SQLite3MCResult);
    QList<QVariant> values = boundValues();

    d->prefetchStatus = false;
    d->prefetchPending = false;
    // An empty list makes the first step describe the columns again for this run.
    d->columns.clear();
    clearValues();
    setLastError(QSqlError());

    // The engine accepts new bindings only on a reset statement, so a half-read earlier run is
    // ended here.
    const int resetResult = sqlite3_reset(d->statement);
    if (resetResult != SQLITE_OK) {
        ExecResetError<SQLite3MCResult> error(this, d->connection(), resetResult);
        error.report();
        return false;
    }

    const int parameterCount = sqlite3_bind_parameter_count(d->statement);
    bool countValid = false;
    // With at least as many engine parameters as values, only equal counts are valid. Fewer
    // parameters can still be right when a name is repeated.
    if (parameterCount <= 0 || parameterCount >= values.size()) {
        countValid = parameterCount == values.size();
    } else {
        // A named placeholder that stands several times in the text is one engine parameter but has a bound value
        // at each of its positions: take one value per engine parameter.
        qsizetype positions = 0;
        for (const QList<int> &indexes : std::as_const(d->indexes))
            positions += indexes.size();
        countValid = positions == values.size();
        QList<QVariant> reduced;
        QList<bool> handled(values.size(), false);
        int parameter = 1;
        // For "a = :x OR b = :x OR c = :y" the values are 7, 7, 9 and the engine has two
        // parameters. Position 0 maps to ":x", marks 0 and 1 as handled and takes 7; position 1 is
        // skipped; position 2 maps to ":y" and takes 9. The reduced list 7, 9 matches the two
        // parameters.
        for (int position = 0; countValid && position < values.size(); ++position) {
            if (handled.at(position))
                continue;
            // Engine parameters count from 1 and their names include the colon, as the keys of
            // indexes do. A plain "?" has no name and ends in a mismatch.
            const char *name = sqlite3_bind_parameter_name(d->statement, parameter);
            const QList<int> indexes = name ? d->indexes.value(QString::fromUtf8(name)) : QList<int>();
            if (indexes.isEmpty()) {
                countValid = false;
                break;
            }
            ++parameter;
            for (int index : indexes) {
                if (index < handled.size())
                    handled[index] = true;
            }
            reduced.append(values.value(indexes.first()));
        }
        values = reduced;
        countValid = countValid && values.size() == parameterCount;
    }
    if (!countValid) {
        ParameterCountMismatchError<SQLite3MCResult> error(this, d->connection(), -1);
        error.report();
        return false;
    }
    if (!bindParameters(values))
        return false;

    d->prefetchPending = true;
    // readRow fills existing slots only, so the row gets one slot per result column beforehand; an
    // INSERT without result columns gets none.
    d->prefetchedRow = QList<QVariant>(sqlite3_column_count(d->statement));
    d->prefetchStatus = d->step(d->prefetchedRow, 0);

    // step also returns false for a result without rows, so only the error, cleared above, tells a
    // failure from an empty result.
    if (lastError().isValid()) {
        setSelect(false);
        setActive(false);
        return false;
    }
    // Columns are described even when no row came, so an empty SELECT still counts as a select,
    // while a plain INSERT does not.
    setSelect(!d->columns.isEmpty());
    setActive(true);
    return true;
}

bool SQLite3MCResult::bindParameters(const QList<QVariant> &values)
{
    Q_D(SQLite3MCResult);
    using namespace SQLite3MCResultInternal;
    d->boundValues = values;
    sqlite3_stmt *statement = d->statement;
    for (int i = 0; i < d->boundValues.size(); ++i) {
        // Has to refer to the element in boundValues: the SQLITE_STATIC bindings below keep
        // pointers into it, and a temporary would leave them dangling.
        const QVariant &value = d->boundValues.at(i);
        const int position = i + 1;
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(statement, position);
        } else {
            switch (value.typeId()) {
            case QMetaType::QByteArray: {
                const auto *bytes = static_cast<const QByteArray *>(value.constData());
                rc = sqlite3_bind_blob(statement, position, bytes->constData(), int(bytes->size()), SQLITE_STATIC);
                break;
            }
            case QMetaType::Int:
            case QMetaType::Bool:
                rc = sqlite3_bind_int(statement, position, value.toInt());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(statement, position, value.toDouble());
                break;
            // Unsigned values need the 64-bit call: 4000000000 does not fit into an int.
            case QMetaType::UInt:
            case QMetaType::LongLong:
                rc = sqlite3_bind_int64(statement, position, value.toLongLong());
                break;
            case QMetaType::QDateTime:
                rc = bindText(statement, position, dateTimeText(value.toDateTime()));
                break;
            case QMetaType::QTime:
                rc = bindText(statement, position, value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
                break;
            case QMetaType::QString: {
                const auto *text = static_cast<const QString *>(value.constData());
                rc = sqlite3_bind_text16(
                    statement, position, text->utf16(), int(text->size() * sizeof(QChar)), SQLITE_STATIC);
                break;
            }
            // Types without a case of their own, such as QDate, are stored as the text QVariant
            // makes of them.
            default:
                rc = bindText(statement, position, value.toString());
                break;
            }
        }
        if (rc != SQLITE_OK) {
            BindParameterError<SQLite3MCResult> error(this, d->connection(), rc);
            error.report();
            return false;
        }
    }
    return true;
}

bool SQLite3MCResult::gotoNext(QSqlCachedResult::ValueCache &values, int index)
{
    Q_D(SQLite3MCResult);
    // The first call after exec delivers the row exec already fetched, together with the outcome
    // of that step. Stepping again instead would lose the first row, or run a finished INSERT a
    // second time, because a reset statement starts over. A negative index skips the row without
    // copying it.
    if (d->prefetchPending) {
        d->prefetchPending = false;
        if (index >= 0) {
            for (int i = 0; i < d->prefetchedRow.size() && index + i < values.size(); ++i)
                values[index + i] = d->prefetchedRow.at(i);
        }
        return d->prefetchStatus;
    }
    return d->step(values, index);
}

// True means a row is there; false means the end or a failure, and only a failure sets the last
// error.
bool SQLite3MCResultPrivate::step(QSqlCachedResult::ValueCache &values, int index)
{
    Q_Q(SQLite3MCResult);
    if (!statement) {
        PreparedStatementError<SQLite3MCResultPrivate> error(this, connection(), -1);
        error.report();
        return false;
    }
    const int rc = sqlite3_step(statement);
    switch (rc) {
    case SQLITE_ROW:
        if (index < 0)
            return true; // the caller only skips the row
        // The base class must know the column count before its cache is filled, so the first row
        // of a run sets it up.
        if (columns.isEmpty()) {
            q->init(sqlite3_column_count(statement));
            describeColumns(false);
        }
        readRow(values, index);
        return true;
    case SQLITE_DONE:
        if (columns.isEmpty()) {
            q->init(sqlite3_column_count(statement));
            describeColumns(true);
        }
        q->setAt(QSql::AfterLastRow);
        sqlite3_reset(statement);
        return false;
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT: {
        // The step only says that something failed; the reset reports what.
        ResetError<SQLite3MCResultPrivate> error(this, connection(), sqlite3_reset(statement));
        error.report();
        return false;
    }
    default: {
        StepError<SQLite3MCResultPrivate> error(this, connection(), rc);
        error.report();
        // Comes after the report, so that the message read there belongs to the step.
        sqlite3_reset(statement);
        return false;
    }
    }
}

void SQLite3MCResultPrivate::readRow(QSqlCachedResult::ValueCache &values, int index)
{
    Q_Q(SQLite3MCResult);
    const int count = sqlite3_column_count(statement);
    // The index is the row's first slot in the cache: with 3 columns, index 6 fills slots 6 to 8,
    // the third row.
    for (int i = 0; i < count && index + i < values.size(); ++i) {
        QVariant &value = values[index + i];
        // The engine types each value, not the column, so the same column can give a number in one
        // row and text in the next.
        switch (sqlite3_column_type(statement, i)) {
        case SQLITE_INTEGER:
            value = qlonglong(sqlite3_column_int64(statement, i));
            break;
        case SQLITE_FLOAT:
            // The engine itself converts to the precision asked for; the integer policies cut the
            // fraction off, so 2.75 becomes 2.
            switch (q->numericalPrecisionPolicy()) {
            case QSql::LowPrecisionInt32:
                value = sqlite3_column_int(statement, i);
                break;
            case QSql::LowPrecisionInt64:
                value = qlonglong(sqlite3_column_int64(statement, i));
                break;
            default:
                value = sqlite3_column_double(statement, i);
                break;
            }
            break;
        case SQLITE_BLOB:
            value = QByteArray(
                static_cast<const char *>(sqlite3_column_blob(statement, i)), sqlite3_column_bytes(statement, i));
            break;
        case SQLITE_NULL:
            // The variant is null but keeps the string type.
            value = QVariant(QMetaType::fromType<QString>());
            break;
        default:
            // The engine counts bytes, so 10 bytes make 5 characters. Passing the length also
            // keeps zero characters inside the text.
            value = QString(static_cast<const QChar *>(sqlite3_column_text16(statement, i)),
                sqlite3_column_bytes16(statement, i) / qsizetype(sizeof(QChar)));
            break;
        }
    }
}

void SQLite3MCResultPrivate::describeColumns(bool emptyResult)
{
    using namespace SQLite3MCResultInternal;
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i) {
        const QString name = fromEngineText(sqlite3_column_name16(statement, i)).trimmed().remove(QLatin1Char('"'));
        const QString table
            = fromEngineText(sqlite3_column_table_name16(statement, i)).trimmed().remove(QLatin1Char('"'));
        const QString declaredType = fromEngineText(sqlite3_column_decltype16(statement, i)).trimmed();
        // Value kinds exist only while a row is current. A computed column such as "a + 1" has no
        // declared type and takes its type from this kind, so without a row it stays Nullptr.
        const int kind = emptyResult ? -1 : sqlite3_column_type(statement, i);
        const QMetaType::Type type
            = declaredType.isEmpty() ? valueTypeOfKind(kind) : SQLite3MCDriver::valueTypeOfDeclaredType(declaredType);
        QSqlField field(name, QMetaType(type), table);
        field.setSqlType(kind);
        columns.append(field);
    }
}

QSqlRecord SQLite3MCResult::record() const
{
    Q_D(const SQLite3MCResult);
    if (!isActive() || !isSelect())
        return QSqlRecord();
    return d->columns;
}

// The engine keeps this id per connection, so an insert by another query of the same driver
// changes it. Zero means that nothing was inserted yet and gives an invalid variant.
QVariant SQLite3MCResult::lastInsertId() const
{
    Q_D(const SQLite3MCResult);
    sqlite3 *connection = d->connection();
    if (isActive() && connection) {
        const qint64 id = sqlite3_last_insert_rowid(connection);
        if (id != 0)
            return qlonglong(id);
    }
    return QVariant();
}

// Counts the latest INSERT, UPDATE or DELETE on the connection, not necessarily this result's
// statement; a SELECT leaves the number as it was.
int SQLite3MCResult::numRowsAffected()
{
    Q_D(const SQLite3MCResult);
    sqlite3 *connection = d->connection();
    return connection ? sqlite3_changes(connection) : -1;
}

// The engine cannot tell the row count before all rows are stepped through.
int SQLite3MCResult::size()
{
    return -1;
}

QVariant SQLite3MCResult::handle() const
{
    Q_D(const SQLite3MCResult);
    return QVariant::fromValue(d->statement);
}

// Ends a half-read run and its hold on the database, but keeps the compiled statement for the next
// exec.
void SQLite3MCResult::detachFromResultSet()
{
    Q_D(SQLite3MCResult);
    if (d->statement)
        sqlite3_reset(d->statement);
}

bool SQLite3MCResult::execBatch(bool)
{
    Q_D(SQLite3MCResult);
    // Each placeholder holds a list with one value per row: the lists 1, 2 and "a", "b" run the
    // statement with 1, "a" and then 2, "b".
    const QList<QVariant> columnLists = d->values;
    const QSqlResultPrivate::IndexMap indexes = d->indexes;
    if (columnLists.isEmpty())
        return false;

    bool ok = true;
    // The first list sets the number of runs; a shorter list gives invalid variants for the
    // missing rows, which are bound as NULL. The loop stops at the first failing row, and earlier
    // rows are not undone here.
    const qsizetype rows = columnLists.at(0).toList().size();
    for (qsizetype row = 0; ok && row < rows; ++row) {
        d->values.clear();
        if (indexes.isEmpty()) {
            // Positional placeholders have no names to bind by.
            for (int position = 0; position < columnLists.size(); ++position)
                bindValue(position, columnLists.at(position).toList().value(row), QSql::In);
        } else {
            for (auto it = indexes.cbegin(); it != indexes.cend(); ++it)
                bindValue(it.key(), columnLists.at(it.value().first()).toList().value(row), QSql::In);
        }
        ok = exec();
    }
    // The loop replaced the lists by single values, and binding by position adds entries to the
    // index map, so both are put back for the caller.
    d->values = columnLists;
    d->indexes = indexes;
    return ok;
}
