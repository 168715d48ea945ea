#include "CipherRawKeys.h"

#include "Pbkdf2Sha512.h"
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
#include <openssl/crypto.h>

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

QString deriveRawKey(const QByteArray &password, const QByteArray &salt)
{
    QByteArray raw = Pbkdf2Sha512::derive(password, salt, kdfIterations, keyLength);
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
