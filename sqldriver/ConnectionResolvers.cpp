/*
 * Carries out on the SQLite connection what the parsed options decided. The steps build on each
 * other: opening yields the handle, the cipher is set on it, and only then is the key applied.
 * Errors are handed back in the result records instead of being reported here.
 */
#include "ConnectionResolvers.h"

#include "SqlError.h"
#include "sqlite3.h"

void OpenConnectionResolver::resolve(sqlite3 *, OpenParametersResult &result)
{
    // The connection argument is unused, as none exists yet; SQLite writes the new one through
    // m_handle.
    result.resultCode = sqlite3_open_v2(m_fileName.toUtf8().constData(), m_handle, result.flags, nullptr);
}

void CipherResolver::resolve(sqlite3 *connection, UseCipherResult &result)
{
    if (result.cipherId != UseCipherResult::SqlCipherId)
        return; // the engine's own default cipher stays in force
    sqlite3mc_config(connection, "cipher", result.cipherId);
    for (const auto &parameter : SqlCipherConfigResult().parameters)
        sqlite3mc_config_cipher(connection, "sqlcipher", parameter.second.toLatin1().constData(), parameter.first);
}

namespace ConnectionResolversInternal {
// The template argument picks the error class, so that each failing step is told apart when the
// driver reports it.
template<template<typename> class Error>
void storeError(KeyOperationsResult &result, SQLite3MCDriver *driver, sqlite3 *connection, int code)
{
    result.error = std::make_unique<Error<SQLite3MCDriver>>(driver, connection, code);
    result.failed = true;
}
} // namespace ConnectionResolversInternal

void KeyOperationsResolver::resolve(sqlite3 *connection, KeyOperationsResult &result)
{
    using ConnectionResolversInternal::storeError;
    // The whole UTF-8 form is the key: cutting it to the UTF-16 length would drop key bytes of non-ASCII passwords.
    const QByteArray key = m_password.toUtf8();
    const int keyLength = int(key.size());

    // The file is still plain, so there is no key to apply or check first: the re-key alone
    // encrypts it.
    if (result.mode == KeyOperationsResult::CreateKey) {
        const int rc = sqlite3_rekey(connection, key.constData(), keyLength);
        if (rc != SQLITE_OK)
            storeError<CreateKeyError>(result, m_driver, connection, rc);
        return;
    }

    // Setting a key reads nothing from the file, so a wrong password goes unnoticed here. The
    // query below forces a read of the schema, which fails when the key does not fit.
    sqlite3_key(connection, key.constData(), keyLength);
    const int check = sqlite3_exec(connection, "SELECT count(*) FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);
    if (check != SQLITE_OK) {
        storeError<CheckKeyError>(result, m_driver, connection, check);
        return;
    }

    // With NoKeyOperation neither branch runs, and the checked key is all the connection needs.
    if (result.mode == KeyOperationsResult::UpdateKey) {
        CipherResolver().resolve(connection, m_cipher);
        const int rc = sqlite3_rekey(connection, keyLength ? key.constData() : nullptr, keyLength);
        if (rc != SQLITE_OK)
            storeError<UpdateKeyError>(result, m_driver, connection, rc);
    } else if (result.mode == KeyOperationsResult::RemoveKey) {
        const int rc = sqlite3_rekey(connection, nullptr, 0);
        if (rc != SQLITE_OK)
            storeError<RemoveKeyError>(result, m_driver, connection, rc);
    }
}
