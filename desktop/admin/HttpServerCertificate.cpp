/*
 * Makes an RSA key and a matching self-signed certificate with OpenSSL and stores both as PEM
 * files in the data folder. ensure() is the way in: it keeps an existing pair, and otherwise has
 * generate() build both texts in memory and write them out one after the other. A server
 * configuration can then be pointed at the two paths.
 */
#include "HttpServerCertificate.h"

#include "shared/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QtDebug>
#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

namespace HttpServerCertificateInternal {
constexpr int keyBits = 2048;
// 315,360,000 seconds, which still fits a 32-bit long. Leap days are not counted, so the
// certificate ends two or three days short of ten calendar years.
constexpr long validSeconds = 10L * 365 * 24 * 60 * 60;

// One deleter with an overload for each OpenSSL type, so that Owned works for all three and early
// returns free what was made.
struct OpenSslFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
    void operator()(X509 *certificate) const { X509_free(certificate); }
    void operator()(BIO *bio) const { BIO_free(bio); }
};

template<typename T> using Owned = std::unique_ptr<T, OpenSslFree>;

// The pointer leads into the BIO's own buffer; QByteArray copies the bytes, so the result outlives
// the BIO.
QByteArray bioBytes(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(size));
}

Owned<X509> selfSigned(EVP_PKEY *key)
{
    Owned<X509> certificate(X509_new());
    unsigned char serial[16];
    if (!certificate || RAND_bytes(serial, sizeof serial) != 1)
        return nullptr;
    // Clears the top bit (0xff becomes 0x7f), so the DER form needs no extra zero byte in front to
    // stay positive and the serial fits in 16 bytes.
    serial[0] &= 0x7f;
    BIGNUM *number = BN_bin2bn(serial, sizeof serial, nullptr);
    const bool serialSet = number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    X509_NAME *name = X509_get_subject_name(certificate.get());
    // Version 2 stands for X.509 v3, as counting starts at 0. Issuer and subject are the same
    // name, and signing comes last because the signature covers the fields set before it.
    const bool ok = serialSet && X509_set_version(certificate.get(), 2)
        && X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0)
        && X509_gmtime_adj(X509_getm_notAfter(certificate.get()), validSeconds)
        && X509_set_pubkey(certificate.get(), key)
        && X509_NAME_add_entry_by_txt(
            name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("Vrax Desktop file transfer"), -1, -1, 0)
        && X509_set_issuer_name(certificate.get(), name) && X509_sign(certificate.get(), key, EVP_sha256()) > 0;
    return ok ? std::move(certificate) : nullptr;
}

// Written under a temporary name with the final permissions from the start, then renamed, so that no reader ever
// sees a half-written or briefly world-readable file.
bool writePrivately(const QString &path, const QByteArray &bytes)
{
    const QString temporary = path + QStringLiteral(".new");
    // The permissions passed to open() apply only to a file it creates; a leftover would keep its
    // old ones.
    QFile::remove(temporary);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(bytes) != bytes.size() || !file.flush()) {
        qWarning() << "HttpServerCertificate: cannot write" << temporary << file.errorString();
        file.remove();
        return false;
    }
    file.close();
    // QFile::rename does not replace an existing file.
    QFile::remove(path);
    return QFile::rename(temporary, path);
}
} // namespace HttpServerCertificateInternal

QString HttpServerCertificate::keyPath() const
{
    return dataFolderPath() + QStringLiteral("/httpserver_key.pem");
}

QString HttpServerCertificate::certificatePath() const
{
    return dataFolderPath() + QStringLiteral("/httpserver_cert.pem");
}

bool HttpServerCertificate::ensure() const
{
    // The GUI thread and a transfer thread each start a file server, and on a new profile both find no key pair: two
    // writers would leave one pair's key beside the other's certificate, or no key at all.
    static QMutex lock;
    const QMutexLocker locker(&lock);
    // Key and certificate must belong together, so if one is missing both are made anew.
    if (QFileInfo::exists(keyPath()) && QFileInfo::exists(certificatePath()))
        return true;
    return generate();
}

bool HttpServerCertificate::generate() const
{
    using namespace HttpServerCertificateInternal;
    QDir().mkpath(dataFolderPath());
    Owned<EVP_PKEY> key(EVP_RSA_gen(keyBits));
    Owned<X509> certificate = key ? selfSigned(key.get()) : nullptr;
    Owned<BIO> keyBio(BIO_new(BIO_s_mem()));
    Owned<BIO> certificateBio(BIO_new(BIO_s_mem()));
    if (!certificate || !keyBio || !certificateBio
        || PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1
        || PEM_write_bio_X509(certificateBio.get(), certificate.get()) != 1) {
        qWarning() << "HttpServerCertificate: cannot make the local server's key pair";
        return false;
    }
    return writePrivately(keyPath(), bioBytes(keyBio.get()))
        && writePrivately(certificatePath(), bioBytes(certificateBio.get()));
}
