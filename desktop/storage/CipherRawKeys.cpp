#include "CipherRawKeys.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <openssl/evp.h>

namespace {
// The parameters of the cipher's SQLCipher 4 scheme that the connections ask for.
constexpr int saltLength = 16;
constexpr int keyLength = 32;
constexpr int kdfIterations = 256000;

struct RawKey
{
    QByteArray salt;
    QByteArray passwordDigest;
    QString key;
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

QString deriveRawKey(const QByteArray &password, const QByteArray &salt)
{
    unsigned char key[keyLength];
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
            reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), kdfIterations, EVP_sha512(),
            keyLength, key)
        != 1)
        return {};
    const QByteArray raw(reinterpret_cast<const char *>(key), keyLength);
    OPENSSL_cleanse(key, keyLength);
    return QStringLiteral("x'%1'").arg(QString::fromLatin1(raw.toHex()));
}
} // namespace

QString CipherRawKeys::connectionKey(const QString &path, const QString &password)
{
    if (password.isEmpty())
        return password;
    const QByteArray salt = fileSalt(path);
    if (salt.isEmpty()) {
        // The cipher derives the key of a new file from the password itself.
        QMutexLocker locker(&keysMutex);
        ++derivationCount;
        return password;
    }
    const QByteArray utf8 = password.toUtf8();
    const QByteArray digest = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256);

    QMutexLocker locker(&keysMutex);
    const auto known = keys.constFind(path);
    if (known != keys.constEnd() && known->salt == salt && known->passwordDigest == digest)
        return known->key;
    const QString key = deriveRawKey(utf8, salt);
    if (key.isEmpty())
        return password;
    ++derivationCount;
    keys.insert(path, { salt, digest, key });
    return key;
}

int CipherRawKeys::derivations()
{
    QMutexLocker locker(&keysMutex);
    return derivationCount;
}
