#include "VraxDesktopDatabase.h"

#include "Account.h"
#include "LoggedQuery.h"
#include "SQLiteStatement.h"
#include "SchemaMigrations.h"
#include "VraxCryptKeyResolver.h"
#include "desktop/storage/GlobalConstants.h"
#include "shared/Paths.h"

#include <QDateTime>
#include <QReadLocker>
#include <functional>

namespace VraxDesktopDatabaseInternal {
using namespace SQLite;

const QStringList &accountColumns()
{
    static const QStringList columns = { "version", "name", "server", "username", "passhash", "read_only",
        "read_only_allow_acknowledge", "userid", "guid", "is_admin", "is_valid", "timezone", "type", "editiontype",
        "apitokenid", "apitokenvalue", "apitokentype" };
    return columns;
}

const QStringList &accountPlaceholders()
{
    static const QStringList placeholders = { ":version", ":name", ":server", ":username", ":passhash", ":read_only",
        ":roack", ":userid", ":guid", ":is_admin", ":is_valid", ":timezone", ":type", ":editiontype", ":apitokenid",
        ":apitokenvalue", ":apitokentype" };
    return placeholders;
}

// Placeholders whose values never reach a log line.
bool isSecret(const QString &placeholder)
{
    return placeholder == QLatin1String(":passhash") || placeholder == QLatin1String(":apitokenvalue");
}

const int freeHistoryRows = 49;

ColumnList historyColumns(bool withFilter)
{
    ColumnList columns { { "_id", PrimaryKeyColumn(true) },
        { "term", VarCharColumn(QString(), withFilter ? TypeKeywords::None : TypeKeywords::Unique) } };
    if (withFilter)
        columns.append({ "filter", IntegerColumn("0", TypeKeywords::None) });
    columns.append({ "last_query", DateTimeColumn(QString(), TypeKeywords::None) });
    columns.append({ "query_count", IntegerColumn("0", TypeKeywords::None) });
    return columns;
}

Clauses termEquals()
{
    return { new WhereClause("term", Equal, ":term") };
}

template<typename Operation> auto withConnection(VraxDesktopDatabase &database, Operation operation)
{
    const auto connection = database.createConnection();
    return operation(connection->database());
}

const char searchHistory[] = "searchHistory";
const char polyvaneSearchHistory[] = "polyvaneSearchHistory";
const char emailPattern[] = "'%@%.%'";
} // namespace VraxDesktopDatabaseInternal

VraxDesktopDatabase::VraxDesktopDatabase()
    : CryptDatabase(VraxCryptKeyResolver::instance())
{
    addSchema(new SchemaV1);
    addSchema(new SchemaV2);
    addSchema(new SchemaV3);
    addSchema(new SchemaV4);
    addSchema(new SchemaV5);
    addSchema(new SchemaV6);
    addSchema(new SchemaV7);
    addSchema(new SchemaV8);
    addSchema(new SchemaV9);
    addSchema(new SchemaV10);
    addSchema(new SchemaV11);
    addSchema(new SchemaV12);
}

VraxDesktopDatabase::~VraxDesktopDatabase() = default;

qint32 VraxDesktopDatabase::applicationId() const
{
    return 0x76726178;
}

QString VraxDesktopDatabase::databasePath() const
{
    return ::databasePath();
}

bool VraxDesktopDatabase::databaseCreation()
{
    using namespace SQLite;
    const QString label = QStringLiteral("databaseCreation");
    qDebug() << "VraxDesktopDatabase::databaseCreation"
             << "No existing data found, initializing database";
    bool ok = Database::databaseCreation();
    const auto connection = createConnection();
    if (!connection->isOpen())
        return false;
    QSqlDatabase &db = connection->database();
    qDebug() << "VraxDesktopDatabase::databaseCreation"
             << "Creating tables";
    ok = createDeviceToolsTable(db) && ok;

    ColumnList accountTable { { "_id", PrimaryKeyColumn(true) } };
    for (const QString &column : VraxDesktopDatabaseInternal::accountColumns()) {
        static const QHash<QString, ColumnDefinition> typed = {
            { "read_only", IntegerColumn("1", TypeKeywords::None) },
            { "read_only_allow_acknowledge", IntegerColumn("0", TypeKeywords::None) },
            { "userid", IntegerColumn("0", TypeKeywords::None) },
            { "is_valid", IntegerColumn("0", TypeKeywords::None) },
            { "type", IntegerColumn("0", TypeKeywords::None) },
            { "editiontype", IntegerColumn("2", TypeKeywords::None) },
            { "apitokentype", IntegerColumn(QString(), TypeKeywords::None) },
        };
        accountTable.append({ column, typed.value(column, VarCharColumn(QString(), TypeKeywords::None)) });
    }
    LoggedQuery<CreateTableStatement> accounts(db, QStringLiteral("accounts"), accountTable);
    ok = accounts.exec(label) && ok;

    LoggedQuery<CreateTableStatement> history(db, QString::fromLatin1(VraxDesktopDatabaseInternal::searchHistory),
        VraxDesktopDatabaseInternal::historyColumns(false));
    ok = history.exec(label) && ok;
    ok = insertFreeHistoryRows(db, QString::fromLatin1(VraxDesktopDatabaseInternal::searchHistory), label) && ok;
    ok = createPolyvaneSearchHistoryTable(db) && ok;
    ok = setVersion(db, newestVersion()) && ok;
    return ok;
}

bool VraxDesktopDatabase::createDeviceToolsTable(QSqlDatabase &connection)
{
    using namespace SQLite;
    const ColumnList columns { { "_id", PrimaryKeyColumn(true) },
        { "name", VarCharColumn(QString(), TypeKeywords::None) },
        { "command", VarCharColumn(QString(), TypeKeywords::None) },
        { "parameters", VarCharColumn(QString(), TypeKeywords::None) },
        { "interpreter", VarCharColumn(QString(), TypeKeywords::None) },
        { "runInBackground", BooleanColumn("1", TypeKeywords::None) },
        { "deviceToolVersion", IntegerColumn("2", TypeKeywords::None) },
        { "shortcut", VarCharColumn(QString(), TypeKeywords::None) } };
    LoggedQuery<CreateTableStatement> query(connection, deviceToolsTableName, columns);
    return query.exec(QStringLiteral("createDeviceToolsTable"));
}

bool VraxDesktopDatabase::createPolyvaneSearchHistoryTable(QSqlDatabase &connection)
{
    const QString label = QStringLiteral("createPolyvaneSearchHistoryTable");
    const QString table = QString::fromLatin1(VraxDesktopDatabaseInternal::polyvaneSearchHistory);
    LoggedQuery<SQLite::CreateTableStatement> query(
        connection, table, VraxDesktopDatabaseInternal::historyColumns(true));
    return query.exec(label) && insertFreeHistoryRows(connection, table, label);
}

bool VraxDesktopDatabase::insertFreeHistoryRows(QSqlDatabase &connection, const QString &table, const QString &label)
{
    SQLite::InsertStatement insert(table, QStringLiteral("last_query"));
    insert.setPositionalValues(1);
    LoggedQuery<SQLite::InsertStatement> query(connection, insert);
    QVariantList dates;
    QDateTime date = QDateTime::fromMSecsSinceEpoch(0);
    for (int i = 0; i < VraxDesktopDatabaseInternal::freeHistoryRows; ++i) {
        date = date.addDays(1);
        dates.append(date);
    }
    query.addBindValues({ QVariant(dates) });
    return query.execBatch(label);
}

QList<Account *> VraxDesktopDatabase::accounts()
{
    const auto connection = createConnection();
    QStringList columns = VraxDesktopDatabaseInternal::accountColumns();
    columns.removeOne(QStringLiteral("is_valid"));
    columns.prepend(QStringLiteral("_id"));
    LoggedQuery<SQLite::SelectStatement> query(connection->database(), columns, QStringLiteral("accounts"), false);
    QList<Account *> result;
    if (!query.exec(QStringLiteral("accounts")))
        return result;
    QHash<QString, int> index;
    for (const QString &column : columns)
        index.insert(column, query.indexOf(column));
    QSqlQuery &rows = query.query();
    const auto text = [&](const char *column) { return rows.value(index.value(QLatin1String(column))).toString(); };
    const auto number = [&](const char *column) { return rows.value(index.value(QLatin1String(column))).toInt(); };
    while (rows.next()) {
        auto *account = new Account;
        account->setSqlId(number("_id"));
        account->setVersion(text("version"));
        account->setName(text("name"));
        account->setServer(text("server"));
        account->setUsername(text("username"));
        account->setPasshash(text("passhash"));
        account->setReadOnly(number("read_only") != 0);
        account->setReadOnlyAcknowledge(number("read_only_allow_acknowledge") != 0);
        account->setUserId(number("userid"));
        account->setServerGuid(text("guid"));
        account->setIsAdmin(number("is_admin") != 0);
        account->setTimeZone(text("timezone"));
        account->setType(Account::AccountType(number("type")));
        account->setEditionType(Vrax::EditionType(number("editiontype")));
        account->setApiTokenId(text("apitokenid"));
        account->setApiTokenValue(text("apitokenvalue"));
        account->setApiTokenType(number("apitokentype"));
        result.append(account);
    }
    return result;
}

int VraxDesktopDatabase::accountCount()
{
    const auto connection = createConnection();
    LoggedQuery<SQLite::SelectStatement> query(
        connection->database(), QStringLiteral("_id"), QStringLiteral("accounts"), false, SQLite::CountFunction());
    if (!query.exec(QStringLiteral("accountCount")))
        return 0;
    return query.getValue(0).toInt();
}

int VraxDesktopDatabase::saveAccount(Account *account, bool *stored)
{
    if (account->sqlId() > 0)
        return updateAccount(account, stored);
    const int sqlId = createAccount(account);
    if (stored)
        *stored = sqlId > 0;
    return sqlId;
}

QVariantList VraxDesktopDatabase::accountValues(const Account &account)
{
    // One read lock for the whole row, so a status arriving meanwhile cannot mix two states in it.
    QReadLocker locker(account.lock());
    const APIkey::Token key = account.apiKey();
    QVariantList values { account.version(), account.name(), account.server(), account.username(), account.passhash(),
        account.readOnly(), account.readOnlyAcknowledge(), account.userId(), account.serverGuid(), account.isAdmin(),
        account.isValid(), account.timeZoneString(), int(account.type()), int(account.editionType()), key.id, key.key,
        key.kind };
    if (!encrypts()) {
        qCritical() << "VraxDesktopDatabase: the local database file is not encrypted"
                    << (cipherDriverAvailable() ? "(no key)" : "(the encrypting SQL driver is not installed);")
                    << "password hashes and API tokens are not written to it";
        const QStringList &placeholders = VraxDesktopDatabaseInternal::accountPlaceholders();
        for (int i = 0; i < placeholders.size(); ++i) {
            if (VraxDesktopDatabaseInternal::isSecret(placeholders.at(i)))
                values[i] = QVariant(QMetaType::fromType<QString>());
        }
    }
    return values;
}

int VraxDesktopDatabase::createAccount(Account *account)
{
    const auto connection = createConnection();
    SQLite::InsertStatement insert(QStringLiteral("accounts"), VraxDesktopDatabaseInternal::accountColumns());
    insert.setValues(VraxDesktopDatabaseInternal::accountPlaceholders(), true);
    LoggedQuery<SQLite::InsertStatement> query(connection->database(), insert);
    const QVariantList values = accountValues(*account);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(VraxDesktopDatabaseInternal::accountPlaceholders().at(i), values.at(i));
    // A failed insert has no row: 0, never a stale id.
    if (!query.exec(QStringLiteral("createAccount")))
        return 0;
    return query.query().lastInsertId().toInt();
}

int VraxDesktopDatabase::updateAccount(Account *account, bool *stored)
{
    const int sqlId = account->sqlId();
    const auto connection = createConnection();
    const QStringList &placeholders = VraxDesktopDatabaseInternal::accountPlaceholders();
    LoggedQuery<SQLite::UpdateStatement> query(connection->database(), QStringLiteral("accounts"),
        VraxDesktopDatabaseInternal::accountColumns(), placeholders,
        SQLite::Clauses { new SQLite::WhereClause("_id", SQLite::Equal, ":id") });
    const QVariantList values = accountValues(*account);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(placeholders.at(i), values.at(i));
    query.bindValue(QStringLiteral(":id"), sqlId);
    const bool written = query.exec(QStringLiteral("updateAccount"));
    if (stored)
        *stored = written;
    if (written)
        return sqlId;

    qCritical().noquote() << QStringLiteral("Couldn't update account: ") + query.query().lastError().text();
    QString sql = query.query().lastQuery();
    for (int i = 0; i < placeholders.size(); ++i) {
        const QString shown = VraxDesktopDatabaseInternal::isSecret(placeholders.at(i)) ? QStringLiteral("***")
                                                                                        : values.at(i).toString();
        sql.replace(placeholders.at(i), shown);
    }
    sql.replace(QStringLiteral(":id"), QString::number(sqlId));
    qCritical().noquote() << QStringLiteral("Failed query: ") + sql;
    return sqlId;
}

QString VraxDesktopDatabase::saveFailureCauses()
{
    return tr("for example because the disk is full or the data folder cannot be written");
}

void VraxDesktopDatabase::saveSearchTerm(const QString &term)
{
    const auto connection = createConnection();
    if (isSearchTermPresent(term))
        increaseSearchTermQueryCount(connection->database(), term);
    else
        addSearchTerm(connection->database(), term);
}

bool VraxDesktopDatabase::isSearchTermPresent(const QString &term)
{
    return VraxDesktopDatabaseInternal::withConnection(
        *this, [&](QSqlDatabase &db) { return isSearchTermPresent(db, term); });
}

bool VraxDesktopDatabase::isSearchTermPresent(QSqlDatabase &connection, const QString &term)
{
    LoggedQuery<SQLite::SelectStatement> query(connection, QStringLiteral("term"),
        QString::fromLatin1(VraxDesktopDatabaseInternal::searchHistory), false,
        VraxDesktopDatabaseInternal::termEquals());
    query.bindValue(QStringLiteral(":term"), term);
    return query.exec(QStringLiteral("isSearchTermPresent")) && query.query().next();
}

void VraxDesktopDatabase::addSearchTerm(const QString &term)
{
    VraxDesktopDatabaseInternal::withConnection(*this, [&](QSqlDatabase &db) {
        addSearchTerm(db, term);
        return true;
    });
}

void VraxDesktopDatabase::addSearchTerm(QSqlDatabase &connection, const QString &term)
{
    using namespace SQLite;
    const QString table = QString::fromLatin1(VraxDesktopDatabaseInternal::searchHistory);
    const SelectStatement oldest(QStringLiteral("last_query"), table, false, MinFunction());
    LoggedQuery<UpdateStatement> query(connection, table, QStringList { "term", "last_query", "query_count" },
        QStringList { ":term", ":last_query", "query_count + 1" },
        Clauses { new WhereClause("last_query", Equal, oldest) });
    query.bindValue(QStringLiteral(":term"), term);
    query.bindValue(QStringLiteral(":last_query"), QDateTime::currentDateTimeUtc());
    query.exec(QStringLiteral("addSearchTerm"));
}

void VraxDesktopDatabase::increaseSearchTermQueryCount(const QString &term)
{
    VraxDesktopDatabaseInternal::withConnection(*this, [&](QSqlDatabase &db) {
        increaseSearchTermQueryCount(db, term);
        return true;
    });
}

void VraxDesktopDatabase::increaseSearchTermQueryCount(QSqlDatabase &connection, const QString &term)
{
    LoggedQuery<SQLite::UpdateStatement> query(connection,
        QString::fromLatin1(VraxDesktopDatabaseInternal::searchHistory), QStringList { "last_query", "query_count" },
        QStringList { ":last_query", "query_count + 1" }, VraxDesktopDatabaseInternal::termEquals());
    query.bindValue(QStringLiteral(":last_query"), QDateTime::currentDateTimeUtc());
    query.bindValue(QStringLiteral(":term"), term);
    query.exec(QStringLiteral("increaseSearchTermQueryCount"));
}

QStringList VraxDesktopDatabase::searchLastItems()
{
    return VraxDesktopDatabaseInternal::withConnection(*this, [&](QSqlDatabase &db) { return searchLastItems(db); });
}

QStringList VraxDesktopDatabase::searchLastItems(QSqlDatabase &connection)
{
    using namespace SQLite;
    LoggedQuery<SelectStatement> query(connection, QStringLiteral("term"),
        QString::fromLatin1(VraxDesktopDatabaseInternal::searchHistory), false,
        Clauses { new WhereClause("term", LogicalOperators::Not | LogicalOperators::Like,
                      QString::fromLatin1(VraxDesktopDatabaseInternal::emailPattern)),
            new OrderByClause(QStringLiteral("last_query"), true), new LimitClause(5, 0) });
    QStringList terms;
    if (!query.exec(QStringLiteral("searchLastItems")))
        return terms;
    for (const QVariant &value : query.values())
        terms.append(value.toString());
    return terms;
}

QStringList VraxDesktopDatabase::termsLike(QSqlDatabase &connection, const QString &pattern)
{
    using namespace SQLite;
    LoggedQuery<SelectStatement> query(connection, QStringLiteral("term"),
        QString::fromLatin1(VraxDesktopDatabaseInternal::searchHistory), false,
        Clauses { new WhereClause("term", LogicalOperators::Like, ":search"),
            new OrderByClause(QStringLiteral("query_count"), true) });
    query.bindValue(QStringLiteral(":search"), pattern);
    QStringList terms;
    if (!query.exec(QStringLiteral("searchTerm")))
        return terms;
    for (const QVariant &value : query.values())
        terms.append(value.toString());
    return terms;
}

QStringList VraxDesktopDatabase::searchTerm(const QString &text)
{
    return VraxDesktopDatabaseInternal::withConnection(*this, [&](QSqlDatabase &db) { return searchTerm(db, text); });
}

QStringList VraxDesktopDatabase::searchTerm(QSqlDatabase &connection, const QString &text)
{
    return termsLike(connection, text + QLatin1Char('%'));
}

QStringList VraxDesktopDatabase::searchEmailTerm(const QString &text)
{
    return VraxDesktopDatabaseInternal::withConnection(
        *this, [&](QSqlDatabase &db) { return searchEmailTerm(db, text); });
}

QStringList VraxDesktopDatabase::searchEmailTerm(QSqlDatabase &connection, const QString &text)
{
    return termsLike(connection, text + QStringLiteral("%@%.%"));
}

void VraxDesktopDatabase::savePolyvaneSearchTerm(const QString &term, int filter)
{
    const auto connection = createConnection();
    if (isPolyvaneSearchTermPresent(term, filter))
        increasePolyvaneSearchTermQueryCount(connection->database(), term, filter);
    else
        addPolyvaneSearchTerm(connection->database(), term, filter);
}

bool VraxDesktopDatabase::isPolyvaneSearchTermPresent(const QString &term, int filter)
{
    return VraxDesktopDatabaseInternal::withConnection(
        *this, [&](QSqlDatabase &db) { return isPolyvaneSearchTermPresent(db, term, filter); });
}

bool VraxDesktopDatabase::isPolyvaneSearchTermPresent(QSqlDatabase &connection, const QString &term, int filter)
{
    using namespace SQLite;
    LoggedQuery<SelectStatement> query(connection, QStringList { "term", "filter" },
        QString::fromLatin1(VraxDesktopDatabaseInternal::polyvaneSearchHistory), false,
        Clauses { new WhereClause("term", Equal, ":term"), new AndWhereClause("filter", Equal, ":filter") });
    query.bindValue(QStringLiteral(":term"), term);
    query.bindValue(QStringLiteral(":filter"), filter);
    return query.exec(QStringLiteral("isPolyvaneSearchTermPresent")) && query.query().next();
}

void VraxDesktopDatabase::addPolyvaneSearchTerm(const QString &term, int filter)
{
    VraxDesktopDatabaseInternal::withConnection(*this, [&](QSqlDatabase &db) {
        addPolyvaneSearchTerm(db, term, filter);
        return true;
    });
}

void VraxDesktopDatabase::addPolyvaneSearchTerm(QSqlDatabase &connection, const QString &term, int filter)
{
    using namespace SQLite;
    const QString table = QString::fromLatin1(VraxDesktopDatabaseInternal::polyvaneSearchHistory);
    const SelectStatement oldest(QStringLiteral("last_query"), table, false, MinFunction());
    LoggedQuery<UpdateStatement> query(connection, table, QStringList { "term", "filter", "last_query", "query_count" },
        QStringList { ":term", ":filter", ":last_query", "query_count + 1" },
        Clauses { new WhereClause("last_query", Equal, oldest) });
    query.bindValue(QStringLiteral(":term"), term);
    query.bindValue(QStringLiteral(":filter"), filter);
    query.bindValue(QStringLiteral(":last_query"), QDateTime::currentDateTimeUtc());
    query.exec(QStringLiteral("addPolyvaneSearchTerm"));
}

void VraxDesktopDatabase::increasePolyvaneSearchTermQueryCount(const QString &term, int filter)
{
    VraxDesktopDatabaseInternal::withConnection(*this, [&](QSqlDatabase &db) {
        increasePolyvaneSearchTermQueryCount(db, term, filter);
        return true;
    });
}

void VraxDesktopDatabase::increasePolyvaneSearchTermQueryCount(
    QSqlDatabase &connection, const QString &term, int filter)
{
    using namespace SQLite;
    LoggedQuery<UpdateStatement> query(connection,
        QString::fromLatin1(VraxDesktopDatabaseInternal::polyvaneSearchHistory),
        QStringList { "last_query", "query_count", "filter" },
        QStringList { ":last_query", "query_count + 1", ":filter" },
        Clauses { new WhereClause("term", Equal, ":term"), new AndWhereClause("filter", Equal, ":filter") });
    query.bindValue(QStringLiteral(":last_query"), QDateTime::currentDateTimeUtc());
    query.bindValue(QStringLiteral(":term"), term);
    query.bindValue(QStringLiteral(":filter"), filter);
    query.exec(QStringLiteral("increasePolyvaneSearchTermQueryCount"));
}

QList<QPair<QString, int>> VraxDesktopDatabase::polyvaneSearchLastItems()
{
    return VraxDesktopDatabaseInternal::withConnection(
        *this, [&](QSqlDatabase &db) { return polyvaneSearchLastItems(db); });
}

QList<QPair<QString, int>> VraxDesktopDatabase::polyvaneSearchLastItems(QSqlDatabase &connection)
{
    using namespace SQLite;
    LoggedQuery<SelectStatement> query(connection, QStringList { "term", "filter" },
        QString::fromLatin1(VraxDesktopDatabaseInternal::polyvaneSearchHistory), false,
        Clauses { new WhereClause("term", LogicalOperators::Not | LogicalOperators::Like,
                      QString::fromLatin1(VraxDesktopDatabaseInternal::emailPattern)),
            new OrderByClause(QStringLiteral("last_query"), true), new LimitClause(5, 0) });
    QList<QPair<QString, int>> items;
    if (!query.exec(QStringLiteral("polyvaneSearchLastItems")))
        return items;
    while (query.query().next())
        items.append({ query.query().value(0).toString(), query.query().value(1).toInt() });
    return items;
}
