/*
 * Creates the driver for the one name it serves; other keys yield null.
 */
#include "SQLite3MCPlugin.h"

#include "SQLite3MCDriver.h"

QSqlDriver *SQLite3MCPlugin::create(const QString &key)
{
    if (key == QLatin1String("SQLITE3MULTIPLECIPHERS"))
        return new SQLite3MCDriver;
    return nullptr;
}

#include "moc_SQLite3MCPlugin.cpp"
