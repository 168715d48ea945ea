#include "SQLiteStatement.h"

#include <QDebug>

namespace SQLiteStatementInternal {
std::vector<std::unique_ptr<SQLite::Clause>> takeClauses(const SQLite::Clauses &given)
{
    std::vector<std::unique_ptr<SQLite::Clause>> owned;
    owned.reserve(given.size());
    for (SQLite::Clause *clause : given)
        owned.emplace_back(clause);
    return owned;
}

QString withClauses(QString text, const std::vector<std::unique_ptr<SQLite::Clause>> &clauses)
{
    for (const auto &clause : clauses)
        text += QStringLiteral(" %1").arg(clause->toString());
    return text;
}

QString selectHead(const QString &columns, const QString &table, bool distinct)
{
    return QStringLiteral("%1 %2 %3 FROM %4")
        .arg(SQLite::statementKeyword(SQLite::Statements::Select),
            distinct ? QStringLiteral("DISTINCT") : QStringLiteral("ALL"), columns, table);
}
} // namespace SQLiteStatementInternal

namespace SQLite {

QString SQLiteStatement::keyword(Statements statement, OnConflictClauses conflict)
{
    const QString text = statementKeyword(statement);
    if (conflict == OnConflictClauses::None)
        return text;
    return QStringLiteral("%1 OR %2").arg(text, conflictKeyword(conflict));
}

QString SQLiteStatement::parenthesized(const QString &text)
{
    return QStringLiteral("(%1)").arg(text);
}

QString SQLiteStatement::prefixed(Statements statement, const QString &text)
{
    return QStringLiteral("%1 %2").arg(statementKeyword(statement), text);
}

QString SQLiteStatement::bindName(const QString &column)
{
    return QStringLiteral(":%1").arg(column);
}

QString SQLiteStatement::pragmaPrefixed(const QString &text)
{
    return prefixed(Statements::Pragma, text);
}

PragmaStatement::PragmaStatement(Pragmas pragma, const QString &value)
{
    QString valuePart;
    if (!value.isEmpty()) {
        const bool parenthesizedArgument = pragma == Pragmas::QuickCheck || pragma == Pragmas::TableInfo
            || pragma == Pragmas::TableXinfo || pragma == Pragmas::WalCheckpoint;
        valuePart = parenthesizedArgument ? parenthesized(value) : QStringLiteral(" = %1").arg(value);
    }
    text = QStringLiteral("%1 %2%3").arg(statementKeyword(Statements::Pragma), pragmaName(pragma), valuePart);
}

QString PragmaStatement::toString() const
{
    return text;
}

VacuumStatement::VacuumStatement(const QString &target)
    : text(QStringLiteral("VACUUM%1").arg(target.isEmpty() ? QString() : QStringLiteral(" INTO %1").arg(target)))
{ }

QString VacuumStatement::toString() const
{
    return text;
}

AlterTableStatement::AlterTableStatement(const QString &table, const QString &action)
    : text(QStringLiteral("%1 %2 %3").arg(statementKeyword(Statements::AlterTable), table, action))
{ }

QString AlterTableStatement::toString() const
{
    return text;
}

AlterTableAddStatement::AlterTableAddStatement(
    const QString &table, const QString &column, const ColumnDefinition &definition)
    : AlterTableStatement(table, QStringLiteral("ADD COLUMN %1 %2").arg(column, definition.toString()))
{ }

AlterTableDropStatement::AlterTableDropStatement(const QString &table, const QString &column)
    : AlterTableStatement(table, QStringLiteral("DROP COLUMN %1").arg(column))
{ }

AlterTableRenameStatement::AlterTableRenameStatement(const QString &table, const QString &newTable)
    : AlterTableStatement(table, QStringLiteral("RENAME TO %1").arg(newTable))
{ }

AlterTableRenameStatement::AlterTableRenameStatement(
    const QString &table, const QString &oldColumn, const QString &newColumn)
    : AlterTableStatement(table, QStringLiteral("RENAME COLUMN %1 TO %2").arg(oldColumn, newColumn))
{ }

CreateTableStatement::CreateTableStatement(const QString &table, const ColumnList &columns)
    : table(table)
    , columns(columns)
{ }

QString CreateTableStatement::toString() const
{
    QString columnText;
    for (int i = 0; i < columns.size(); ++i) {
        columnText = QStringLiteral("%1%2 %3%4")
                         .arg(columnText, columns.at(i).first, columns.at(i).second.toString(),
                             i < columns.size() - 1 ? QStringLiteral(", ") : QString());
    }
    return QStringLiteral("%1 %2").arg(prefixed(Statements::CreateTable, table), parenthesized(columnText));
}

InsertStatement::InsertStatement(const QString &table, const QString &columns, OnConflictClauses conflict)
    : head(QStringLiteral("%1 INTO %2").arg(keyword(Statements::Insert, conflict), table))
    , columnList(parenthesized(columns))
{ }

InsertStatement::InsertStatement(const QString &table, const QStringList &columns, OnConflictClauses conflict)
    : InsertStatement(table, columns.join(QLatin1Char(',')), conflict)
{ }

void InsertStatement::setPositionalValues(int count)
{
    QString placeholders;
    for (int i = 0; i < count; ++i)
        placeholders += QStringLiteral("?%1").arg(i < count - 1 ? QStringLiteral(", ") : QString());
    valueList = QStringLiteral("VALUES %1").arg(parenthesized(placeholders));
    positional = true;
    positionalCount = count;
}

void InsertStatement::setValues(const QString &values)
{
    valueList = QStringLiteral("VALUES %1").arg(parenthesized(values));
}

void InsertStatement::setValues(const QStringList &values, bool named)
{
    this->named = named;
    namedPlaceholders.clear();
    if (named) {
        for (const QString &value : values) {
            if (value.trimmed().startsWith(QLatin1Char(':')))
                namedPlaceholders.insert(value);
        }
    }
    valueList = QStringLiteral("VALUES %1").arg(parenthesized(values.join(QLatin1Char(','))));
}

bool InsertStatement::hasNamedPlaceholders() const
{
    return named;
}

bool InsertStatement::hasPositionalPlaceholders() const
{
    return positional;
}

int InsertStatement::placeholderCount() const
{
    return positional ? positionalCount : int(namedPlaceholders.size());
}

bool InsertStatement::containsPlaceholder(const QString &name) const
{
    return namedPlaceholders.contains(name);
}

QString InsertStatement::toString() const
{
    return QStringLiteral("%1 %2").arg(QStringLiteral("%1 %2").arg(head, columnList), valueList);
}

UpdateStatement::UpdateStatement(const QString &table, const QString &column, const QString &value,
    const Clauses &clauses, OnConflictClauses conflict)
    : head(QStringLiteral("%1 %2 SET").arg(keyword(Statements::Update, conflict), table))
    , assignments(QStringLiteral("%1 = %2").arg(column, value))
    , clauses(SQLiteStatementInternal::takeClauses(clauses))
{ }

UpdateStatement::UpdateStatement(const QString &table, const QStringList &columns, const QStringList &values,
    const Clauses &clauses, OnConflictClauses conflict)
    : head(QStringLiteral("%1 %2 SET").arg(keyword(Statements::Update, conflict), table))
    , clauses(SQLiteStatementInternal::takeClauses(clauses))
{
    if (columns.size() != values.size()) {
        qDebug() << "amount of columns need to be the same as the amount of expressions to associate them";
        return;
    }
    for (int i = 0; i < columns.size(); ++i) {
        assignments += QStringLiteral("%1 = %2%3")
                           .arg(columns.at(i), values.at(i), i < columns.size() - 1 ? QStringLiteral(", ") : QString());
    }
}

QString UpdateStatement::toString() const
{
    return SQLiteStatementInternal::withClauses(QStringLiteral("%1 %2").arg(head, assignments), clauses);
}

SelectStatement::SelectStatement(
    const QStringList &columns, const QString &table, bool distinct, const Clauses &clauses)
    : SelectStatement(columns.join(QLatin1String(", ")), table, distinct, clauses)
{ }

SelectStatement::SelectStatement(const QString &columns, const QString &table, bool distinct, const Clauses &clauses)
    : head(SQLiteStatementInternal::selectHead(columns, table, distinct))
    , clauses(SQLiteStatementInternal::takeClauses(clauses))
{ }

SelectStatement::SelectStatement(const QString &column, const QString &table, bool distinct,
    const AggregateFunction &function, const Clauses &clauses)
    : SelectStatement(function.toString(column), table, distinct, clauses)
{ }

QString SelectStatement::toString() const
{
    return SQLiteStatementInternal::withClauses(head, clauses);
}

} // namespace SQLite
