#pragma once

#include "DesktopKeysExport.h"

#include <QByteArray>

// PBKDF2 with HMAC-SHA-512, the scheme the database cipher derives its keys with, for keys of at most one digest.
// Every round after the first hashes a message of one digest behind the key's pad, so each of its two hashes is a
// single run of SHA-512's compression on a block whose padding is laid out once: the digest calls' buffering and
// padding per hash cost a fifth of the time of the 512,000 hashes of a key of the cipher.
class DESKTOPKEYS_EXPORT Pbkdf2Sha512
{
public:
    static constexpr int maxKeyLength = 64;

    // The key of keyLength bytes; empty for a length out of 1 to maxKeyLength or fewer than one iteration.
    static QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations, int keyLength);
};
