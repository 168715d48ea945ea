#pragma once

#include "DesktopKeysExport.h"

#include <QString>

class VraxCryptKeyResolver;

// The keys of the encrypted files this process opens, in the raw form that the cipher takes as it is. The cipher
// derives a file's key from the password and the file's salt through 256,000 rounds of PBKDF2, which costs more than
// a tenth of a second on every connection; with the raw key a connection skips that. The keys live in this process's
// memory only, one per file, salt and password, so a file made anew (with a new salt) or a new password derives again.
class DESKTOPKEYS_EXPORT CipherRawKeys
{
public:
    // The encrypting SQL driver, whose scheme these keys are derived for.
    static constexpr const char *cipherDriverName = "SQLITE3MULTIPLECIPHERS";
    static bool cipherDriverAvailable();

    // The key a connection to the file opens it with: the raw key of the password for the file's salt, derived on
    // the first call. For a file not made yet, a new salt with the raw key derived for it, which
    // the cipher writes into the file it makes, so that its later connections derive nothing either. The password
    // itself while the file has no salt of its own (too short, or a plain SQLite file), or when it is empty.
    static QString connectionKey(const QString &path, const QString &password);

    // Starts deriving the key of a file on a worker thread, so that the first connection to it, made while other
    // work goes on, finds its key ready or waits for it rather than deriving it again; for a file not made yet, the
    // key of the salt the connection then makes it with. Nothing for a file without a salt of its own or a key
    // known already.
    static void prepare(const QString &path, const QString &password);
    // prepare() with the resolver's key, when the file is encrypted: the cipher driver is there and the resolver has
    // a key.
    static void prepareWhenCiphered(const QString &path, const VraxCryptKeyResolver &keys);

    // How many keys of files have been derived in this process so far: by this class, or by the cipher for a
    // connection opened with the password.
    static int derivations();
};
