#pragma once

#include "AggregateFunction.h"
#include "Clause.h"
#include "ColumnDefinition.h"
#include "SQLite.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <memory>
#include <vector>

namespace SQLite {

// Base of the statements: each composes its SQL text and never quotes or checks what it is given.
class SQLiteStatement
{
public:
    virtual ~SQLiteStatement() = default;
    virtual QString toString() const = 0;

protected:
    static QString keyword(Statements statement, OnConflictClauses conflict);
    static QString parenthesized(const QString &text);
    static QString prefixed(Statements statement, const QString &text);
    static QString bindName(const QString &column);
    static QString pragmaPrefixed(const QString &text);
};

using Clauses = std::vector<Clause *>;

class PragmaStatement : public SQLiteStatement
{
public:
    explicit PragmaStatement(Pragmas pragma, const QString &value = QString());
    QString toString() const override;

private:
    QString text;
};

class VacuumStatement : public SQLiteStatement
{
public:
    explicit VacuumStatement(const QString &target = QString());
    QString toString() const override;

private:
    QString text;
};

class AlterTableStatement : public SQLiteStatement
{
public:
    AlterTableStatement(const QString &table, const QString &action);
    QString toString() const override;

private:
    QString text;
};

class AlterTableAddStatement : public AlterTableStatement
{
public:
    AlterTableAddStatement(const QString &table, const QString &column, const ColumnDefinition &definition);
};

class AlterTableDropStatement : public AlterTableStatement
{
public:
    AlterTableDropStatement(const QString &table, const QString &column);
};

class AlterTableRenameStatement : public AlterTableStatement
{
public:
    AlterTableRenameStatement(const QString &table, const QString &newTable);
    AlterTableRenameStatement(const QString &table, const QString &oldColumn, const QString &newColumn);
};

using ColumnList = QList<QPair<QString, ColumnDefinition>>;

class CreateTableStatement : public SQLiteStatement
{
public:
    CreateTableStatement(const QString &table, const ColumnList &columns);
    QString toString() const override;

private:
    QString table;
    ColumnList columns;
};

class InsertStatement : public SQLiteStatement
{
public:
    InsertStatement(const QString &table, const QString &columns, OnConflictClauses conflict = OnConflictClauses::None);
    InsertStatement(
        const QString &table, const QStringList &columns, OnConflictClauses conflict = OnConflictClauses::None);

    void setPositionalValues(int count);
    void setValues(const QString &values);
    void setValues(const QStringList &values, bool named);
    bool hasNamedPlaceholders() const;
    bool hasPositionalPlaceholders() const;
    int placeholderCount() const;
    bool containsPlaceholder(const QString &name) const;
    QString toString() const override;

private:
    QSet<QString> namedPlaceholders;
    QString head;
    QString columnList;
    QString valueList;
    qint32 positionalCount = -1;
    bool named = false;
    bool positional = false;
};

class UpdateStatement : public SQLiteStatement
{
public:
    UpdateStatement(const QString &table, const QString &column, const QString &value, const Clauses &clauses = {},
        OnConflictClauses conflict = OnConflictClauses::None);
    UpdateStatement(const QString &table, const QStringList &columns, const QStringList &values,
        const Clauses &clauses = {}, OnConflictClauses conflict = OnConflictClauses::None);
    QString toString() const override;

private:
    QString head;
    QString assignments;
    std::vector<std::unique_ptr<Clause>> clauses;
};

class SelectStatement : public SQLiteStatement
{
public:
    SelectStatement(const QStringList &columns, const QString &table, bool distinct, const Clauses &clauses = {});
    SelectStatement(const QString &columns, const QString &table, bool distinct, const Clauses &clauses = {});
    SelectStatement(const QString &column, const QString &table, bool distinct, const AggregateFunction &function,
        const Clauses &clauses = {});
    QString toString() const override;

private:
    QString head;
    std::vector<std::unique_ptr<Clause>> clauses;
};

} // namespace SQLite
