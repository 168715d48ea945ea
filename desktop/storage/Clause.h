#pragma once

#include "SQLite.h"

#include <QStringList>

namespace SQLite {

class SQLiteStatement;

// A piece of a statement after its head (WHERE, AND, LIMIT, ORDER BY); the text is fixed at construction.
class Clause
{
public:
    explicit Clause(const QString &text);
    virtual ~Clause() = default;

    virtual QString toString() const;

private:
    QString text;
};

class WhereClause : public Clause
{
public:
    WhereClause(const QString &column, LogicalOperators op, const QString &value);
    WhereClause(const QString &column, ComparisonOperators op, const QString &value);
    // The statement is rendered once here and not kept.
    WhereClause(const QString &column, LogicalOperators op, const SQLiteStatement &statement);
    WhereClause(const QString &column, ComparisonOperators op, const SQLiteStatement &statement);
};

class AndWhereClause : public Clause
{
public:
    AndWhereClause(const QString &column, LogicalOperators op, const QString &value);
    AndWhereClause(const QString &column, ComparisonOperators op, const QString &value);
    AndWhereClause(const QString &column, LogicalOperators op, const SQLiteStatement &statement);
    AndWhereClause(const QString &column, ComparisonOperators op, const SQLiteStatement &statement);
};

class LimitClause : public Clause
{
public:
    LimitClause(int limit, int offset);
};

class OrderByClause : public Clause
{
public:
    OrderByClause(const QString &column, bool descending);
    OrderByClause(const QStringList &columns, bool descending);
};

} // namespace SQLite
