#include "CipherRawKeys.h"

#include "VraxCryptKeyResolver.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSqlDatabase>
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

// What a connection's key is derived from: the password, and the file's salt or, for a file not made yet, none so far.
struct KeyRequest
{
    KeyRequest(const QString &path, const QString &password)
        : newFile(!QFileInfo::exists(path))
        , salt(newFile ? QByteArray() : fileSalt(path))
        , utf8(password.toUtf8())
        , digest(QCryptographicHash::hash(utf8, QCryptographicHash::Sha256))
    { }

    // A file the cipher keys with the password itself: too short, or a plain SQLite file.
    bool withoutSalt() const { return !newFile && salt.isEmpty(); }

    const bool newFile;
    const QByteArray salt;
    const QByteArray utf8;
    const QByteArray digest;
};

// The known key that fits the request, else a new one, derived here or on a worker. Until the file is made, every
// request for it gets the same salt. Called with keysMutex held.
RawKey &fittingKey(const QString &path, const KeyRequest &request, bool onWorker)
{
    const auto known = keys.find(path);
    if (known != keys.end() && known->passwordDigest == request.digest
        && (request.newFile ? known->unwritten : known->salt == request.salt)) {
        known->unwritten = request.newFile;
        return *known;
    }
    const QByteArray salt = request.newFile ? newSalt() : request.salt;
    ++derivationCount;
    QFuture<QString> key = onWorker ? QtConcurrent::run(&deriveRawKey, request.utf8, salt)
                                    : QtFuture::makeReadyFuture(deriveRawKey(request.utf8, salt));
    return *keys.insert(path, { salt, request.digest, std::move(key), request.newFile });
}
} // namespace

QString CipherRawKeys::connectionKey(const QString &path, const QString &password)
{
    if (password.isEmpty())
        return password;
    const KeyRequest request(path, password);
    QMutexLocker locker(&keysMutex);
    if (request.withoutSalt()) {
        // The cipher derives the key of a file without a salt of its own from the password itself.
        ++derivationCount;
        return password;
    }
    const RawKey &key = fittingKey(path, request, false);
    // A key still being derived on a worker is waited for rather than derived a second time.
    const QString raw = key.key.result();
    return request.newFile ? withSalt(raw, key.salt) : raw;
}

void CipherRawKeys::prepare(const QString &path, const QString &password)
{
    if (password.isEmpty())
        return;
    const KeyRequest request(path, password);
    if (request.withoutSalt())
        return;
    QMutexLocker locker(&keysMutex);
    fittingKey(path, request, true);
}

bool CipherRawKeys::cipherDriverAvailable()
{
    return QSqlDatabase::drivers().contains(QLatin1String(cipherDriverName));
}

void CipherRawKeys::prepareWhenCiphered(const QString &path, const VraxCryptKeyResolver &keys)
{
    if (cipherDriverAvailable() && !keys.failed())
        prepare(path, keys.key());
}

int CipherRawKeys::derivations()
{
    QMutexLocker locker(&keysMutex);
    return derivationCount;
}
