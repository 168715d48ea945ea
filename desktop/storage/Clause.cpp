#include "Clause.h"

#include "SQLiteStatement.h"

namespace ClauseInternal {
QString condition(const char *format, const QString &column, const QString &op, const QString &value)
{
    return QString::fromLatin1(format).arg(column, op, value);
}

QString subquery(const SQLite::SQLiteStatement &statement)
{
    return QStringLiteral("(%1)").arg(statement.toString());
}

QString order(const QString &columns, bool descending)
{
    return QStringLiteral("ORDER BY %1 %2").arg(columns, descending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}

const char whereFormat[] = "WHERE %1 %2 %3";
const char andFormat[] = "AND %1 %2 %3";
} // namespace ClauseInternal

namespace SQLite {

Clause::Clause(const QString &text)
    : text(text)
{ }

QString Clause::toString() const
{
    return text;
}

WhereClause::WhereClause(const QString &column, LogicalOperators op, const QString &value)
    : Clause(ClauseInternal::condition(ClauseInternal::whereFormat, column, operatorText(op), value))
{ }

WhereClause::WhereClause(const QString &column, ComparisonOperators op, const QString &value)
    : Clause(ClauseInternal::condition(ClauseInternal::whereFormat, column, operatorText(op), value))
{ }

WhereClause::WhereClause(const QString &column, LogicalOperators op, const SQLiteStatement &statement)
    : Clause(ClauseInternal::condition(
        ClauseInternal::whereFormat, column, operatorText(op), ClauseInternal::subquery(statement)))
{ }

WhereClause::WhereClause(const QString &column, ComparisonOperators op, const SQLiteStatement &statement)
    : Clause(ClauseInternal::condition(
        ClauseInternal::whereFormat, column, operatorText(op), ClauseInternal::subquery(statement)))
{ }

AndWhereClause::AndWhereClause(const QString &column, LogicalOperators op, const QString &value)
    : Clause(ClauseInternal::condition(ClauseInternal::andFormat, column, operatorText(op), value))
{ }

AndWhereClause::AndWhereClause(const QString &column, ComparisonOperators op, const QString &value)
    : Clause(ClauseInternal::condition(ClauseInternal::andFormat, column, operatorText(op), value))
{ }

AndWhereClause::AndWhereClause(const QString &column, LogicalOperators op, const SQLiteStatement &statement)
    : Clause(ClauseInternal::condition(
        ClauseInternal::andFormat, column, operatorText(op), ClauseInternal::subquery(statement)))
{ }

AndWhereClause::AndWhereClause(const QString &column, ComparisonOperators op, const SQLiteStatement &statement)
    : Clause(ClauseInternal::condition(
        ClauseInternal::andFormat, column, operatorText(op), ClauseInternal::subquery(statement)))
{ }

LimitClause::LimitClause(int limit, int offset)
    : Clause(offset >= 1 ? QStringLiteral("LIMIT %1 OFFSET %2").arg(limit).arg(offset)
                         : QStringLiteral("LIMIT %1").arg(limit))
{ }

OrderByClause::OrderByClause(const QString &column, bool descending)
    : Clause(ClauseInternal::order(column, descending))
{ }

OrderByClause::OrderByClause(const QStringList &columns, bool descending)
    : Clause(ClauseInternal::order(columns.join(QLatin1String(", ")), descending))
{ }

} // namespace SQLite
