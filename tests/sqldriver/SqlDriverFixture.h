/*
 * Wraps a Qt database connection so that its registration lasts as long as one object. The
 * constructor registers it without opening it; a test then opens it with a password and options,
 * which pick the cipher and a key operation, and runs statements through the helpers.
 */
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>

// Connections of the encrypted driver in tests: one uniquely named connection per use, removed with the object.
namespace SqlDriverFixture {

inline const QString driverName = QStringLiteral("SQLITE3MULTIPLECIPHERS");
inline const QString useCipher = QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher;");
inline const QString createKey = QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher;QSQLITE_CREATE_KEY;");
inline const QString updateKey = QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher;QSQLITE_UPDATE_KEY;");
inline const QString removeKey = QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher;QSQLITE_REMOVE_KEY;");

class Connection
{
public:
    explicit Connection(const QString &fileName, const QString &driver = driverName)
        : m_name(QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, m_name);
        db.setDatabaseName(fileName);
    }
    // Qt warns about a connection still in use if a handle exists when it is removed. The inner
    // scope ends the local handle first; handles and queries held by a test must be gone by then
    // too.
    ~Connection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    // A copy would share the name, and both destructors would remove the same connection.
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // `false` keeps Qt from opening the connection on lookup, before password and options are set.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    bool open(const QString &password = QString(), const QString &options = useCipher)
    {
        QSqlDatabase database = db();
        // Password and options take effect when the connection opens, so they are set before that.
        database.setPassword(password);
        database.setConnectOptions(options);
        return database.open();
    }

    // Runs one statement; an empty variant when it fails or yields no row.
    QVariant scalar(const QString &statement) const
    {
        QSqlQuery query(db());
        if (!query.exec(statement) || !query.next())
            return QVariant();
        return query.value(0);
    }

    bool exec(const QString &statement) const
    {
        QSqlQuery query(db());
        return query.exec(statement);
    }

private:
    QString m_name;
};

} // namespace SqlDriverFixture
