#include "SchemaMigrations.h"

#include "LoggedQuery.h"
#include "SQLiteStatement.h"
#include "VraxDesktopDatabase.h"
#include "desktop/storage/GlobalConstants.h"

namespace SchemaMigrationsInternal {
using namespace SQLite;

// The column names of a table; empty when the table does not exist or the query failed.
QStringList columnsOf(QSqlDatabase &connection, const QString &table)
{
    LoggedQuery<PragmaStatement> query(connection, Pragmas::TableInfo, table);
    if (!query.exec(QStringLiteral("onMigrate")))
        return {};
    QStringList names;
    while (query.query().next())
        names.append(query.query().value(1).toString());
    return names;
}

bool run(QSqlDatabase &connection, const QString &text)
{
    QSqlQuery query(connection);
    return query.prepare(text) && query.exec();
}

bool addColumnUnlessPresent(
    QSqlDatabase &connection, const QString &table, const QString &column, const ColumnDefinition &definition)
{
    if (columnsOf(connection, table).contains(column))
        return true;
    return run(connection, AlterTableAddStatement(table, column, definition).toString());
}

const TypeKeywords noKeywords = TypeKeywords::None;
} // namespace SchemaMigrationsInternal

QString SchemaV1::statement(Database &) const
{
    return {};
}

bool SchemaV1::migrate(Database &database, QSqlDatabase &connection) const
{
    auto *local = dynamic_cast<VraxDesktopDatabase *>(&database);
    if (!local)
        return false;
    if (!SchemaMigrationsInternal::columnsOf(connection, deviceToolsTableName).isEmpty())
        return true;
    return local->createDeviceToolsTable(connection);
}

AddColumnSchema::AddColumnSchema(
    const QString &table, const QString &column, const SQLite::ColumnDefinition &definition)
    : table(table)
    , column(column)
    , definition(definition)
{ }

QString AddColumnSchema::statement(Database &) const
{
    return SQLite::AlterTableAddStatement(table, column, definition).toString();
}

bool AddColumnSchema::migrate(Database &, QSqlDatabase &connection) const
{
    return SchemaMigrationsInternal::addColumnUnlessPresent(connection, table, column, definition);
}

SchemaV2::SchemaV2()
    : AddColumnSchema(QStringLiteral("accounts"), QStringLiteral("type"),
        SQLite::IntegerColumn(QStringLiteral("0"), SchemaMigrationsInternal::noKeywords))
{ }

SchemaV3::SchemaV3()
    : AddColumnSchema(deviceToolsTableName, QStringLiteral("runInBackground"),
        SQLite::BooleanColumn(QStringLiteral("1"), SchemaMigrationsInternal::noKeywords))
{ }

SchemaV4::SchemaV4()
    : AddColumnSchema(deviceToolsTableName, QStringLiteral("runInBackground"),
        SQLite::BooleanColumn(QStringLiteral("1"), SchemaMigrationsInternal::noKeywords))
{ }

SchemaV5::SchemaV5()
    : AddColumnSchema(QStringLiteral("accounts"), QStringLiteral("editiontype"),
        SQLite::IntegerColumn(QStringLiteral("2"), SchemaMigrationsInternal::noKeywords))
{ }

SchemaV6::SchemaV6()
    : AddColumnSchema(deviceToolsTableName, QStringLiteral("deviceToolVersion"),
        SQLite::IntegerColumn(QStringLiteral("1"), SchemaMigrationsInternal::noKeywords))
{ }

QString SchemaV7::statement(Database &) const
{
    return {};
}

SchemaV8::SchemaV8()
    : AddColumnSchema(deviceToolsTableName, QStringLiteral("shortcut"),
        SQLite::VarCharColumn(QString(), SchemaMigrationsInternal::noKeywords))
{ }

QString SchemaV9::statement(Database &) const
{
    return {};
}

bool SchemaV9::migrate(Database &, QSqlDatabase &connection) const
{
    const SQLite::VarCharColumn text(QString(), SchemaMigrationsInternal::noKeywords);
    return SchemaMigrationsInternal::addColumnUnlessPresent(
               connection, QStringLiteral("accounts"), QStringLiteral("apiv2keyid"), text)
        && SchemaMigrationsInternal::addColumnUnlessPresent(
            connection, QStringLiteral("accounts"), QStringLiteral("apiv2keyvalue"), text);
}

QString SchemaV10::statement(Database &) const
{
    return SQLite::UpdateStatement(QStringLiteral("accounts"), QStringLiteral("type"), QStringLiteral("5"),
        { new SQLite::WhereClause(
            QStringLiteral("type"), SQLite::LogicalOperators::Between, QStringLiteral("%1 AND %2").arg(1).arg(4)) })
        .toString();
}

QString SchemaV11::statement(Database &) const
{
    return {};
}

bool SchemaV11::migrate(Database &database, QSqlDatabase &connection) const
{
    auto *local = dynamic_cast<VraxDesktopDatabase *>(&database);
    if (!local)
        return false;
    if (!SchemaMigrationsInternal::columnsOf(connection, QStringLiteral("polyvaneSearchHistory")).isEmpty())
        return true;
    return local->createPolyvaneSearchHistoryTable(connection);
}

QString SchemaV12::statement(Database &) const
{
    return {};
}

bool SchemaV12::migrate(Database &, QSqlDatabase &connection) const
{
    const QString accounts = QStringLiteral("accounts");
    if (!SchemaMigrationsInternal::addColumnUnlessPresent(connection, accounts, QStringLiteral("apitokentype"),
            SQLite::IntegerColumn(QString(), SchemaMigrationsInternal::noKeywords)))
        return false;
    const QStringList columns = SchemaMigrationsInternal::columnsOf(connection, accounts);
    const QPair<QString, QString> renames[] = { { QStringLiteral("apiv2keyid"), QStringLiteral("apitokenid") },
        { QStringLiteral("apiv2keyvalue"), QStringLiteral("apitokenvalue") } };
    for (const auto &rename : renames) {
        // Already renamed: nothing to do. Otherwise the rename must succeed (it fails when both names exist).
        if (!columns.contains(rename.first) && columns.contains(rename.second))
            continue;
        if (!SchemaMigrationsInternal::run(
                connection, SQLite::AlterTableRenameStatement(accounts, rename.first, rename.second).toString()))
            return false;
    }
    return true;
}
