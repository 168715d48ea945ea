#pragma once

#include <QString>

class CryptDatabase;

// Whether the file is an SQLite database in the clear: its first bytes are SQLite's own header, which an
// encrypted file never shows.
bool isPlainDatabaseFile(const QString &path);

// Encrypts the database file with the database's key when the file is still plain. An encrypted file is left
// alone: keying it again would need the driver to open it with a key it already has, for nothing.
// True when the file was encrypted by this call.
bool encryptPlainDatabase(CryptDatabase &database);
