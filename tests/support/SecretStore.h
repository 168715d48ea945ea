#pragma once

#include <QString>

// Reads and clears entries of the Secret Service from outside the client, with the secret-tool program, the way a
// user would. An entry is found by "server" (the service name) and "user" (the entry key); a stored entry also
// carries the schema and type attributes qtkeychain looks for.
namespace SecretStore {
// The stored text, or a null string when there is no such entry.
QString lookup(const QString &service, const QString &entry);
// Stored as qtkeychain stores a text; "base64" as type is how it stores bytes.
bool store(const QString &service, const QString &entry, const QString &secret,
    const QString &type = QStringLiteral("plaintext"));
void clear(const QString &service, const QString &entry);
} // namespace SecretStore
