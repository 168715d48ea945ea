/*
 * Tells a plain SQLite file from an encrypted one by its leading bytes, has the database encrypt a
 * plain one, and reads the file again to decide the result.
 */
#include "LocalDatabaseKeying.h"

#include "desktop/storage/CryptDatabase.h"

#include <QDebug>
#include <QFile>

bool isPlainDatabaseFile(const QString &path)
{
    // The explicit length keeps the closing zero byte, which belongs to the 16-byte header.
    static const QByteArray sqliteHeader("SQLite format 3\0", 16);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(sqliteHeader.size()) == sqliteHeader;
}

bool encryptPlainDatabase(CryptDatabase &database)
{
    if (!database.encrypts() || !isPlainDatabaseFile(database.databasePath()))
        return false;
    qDebug() << "Encrypting the plain local database";
    database.encrypt(database.key());
    return !isPlainDatabaseFile(database.databasePath());
}
