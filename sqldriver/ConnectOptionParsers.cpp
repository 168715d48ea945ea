/*
 * Turns connect option tokens into the records that the resolvers act on. A parser knows its token
 * by comparing names with a fresh token of that kind, and its return value tells parseAll whether
 * to drop the token.
 */
#include "ConnectOptionParsers.h"

#include "SqlError.h"

QList<QPair<int, QString>> SqlCipherConfigResult::sqlCipherDefaults()
{
    // Each pair holds the value first, then the parameter's name.
    return {
        { 0, QStringLiteral("legacy") },
        { 4096, QStringLiteral("legacy_page_size") },
        { 256000, QStringLiteral("kdf_iter") },
        { 2, QStringLiteral("fast_kdf_iter") },
        { 1, QStringLiteral("hmac_use") },
        { 1, QStringLiteral("hmac_pgno") },
        { 0x3a, QStringLiteral("hmac_salt_mask") },
        { 2, QStringLiteral("kdf_algorithm") }, // SHA-512
        { 2, QStringLiteral("hmac_algorithm") }, // SHA-512
        { 0, QStringLiteral("plaintext_header_size") },
    };
}

// Defined here, where SqlError.h is included: the unique_ptr member needs the complete error type
// to delete it, and the header only declares it.
KeyOperationsResult::KeyOperationsResult() = default;
KeyOperationsResult::~KeyOperationsResult() = default;

bool UseCipherParser::parse(UseCipherResult &result, Token &token)
{
    if (token.name() != UseCipherToken().name())
        return false;
    // Any cipher name is accepted and its token consumed, but only "sqlcipher", in any case, sets
    // the id; with another name it stays 0 and CipherResolver changes nothing.
    result.cipherName = token.value.toString();
    if (result.cipherName.toLower() == QLatin1String("sqlcipher"))
        result.cipherId = UseCipherResult::SqlCipherId;
    return true;
}

bool KeyOperationsParser::parse(KeyOperationsResult &result, Token &token)
{
    // With several key tokens the last one decides, as each overwrites the mode.
    const QString name = token.name();
    if (name == CreateKeyToken().name())
        result.mode = KeyOperationsResult::CreateKey;
    else if (name == UpdateKeyToken().name())
        result.mode = KeyOperationsResult::UpdateKey;
    else if (name == RemoveKeyToken().name())
        result.mode = KeyOperationsResult::RemoveKey;
    else
        return false;
    return true;
}
