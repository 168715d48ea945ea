#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QObject>

// AES (FIPS 197) over byte arrays with the block modes of NIST SP 800-38A (CFB with 128-bit segments), four padding
// schemes and PBKDF2 key derivation. An object keeps no key: each call is given key and IV and forgets them.
// Failures are empty results, with *ok false where an ok pointer is given.
class QAESEncryption : public QObject
{
    Q_OBJECT

public:
    enum KeySize { Aes128 = 0, Aes192 = 1, Aes256 = 2 };
    enum BlockMode { ECB = 0, CBC = 1, CFB = 2, OFB = 3, CTR = 4 };
    enum PaddingScheme { ZeroPadding = 0, Pkcs7Padding = 1, IsoPadding = 2, NoPadding = 3 };

    QAESEncryption(KeySize keySize, BlockMode mode, PaddingScheme padding = IsoPadding);

    QByteArray encryptBytes(
        const QByteArray &data, const QByteArray &key, const QByteArray &iv = QByteArray(), bool *ok = nullptr) const;
    // The padding stays in place; unpad removes it.
    QByteArray decryptBytes(
        const QByteArray &data, const QByteArray &key, const QByteArray &iv = QByteArray(), bool *ok = nullptr) const;
    QByteArray unpad(const QByteArray &data, bool *ok = nullptr) const;
    QByteArray keySchedule(const QByteArray &key, bool forEncryption) const;

    static QByteArray EncryptBytes(KeySize keySize, BlockMode mode, const QByteArray &data, const QByteArray &key,
        const QByteArray &iv, PaddingScheme padding, bool *ok = nullptr);
    static QByteArray DecryptBytes(KeySize keySize, BlockMode mode, const QByteArray &data, const QByteArray &key,
        const QByteArray &iv, PaddingScheme padding, bool *ok = nullptr);
    static QByteArray KeySchedule(KeySize keySize, BlockMode mode, const QByteArray &key, bool forEncryption);
    static QByteArray RemovePadding(const QByteArray &data, PaddingScheme padding, bool *ok = nullptr);
    // PBKDF2 (RFC 8018) with HMAC over the hash; a key of the key size's length, empty for unusable arguments.
    static QByteArray DeriveKey(const QByteArray &password, const QByteArray &salt, KeySize keySize,
        QCryptographicHash::Algorithm hash, int iterations);

private:
    bool checkKeyAndIv(const QByteArray &key, const QByteArray &iv) const;
    QByteArray padded(const QByteArray &data) const;
    QByteArray runMode(const QByteArray &data, const QByteArray &schedule, const QByteArray &iv, bool encrypt) const;

    const int m_blockWords = 4;
    const int m_blockLength = 16;
    KeySize m_keySize;
    BlockMode m_mode;
    int m_keyWords;
    int m_keyLength;
    int m_rounds;
    int m_scheduleLength;
    PaddingScheme m_padding;
};
