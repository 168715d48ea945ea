#pragma once

#include "ColumnDefinition.h"
#include "MigrationSchema.h"

// The steps that bring files of earlier releases up to the current schema of the local database. Steps that add
// a column or a table skip what the file already has, so a file whose tables were created in their current form
// passes the later steps instead of failing on them.

class SchemaV1 : public MigrationSchema
{
public:
    QString statement(Database &database) const override;
    bool migrate(Database &database, QSqlDatabase &connection) const override;
    int version() const override { return 1; }
};

// Adds one column when the table lacks it.
class AddColumnSchema : public MigrationSchema
{
public:
    AddColumnSchema(const QString &table, const QString &column, const SQLite::ColumnDefinition &definition);
    QString statement(Database &database) const override;
    bool migrate(Database &database, QSqlDatabase &connection) const override;

private:
    QString table;
    QString column;
    SQLite::ColumnDefinition definition;
};

class SchemaV2 : public AddColumnSchema
{
public:
    SchemaV2();
    int version() const override { return 2; }
};

class SchemaV3 : public AddColumnSchema
{
public:
    SchemaV3();
    int version() const override { return 3; }
};

class SchemaV4 : public AddColumnSchema
{
public:
    SchemaV4();
    int version() const override { return 4; }
};

class SchemaV5 : public AddColumnSchema
{
public:
    SchemaV5();
    int version() const override { return 5; }
};

class SchemaV6 : public AddColumnSchema
{
public:
    SchemaV6();
    int version() const override { return 6; }
};

class SchemaV7 : public MigrationSchema
{
public:
    QString statement(Database &database) const override;
    int version() const override { return 7; }
};

class SchemaV8 : public AddColumnSchema
{
public:
    SchemaV8();
    int version() const override { return 8; }
};

class SchemaV9 : public MigrationSchema
{
public:
    QString statement(Database &database) const override;
    bool migrate(Database &database, QSqlDatabase &connection) const override;
    int version() const override { return 9; }
};

class SchemaV10 : public MigrationSchema
{
public:
    QString statement(Database &database) const override;
    int version() const override { return 10; }
};

class SchemaV11 : public MigrationSchema
{
public:
    QString statement(Database &database) const override;
    bool migrate(Database &database, QSqlDatabase &connection) const override;
    int version() const override { return 11; }
};

class SchemaV12 : public MigrationSchema
{
public:
    QString statement(Database &database) const override;
    bool migrate(Database &database, QSqlDatabase &connection) const override;
    int version() const override { return 12; }
};
