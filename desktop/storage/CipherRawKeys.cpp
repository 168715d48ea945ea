#include "CipherRawKeys.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>
#include <cstring>
#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace {
// The parameters of the cipher's SQLCipher 4 scheme that the connections ask for.
constexpr int saltLength = 16;
constexpr int keyLength = 32;
constexpr int kdfIterations = 256000;

struct RawKey
{
    QByteArray salt;
    QByteArray passwordDigest;
    // Ready at once when a connection derived it, or still being derived on a worker after prepare().
    QFuture<QString> key;
    // Derived for a file not made yet, whose salt is not in the file so far.
    bool unwritten = false;
};

QMutex keysMutex;
QHash<QString, RawKey> keys;
int derivationCount = 0;

QByteArray fileSalt(const QString &path)
{
    static const QByteArray plainHeader("SQLite format 3\0", 16);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = file.read(saltLength);
    return salt.size() == saltLength && salt != plainHeader ? salt : QByteArray();
}

QByteArray newSalt()
{
    QByteArray salt(saltLength, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), saltLength / sizeof(quint32));
    return salt;
}

// The low-level digest calls are deprecated in OpenSSL 3 but kept there; through the EVP layer, each of the 512,000
// hashes of a derivation costs more in context copies than in hashing, and the derivation takes twice as long.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

// HMAC-SHA-512 of data, with the key's inner and outer pads hashed once beforehand.
void hmac(const SHA512_CTX &inner, const SHA512_CTX &outer, const unsigned char *data, size_t size,
    unsigned char digest[SHA512_DIGEST_LENGTH])
{
    SHA512_CTX context = inner;
    SHA512_Update(&context, data, size);
    SHA512_Final(digest, &context);
    context = outer;
    SHA512_Update(&context, digest, SHA512_DIGEST_LENGTH);
    SHA512_Final(digest, &context);
    OPENSSL_cleanse(&context, sizeof context);
}

// PBKDF2 with HMAC-SHA-512, as the cipher derives a key: one block, as the key is shorter than a digest.
QByteArray pbkdf2Sha512(const QByteArray &password, const QByteArray &salt)
{
    static_assert(keyLength <= SHA512_DIGEST_LENGTH, "a key of one block");
    unsigned char hmacKey[SHA512_CBLOCK] = {};
    if (password.size() > SHA512_CBLOCK)
        SHA512(reinterpret_cast<const unsigned char *>(password.constData()), size_t(password.size()), hmacKey);
    else
        std::memcpy(hmacKey, password.constData(), size_t(password.size()));
    unsigned char pad[SHA512_CBLOCK];
    SHA512_CTX inner;
    SHA512_CTX outer;
    for (int i = 0; i < SHA512_CBLOCK; ++i)
        pad[i] = hmacKey[i] ^ 0x36;
    SHA512_Init(&inner);
    SHA512_Update(&inner, pad, SHA512_CBLOCK);
    for (int i = 0; i < SHA512_CBLOCK; ++i)
        pad[i] = hmacKey[i] ^ 0x5c;
    SHA512_Init(&outer);
    SHA512_Update(&outer, pad, SHA512_CBLOCK);

    // The first round hashes the salt and the number of the block, each later one the round before it.
    QByteArray first = salt + QByteArray::fromRawData("\0\0\0\1", 4);
    unsigned char round[SHA512_DIGEST_LENGTH];
    unsigned char block[SHA512_DIGEST_LENGTH];
    hmac(inner, outer, reinterpret_cast<const unsigned char *>(first.constData()), size_t(first.size()), round);
    std::memcpy(block, round, sizeof block);
    for (int i = 1; i < kdfIterations; ++i) {
        hmac(inner, outer, round, sizeof round, round);
        for (int j = 0; j < SHA512_DIGEST_LENGTH; ++j)
            block[j] ^= round[j];
    }
    const QByteArray key(reinterpret_cast<const char *>(block), keyLength);
    OPENSSL_cleanse(hmacKey, sizeof hmacKey);
    OPENSSL_cleanse(pad, sizeof pad);
    OPENSSL_cleanse(round, sizeof round);
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    return key;
}
#pragma GCC diagnostic pop

QString deriveRawKey(const QByteArray &password, const QByteArray &salt)
{
    QByteArray raw = pbkdf2Sha512(password, salt);
    const QString key = QStringLiteral("x'%1'").arg(QString::fromLatin1(raw.toHex()));
    OPENSSL_cleanse(raw.data(), size_t(raw.size()));
    return key;
}

// The raw key of a file the cipher is about to make, with the salt it is to write: the cipher takes both as they
// are, so the key the file is made with is derived here once and serves every later connection too.
QString withSalt(const QString &rawKey, const QByteArray &salt)
{
    return rawKey.chopped(1) + QString::fromLatin1(salt.toHex()) + QLatin1Char('\'');
}

QByteArray passwordDigest(const QByteArray &utf8)
{
    return QCryptographicHash::hash(utf8, QCryptographicHash::Sha256);
}
} // namespace

QString CipherRawKeys::connectionKey(const QString &path, const QString &password)
{
    if (password.isEmpty())
        return password;
    const bool newFile = !QFileInfo::exists(path);
    const QByteArray salt = newFile ? QByteArray() : fileSalt(path);
    if (!newFile && salt.isEmpty()) {
        // The cipher derives the key of a file without a salt of its own from the password itself.
        QMutexLocker locker(&keysMutex);
        ++derivationCount;
        return password;
    }
    const QByteArray utf8 = password.toUtf8();
    const QByteArray digest = passwordDigest(utf8);

    QMutexLocker locker(&keysMutex);
    const auto known = keys.find(path);
    if (known != keys.end() && known->passwordDigest == digest) {
        // Until the file is made, every connection makes it with the same salt.
        if (newFile && known->unwritten)
            return withSalt(known->key.result(), known->salt);
        if (!newFile && known->salt == salt) {
            known->unwritten = false;
            // A key still being derived on a worker is waited for rather than derived a second time.
            return known->key.result();
        }
    }
    const QByteArray keySalt = newFile ? newSalt() : salt;
    const QString key = deriveRawKey(utf8, keySalt);
    ++derivationCount;
    keys.insert(path, { keySalt, digest, QtFuture::makeReadyFuture(key), newFile });
    return newFile ? withSalt(key, keySalt) : key;
}

void CipherRawKeys::prepare(const QString &path, const QString &password)
{
    const bool newFile = !QFileInfo::exists(path);
    const QByteArray salt = newFile ? QByteArray() : fileSalt(path);
    if (password.isEmpty() || (!newFile && salt.isEmpty()))
        return;
    const QByteArray utf8 = password.toUtf8();
    const QByteArray digest = passwordDigest(utf8);
    QMutexLocker locker(&keysMutex);
    const auto known = keys.constFind(path);
    if (known != keys.cend() && known->passwordDigest == digest && (newFile ? known->unwritten : known->salt == salt))
        return;
    // A file not made yet gets the salt its key is derived for when a connection makes it.
    const QByteArray keySalt = newFile ? newSalt() : salt;
    ++derivationCount;
    keys.insert(path, { keySalt, digest, QtConcurrent::run(&deriveRawKey, utf8, keySalt), newFile });
}

int CipherRawKeys::derivations()
{
    QMutexLocker locker(&keysMutex);
    return derivationCount;
}
