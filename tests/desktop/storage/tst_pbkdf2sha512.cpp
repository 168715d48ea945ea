/*
 * Checks Pbkdf2Sha512::derive against OpenSSL's PKCS5_PBKDF2_HMAC over a table of passwords,
 * salts, iteration counts and key lengths, and checks that it returns an empty array for counts
 * and lengths it does not accept. No expected keys are written down: opensslKey computes them
 * during the test, from inputs that counting makes in the sizes where the hash changes its path.
 */
#include "desktop/storage/Pbkdf2Sha512.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <openssl/evp.h>

namespace {
// Returns an empty array if OpenSSL fails. The caller compares the size first, so a failure on
// both sides cannot pass as two equal empty keys.
QByteArray opensslKey(const QByteArray &password, const QByteArray &salt, int iterations, int keyLength)
{
    QByteArray key(keyLength, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
            reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), iterations, EVP_sha512(),
            keyLength, reinterpret_cast<unsigned char *>(key.data()))
        != 1)
        return {};
    return key;
}

// Gives 1, 8, 15 and so on, wrapping within a byte: index 36 holds 253, index 37 holds 4. The
// sequence repeats only after 256 bytes, so bytes taken from a wrong offset within a 128-byte
// block differ from the right ones.
QByteArray counting(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + 1);
    return bytes;
}
} // namespace

class TestPbkdf2Sha512 : public QObject
{
    Q_OBJECT

private slots:
    // The derivation's key is OpenSSL's own PBKDF2 of HMAC-SHA-512, byte for byte: HMAC keys shorter than, as long
    // as and longer than a block (hashed first), salts whose first message fits the pad's next block or spills into
    // another one, one round, a few and the cipher's count, keys of one byte up to a whole digest.
    void derivesOpenSslsKey_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<int>("keyLength");
        QTest::newRow("the cipher's key")
            << QByteArray("a password of the 32 characters.") << QByteArray("a salt of 16 byt") << 256000 << 32;
        QTest::newRow("empty password") << QByteArray() << counting(16) << 1000 << 32;
        // With one round the key is the first HMAC itself; two rounds are the smallest count where
        // a second HMAC is combined with it.
        QTest::newRow("one round") << QByteArray("k") << counting(16) << 1 << 32;
        QTest::newRow("two rounds") << QByteArray("k") << counting(16) << 2 << 32;
        // SHA-512 works on blocks of 128 bytes. 127 bytes are padded with one zero, 128 fit
        // exactly, and 129 are replaced by their 64-byte digest before padding.
        QTest::newRow("password of a block less one") << counting(127) << counting(16) << 3000 << 32;
        QTest::newRow("password of a block") << counting(128) << counting(16) << 3000 << 32;
        QTest::newRow("password longer than a block") << counting(129) << counting(16) << 3000 << 32;
        QTest::newRow("long password") << counting(300) << counting(16) << 3000 << 32;
        QTest::newRow("empty salt") << QByteArray("secret") << QByteArray() << 3000 << 32;
        // The first message is the salt, a 4-byte block number, one padding byte and a 16-byte
        // length: 107 + 21 = 128 fills the block exactly, and 108 in the next row needs a second
        // one.
        QTest::newRow("salt filling the block") << QByteArray("secret") << counting(107) << 3000 << 32;
        QTest::newRow("salt spilling into a block") << QByteArray("secret") << counting(108) << 3000 << 32;
        QTest::newRow("salt of two blocks") << QByteArray("secret") << counting(300) << 3000 << 32;
        QTest::newRow("key of one byte") << QByteArray("secret") << counting(16) << 3000 << 1;
        QTest::newRow("key of a digest") << QByteArray("secret") << counting(16) << 3000 << 64;
    }

    void derivesOpenSslsKey()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(int, keyLength);
        const QByteArray expected = opensslKey(password, salt, iterations, keyLength);
        QCOMPARE(expected.size(), keyLength);
        QCOMPARE(Pbkdf2Sha512::derive(password, salt, iterations, keyLength).toHex(), expected.toHex());
    }

    void refusesWhatItCannotDerive_data()
    {
        QTest::addColumn<int>("iterations");
        QTest::addColumn<int>("keyLength");
        QTest::newRow("no round") << 0 << 32;
        QTest::newRow("empty key") << 1000 << 0;
        // Taken from the class's own limit, so the row stays one past it if the limit changes.
        QTest::newRow("key longer than a digest") << 1000 << Pbkdf2Sha512::maxKeyLength + 1;
    }

    void refusesWhatItCannotDerive()
    {
        QFETCH(int, iterations);
        QFETCH(int, keyLength);
        QVERIFY(Pbkdf2Sha512::derive(QByteArray("secret"), counting(16), iterations, keyLength).isEmpty());
    }
};

VRAX_TEST_MAIN(TestPbkdf2Sha512)
#include "tst_pbkdf2sha512.moc"
