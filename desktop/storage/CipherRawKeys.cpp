#include "CipherRawKeys.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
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

// The raw key of a file the cipher is about to make, with the salt it is to write: the cipher takes both as they
// are, so the key the file is made with is derived here once and serves every later connection too.
QString withSalt(const QString &rawKey, const QByteArray &salt)
{
    return rawKey.chopped(1) + QString::fromLatin1(salt.toHex()) + QLatin1Char('\'');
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
    const QByteArray digest = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256);

    QMutexLocker locker(&keysMutex);
    const auto known = keys.find(path);
    if (known != keys.end() && known->passwordDigest == digest) {
        // Until the file is made, every connection makes it with the same salt.
        if (newFile && known->unwritten)
            return withSalt(known->key, known->salt);
        if (!newFile && known->salt == salt) {
            known->unwritten = false;
            return known->key;
        }
    }
    const QByteArray keySalt = newFile ? newSalt() : salt;
    const QString key = deriveRawKey(utf8, keySalt);
    if (key.isEmpty())
        return password;
    ++derivationCount;
    keys.insert(path, { keySalt, digest, key, newFile });
    return newFile ? withSalt(key, keySalt) : key;
}

int CipherRawKeys::derivations()
{
    QMutexLocker locker(&keysMutex);
    return derivationCount;
}
