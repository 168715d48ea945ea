#pragma once

#include "ConnectOptionParsers.h"

#include <QString>

struct sqlite3;
class SQLite3MCDriver;

template<typename R> class Resolver
{
public:
    virtual ~Resolver() = default;
    virtual void resolve(sqlite3 *connection, R &result) = 0;
};

// Opens (or creates) the database file; the new handle is stored where the driver keeps its connection.
class OpenConnectionResolver : public Resolver<OpenParametersResult>
{
public:
    OpenConnectionResolver(const QString &fileName, sqlite3 **handle)
        : m_fileName(fileName)
        , m_handle(handle)
    { }
    void resolve(sqlite3 *connection, OpenParametersResult &result) override;

private:
    QString m_fileName;
    sqlite3 **m_handle;
};

// Makes the chosen cipher, with its parameters, the one the next key operation of the connection uses. The engine
// forgets the choice once a key has been applied, so a re-key needs it again.
class CipherResolver : public Resolver<UseCipherResult>
{
public:
    void resolve(sqlite3 *connection, UseCipherResult &result) override;
};

// Applies and checks the key, encrypts a plain file, re-keys it or removes its encryption. Failures are stored in
// the result for the driver to report; a failed check stops before anything is written to the file.
class KeyOperationsResolver : public Resolver<KeyOperationsResult>
{
public:
    KeyOperationsResolver(const QString &password, SQLite3MCDriver *driver, const UseCipherResult &cipher)
        : m_password(password)
        , m_driver(driver)
        , m_cipher(cipher)
    { }
    void resolve(sqlite3 *connection, KeyOperationsResult &result) override;

private:
    QString m_password;
    SQLite3MCDriver *m_driver;
    UseCipherResult m_cipher;
};
