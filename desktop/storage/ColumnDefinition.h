#pragma once

#include "SQLite.h"

namespace SQLite {

// The type, keywords and default of one column in a CREATE TABLE or ADD COLUMN statement.
class ColumnDefinition
{
public:
    ColumnDefinition(TypeNames type, const QString &defaultValue, TypeKeywords keywords);

    QString toString() const;

private:
    QString defaultValue;
    TypeNames type;
    TypeKeywords keywords;
};

class IntegerColumn : public ColumnDefinition
{
public:
    IntegerColumn(const QString &defaultValue, TypeKeywords keywords);
};

class BooleanColumn : public ColumnDefinition
{
public:
    BooleanColumn(const QString &defaultValue, TypeKeywords keywords);
};

class VarCharColumn : public ColumnDefinition
{
public:
    VarCharColumn(const QString &defaultValue, TypeKeywords keywords);
};

class DateTimeColumn : public ColumnDefinition
{
public:
    DateTimeColumn(const QString &defaultValue, TypeKeywords keywords);
};

class PrimaryKeyColumn : public ColumnDefinition
{
public:
    explicit PrimaryKeyColumn(bool autoIncrement);
};

} // namespace SQLite
