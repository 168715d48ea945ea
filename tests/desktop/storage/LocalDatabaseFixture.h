#pragma once

#include "desktop/storage/VraxCryptKeyResolver.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// Helpers of the local-database tests: a fixed key, a clean data folder, and files built from SQL scripts.
namespace LocalDatabaseFixture {

inline void useTestKey()
{
    VraxCryptKeyResolver::instance().setKey(QStringLiteral("local database test key"));
}

inline void removeDatabaseFile()
{
    QFile::remove(VraxDesktopDatabase().databasePath());
    QDir().mkpath(QFileInfo(VraxDesktopDatabase().databasePath()).absolutePath());
}

// A new, empty database under the test key, as the windows and services that store server replies need.
inline bool openFresh()
{
    useTestKey();
    removeDatabaseFile();
    return VraxDesktopDatabase().open();
}

// Runs the statements of a script of the test folder on a plain file at the database's place, then encrypts the
// file with the database key the way the start-up does (nothing happens without the encrypting driver).
inline bool buildFromScript(const QString &script)
{
    removeDatabaseFile();
    QFile file(TestEnvironment::sourceDir() + QStringLiteral("/tests/desktop/storage/fixtures/") + script);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool ok = true;
    {
        QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        plain.setDatabaseName(VraxDesktopDatabase().databasePath());
        ok = plain.open();
        QString statement;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("--")) || line.trimmed().isEmpty())
                continue;
            statement += line;
            if (!statement.trimmed().endsWith(QLatin1Char(';')))
                continue;
            QSqlQuery query(plain);
            if (!query.exec(statement)) {
                qWarning() << "fixture statement failed:" << statement << query.lastError().text();
                ok = false;
            }
            statement.clear();
        }
        plain.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    VraxDesktopDatabase database;
    if (database.cipherDriverAvailable())
        database.encrypt(database.key());
    return ok;
}

// Runs one statement on the database file through the database's own connection (encrypted or not).
inline QList<QVariantList> rows(const QString &sql)
{
    VraxDesktopDatabase database;
    const auto connection = database.createConnection();
    QSqlQuery query(connection->database());
    QList<QVariantList> result;
    if (!query.exec(sql)) {
        qWarning() << sql << query.lastError().text();
        return result;
    }
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row.append(query.value(i));
        result.append(row);
    }
    return result;
}

inline QVariant scalar(const QString &sql)
{
    const QList<QVariantList> result = rows(sql);
    return result.isEmpty() ? QVariant() : result.first().value(0);
}

inline bool exec(const QString &sql)
{
    VraxDesktopDatabase database;
    const auto connection = database.createConnection();
    QSqlQuery query(connection->database());
    return query.exec(sql);
}

// "name type default" of every column of a table, in order.
inline QStringList columns(const QString &table)
{
    QStringList result;
    for (const QVariantList &row : rows(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        QString text = row.at(1).toString() + QLatin1Char(' ') + row.at(2).toString();
        if (!row.at(4).isNull())
            text += QStringLiteral(" = ") + row.at(4).toString();
        result.append(text);
    }
    return result;
}

} // namespace LocalDatabaseFixture
