/*
 * Tests QAESEncryption from the outside: the cipher in its block modes, its padding and its PBKDF2
 * key derivation. Many test slots come in pairs, where the one ending in _data fills a table and
 * the slot of the same name runs once for each row and fetches the columns by name. Known answers
 * sit beside comparisons with the openssl program, which has to be installed where the tests run.
 * Decryption hands back the plaintext with its padding still on, so the tests strip it in a
 * separate step. Input that the cipher refuses shows as an empty result with a false ok flag.
 */
#include "shared/crypto/QAESEncryption.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

// AES against the published vectors of FIPS 197 and NIST SP 800-38A, PBKDF2 against RFC 6070-style vectors, and
// both against the openssl program on random inputs.
class TestQAESEncryption : public QObject
{
    Q_OBJECT

private:
    static QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

    // The global generator takes no fixed seed, so each run compares on fresh bytes and a mismatch
    // has to be read from the values the failed comparison prints.
    static QByteArray randomBytes(int count)
    {
        QByteArray bytes(count, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(QRandomGenerator::global()->bounded(256));
        return bytes;
    }

    // Runs openssl to its end with input on its standard input and returns what it printed. A
    // failed run returns a text starting with "openssl failed: " in place of the output, so the
    // caller's comparison fails and carries the reason, in hex, since both callers compare hex
    // forms.
    static QByteArray openssl(const QStringList &arguments, const QByteArray &input)
    {
        QProcess process;
        process.start(QStringLiteral("openssl"), arguments);
        process.write(input);
        // openssl enc reads until the end of its input. Without closing the channel it would wait
        // for more, and the run would end at the time limit below.
        process.closeWriteChannel();
        if (!process.waitForFinished(TestWaits::bound) || process.exitCode() != 0)
            return QByteArray("openssl failed: ") + process.readAllStandardError();
        return process.readAllStandardOutput();
    }

    // Four blocks of 16 bytes, 64 in all, shared by the mode vectors. One block would not do,
    // because chaining, feedback and counting first show in the second one. The text is decoded
    // once, on the first call, and the reference stays valid until the program exits.
    static const QByteArray &nistPlaintext()
    {
        static const QByteArray text = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                           "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
        return text;
    }

private slots:
    void fipsExampleVectors_data()
    {
        QTest::addColumn<QAESEncryption::KeySize>("keySize");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("cipherText");
        QTest::newRow("AES-128") << QAESEncryption::Aes128 << hex("000102030405060708090a0b0c0d0e0f")
                                 << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
        QTest::newRow("AES-192") << QAESEncryption::Aes192 << hex("000102030405060708090a0b0c0d0e0f1011121314151617")
                                 << hex("dda97ca4864cdfe06eaf70a0ec0d7191");
        QTest::newRow("AES-256") << QAESEncryption::Aes256
                                 << hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")
                                 << hex("8ea2b7ca516745bfeafc49904b496089");
    }
    // A single block in ECB without padding is the bare cipher: nothing is chained, no IV takes
    // part and the output is as long as the input. A failure here therefore points at the rounds
    // or the key schedule, not at a mode.
    void fipsExampleVectors()
    {
        QFETCH(QAESEncryption::KeySize, keySize);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, cipherText);
        const QByteArray plain = hex("00112233445566778899aabbccddeeff");
        QAESEncryption aes(keySize, QAESEncryption::ECB, QAESEncryption::NoPadding);
        bool ok = false;
        QCOMPARE(aes.encryptBytes(plain, key, QByteArray(), &ok), cipherText);
        QVERIFY(ok);
        QCOMPARE(aes.decryptBytes(cipherText, key, QByteArray(), &ok), plain);
        QVERIFY(ok);
    }

    void nistModeVectors_data()
    {
        QTest::addColumn<QAESEncryption::KeySize>("keySize");
        QTest::addColumn<QAESEncryption::BlockMode>("mode");
        QTest::addColumn<QByteArray>("iv");
        QTest::addColumn<QByteArray>("cipherText");
        const QByteArray iv = hex("000102030405060708090a0b0c0d0e0f");
        // The last byte of this counter block is ff, so the step to the second block already
        // carries: fcfdfeff at the end becomes fcfdff00. The CTR rows thus check the carry as well
        // as the cipher.
        const QByteArray counter = hex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
        const auto k128 = QAESEncryption::Aes128;
        const auto k256 = QAESEncryption::Aes256;
        QTest::newRow("ECB-AES128") << k128 << QAESEncryption::ECB << QByteArray()
                                    << hex("3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
                                           "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4");
        QTest::newRow("CBC-AES128") << k128 << QAESEncryption::CBC << iv
                                    << hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                                           "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
        // Feedback of whole 16-byte blocks. The first block equals that of the OFB row below,
        // because both modes begin by XORing the plaintext with the encrypted IV; from the second
        // block on they part.
        QTest::newRow("CFB128-AES128") << k128 << QAESEncryption::CFB << iv
                                       << hex("3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
                                              "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6");
        QTest::newRow("OFB-AES128") << k128 << QAESEncryption::OFB << iv
                                    << hex("3b3fd92eb72dad20333449f8e83cfb4a7789508d16918f03f53c52dac54ed825"
                                           "9740051e9c5fecf64344f7a82260edcc304c6528f659c77866a510d9c1d6ae5e");
        QTest::newRow("CTR-AES128") << k128 << QAESEncryption::CTR << counter
                                    << hex("874d6191b620e3261bef6864990db6ce9806f66b7970fdff8617187bb9fffdff"
                                           "5ae4df3edbd5d35e5b4f09020db03eab1e031dda2fbe03d1792170a0f3009cee");
        QTest::newRow("ECB-AES256") << k256 << QAESEncryption::ECB << QByteArray()
                                    << hex("f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
                                           "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7");
        QTest::newRow("CBC-AES256") << k256 << QAESEncryption::CBC << iv
                                    << hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                           "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
        QTest::newRow("OFB-AES256") << k256 << QAESEncryption::OFB << iv
                                    << hex("dc7e84bfda79164b7ecd8486985d38604febdc6740d20b3ac88f6ad82a4fb08d"
                                           "71ab47a086e86eedf39d1c5bba97c4080126141d67f37be8538f5a8be740e484");
        QTest::newRow("CTR-AES256") << k256 << QAESEncryption::CTR << counter
                                    << hex("601ec313775789a5b7a7f504bbf3d228f443e3ca4d62b59aca84e990cacaf5c5"
                                           "2b0930daa23de94ce87017ba2d84988ddfc9c58db67aada613c2dd08457941a6");
    }
    void nistModeVectors()
    {
        QFETCH(QAESEncryption::KeySize, keySize);
        QFETCH(QAESEncryption::BlockMode, mode);
        QFETCH(QByteArray, iv);
        QFETCH(QByteArray, cipherText);
        // Any size other than AES-128 gets the 32-byte key, so a row for AES-192 needs a branch of
        // its own here.
        const QByteArray key = keySize == QAESEncryption::Aes128
            ? hex("2b7e151628aed2a6abf7158809cf4f3c")
            : hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
        QCOMPARE(QAESEncryption::EncryptBytes(keySize, mode, nistPlaintext(), key, iv, QAESEncryption::NoPadding),
            cipherText);
        QCOMPARE(QAESEncryption::DecryptBytes(keySize, mode, cipherText, key, iv, QAESEncryption::NoPadding),
            nistPlaintext());
    }

    // Random keys, IVs and lengths against openssl enc, which pads with PKCS #7 or not at all.
    void agreesWithOpenssl_data()
    {
        QTest::addColumn<QAESEncryption::KeySize>("keySize");
        QTest::addColumn<QAESEncryption::BlockMode>("mode");
        QTest::addColumn<QAESEncryption::PaddingScheme>("padding");
        QTest::addColumn<QString>("cipher");
        QTest::addColumn<int>("length");
        // 45 bytes leave three to fill the third block, so PKCS #7 adds 03 03 03 and 48 bytes come
        // out. The cipher name must say the same key size and mode as the first two columns, or
        // openssl computes something else.
        QTest::newRow("aes-192-cbc pkcs7")
            << QAESEncryption::Aes192 << QAESEncryption::CBC << QAESEncryption::Pkcs7Padding << "aes-192-cbc" << 45;
        // 32 bytes already fill two blocks, yet PKCS #7 still adds a whole block of sixteen bytes
        // of value 16, which makes 48.
        QTest::newRow("aes-256-ecb pkcs7 full block")
            << QAESEncryption::Aes256 << QAESEncryption::ECB << QAESEncryption::Pkcs7Padding << "aes-256-ecb" << 32;
        // 37 bytes are two blocks and five bytes over, so part of the last keystream block goes
        // unused. The two rows below end in partial blocks too: 53 is 48 + 5 and 71 is 64 + 7.
        QTest::newRow("aes-128-cfb short")
            << QAESEncryption::Aes128 << QAESEncryption::CFB << QAESEncryption::NoPadding << "aes-128-cfb" << 37;
        QTest::newRow("aes-256-ofb short")
            << QAESEncryption::Aes256 << QAESEncryption::OFB << QAESEncryption::NoPadding << "aes-256-ofb" << 53;
        QTest::newRow("aes-192-ctr short")
            << QAESEncryption::Aes192 << QAESEncryption::CTR << QAESEncryption::NoPadding << "aes-192-ctr" << 71;
    }
    void agreesWithOpenssl()
    {
        QFETCH(QAESEncryption::KeySize, keySize);
        QFETCH(QAESEncryption::BlockMode, mode);
        QFETCH(QAESEncryption::PaddingScheme, padding);
        QFETCH(QString, cipher);
        QFETCH(int, length);
        // The enum values 0, 1 and 2 give 16, 24 and 32 bytes. The formula holds as long as the
        // key sizes keep this order and start at 0.
        const QByteArray key = randomBytes(16 + 8 * int(keySize));
        const QByteArray iv = randomBytes(16);
        const QByteArray plain = randomBytes(length);
        // -K hands over the raw key in hex, so openssl derives none from a password and puts no
        // salt header before its output.
        QStringList arguments { QStringLiteral("enc"), QLatin1Char('-') + cipher, QStringLiteral("-K"),
            QString::fromLatin1(key.toHex()) };
        if (mode != QAESEncryption::ECB)
            arguments << QStringLiteral("-iv") << QString::fromLatin1(iv.toHex());
        // Without this flag openssl pads block modes with PKCS #7. It makes no difference to the
        // stream modes in the table, but a NoPadding row for CBC or ECB would depend on it.
        if (padding == QAESEncryption::NoPadding)
            arguments << QStringLiteral("-nopad");
        const QByteArray expected = openssl(arguments, plain);
        const QByteArray encrypted = QAESEncryption::EncryptBytes(keySize, mode, plain, key, iv, padding);
        QCOMPARE(encrypted.toHex(), expected.toHex());
        // The object form takes over for the way back. decryptBytes leaves the padding on and
        // unpad strips it by the scheme given to the constructor; with NoPadding it must return
        // the data unchanged, even when random bytes at the end look like padding.
        QAESEncryption aes(keySize, mode, padding);
        QCOMPARE(aes.unpad(aes.decryptBytes(encrypted, key, iv)), plain);
    }

    void paddingOfEncryptedData_data()
    {
        QTest::addColumn<QAESEncryption::PaddingScheme>("padding");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("paddedPlain");
        // Empty input still gets a full block, since PKCS #7 adds at least one byte.
        QTest::newRow("pkcs7 empty") << QAESEncryption::Pkcs7Padding << QByteArray() << QByteArray(16, char(16));
        QTest::newRow("pkcs7 short") << QAESEncryption::Pkcs7Padding << QByteArray("abc")
                                     << QByteArray("abc") + QByteArray(13, char(13));
        QTest::newRow("iso short") << QAESEncryption::IsoPadding << QByteArray("abc")
                                   << QByteArray("abc\x80") + QByteArray(12, '\0');
        // The 0x80 marker needs room of its own, so a full block grows to 16 + 1 + 15 = 32 bytes.
        QTest::newRow("iso full block") << QAESEncryption::IsoPadding << QByteArray(16, 'x')
                                        << QByteArray(16, 'x') + '\x80' + QByteArray(15, '\0');
        QTest::newRow("zero short") << QAESEncryption::ZeroPadding << QByteArray("abc")
                                    << QByteArray("abc") + QByteArray(13, '\0');
        // Zero padding adds nothing to a length that is already a multiple of 16, and 0 is one.
        // The result is empty and yet a success, so here ok is what tells it from a refusal.
        QTest::newRow("zero empty") << QAESEncryption::ZeroPadding << QByteArray() << QByteArray();
    }
    void paddingOfEncryptedData()
    {
        QFETCH(QAESEncryption::PaddingScheme, padding);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, paddedPlain);
        const QByteArray key(16, 'k');
        const QByteArray iv(16, 'i');
        bool ok = false;
        const QByteArray encrypted
            = QAESEncryption::EncryptBytes(QAESEncryption::Aes128, QAESEncryption::CBC, plain, key, iv, padding, &ok);
        QVERIFY(ok);
        QCOMPARE(encrypted.size(), paddedPlain.size());
        const QByteArray decrypted = QAESEncryption::DecryptBytes(
            QAESEncryption::Aes128, QAESEncryption::CBC, encrypted, key, iv, padding, &ok);
        QVERIFY(ok);
        QCOMPARE(decrypted, paddedPlain);
        // Zero padding cannot tell its own zeros from zeros that end the data. The plaintexts in
        // the table do not end in one, so the round trip is exact.
        QCOMPARE(QAESEncryption::RemovePadding(decrypted, padding, &ok), plain);
        QVERIFY(ok);
    }

    // encryptOk and decryptOk are separate because padding makes the two directions accept
    // different lengths: encryption may fill up the last block, decryption needs whole ones.
    void refusedInputs_data()
    {
        QTest::addColumn<QAESEncryption::KeySize>("keySize");
        QTest::addColumn<QAESEncryption::BlockMode>("mode");
        QTest::addColumn<QAESEncryption::PaddingScheme>("padding");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("iv");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("encryptOk");
        QTest::addColumn<bool>("decryptOk");
        const QByteArray iv(16, 'i');
        QTest::newRow("31-byte key") << QAESEncryption::Aes256 << QAESEncryption::CBC << QAESEncryption::NoPadding
                                     << QByteArray(31, 'k') << iv << 16 << false << false;
        QTest::newRow("15-byte iv") << QAESEncryption::Aes128 << QAESEncryption::CBC << QAESEncryption::NoPadding
                                    << QByteArray(16, 'k') << QByteArray(15, 'i') << 16 << false << false;
        QTest::newRow("missing iv") << QAESEncryption::Aes128 << QAESEncryption::OFB << QAESEncryption::NoPadding
                                    << QByteArray(16, 'k') << QByteArray() << 16 << false << false;
        QTest::newRow("ecb ignores iv") << QAESEncryption::Aes128 << QAESEncryption::ECB << QAESEncryption::NoPadding
                                        << QByteArray(16, 'k') << QByteArray() << 16 << true << true;
        QTest::newRow("cbc unpadded 17") << QAESEncryption::Aes128 << QAESEncryption::CBC << QAESEncryption::NoPadding
                                         << QByteArray(16, 'k') << iv << 17 << false << false;
        // Encryption pads 17 bytes to 32, but 17 bytes cannot be the ciphertext of a padded
        // message.
        QTest::newRow("cbc padded 17") << QAESEncryption::Aes128 << QAESEncryption::CBC << QAESEncryption::Pkcs7Padding
                                       << QByteArray(16, 'k') << iv << 17 << true << false;
        QTest::newRow("ctr 17") << QAESEncryption::Aes128 << QAESEncryption::CTR << QAESEncryption::NoPadding
                                << QByteArray(16, 'k') << iv << 17 << true << true;
        // With a padding scheme set, even a stream mode refuses ciphertext that is not whole
        // blocks; the CTR row above takes the same 17 bytes without padding.
        QTest::newRow("ofb zero-padded 17")
            << QAESEncryption::Aes128 << QAESEncryption::OFB << QAESEncryption::ZeroPadding << QByteArray(16, 'k') << iv
            << 17 << true << false;
    }
    void refusedInputs()
    {
        QFETCH(QAESEncryption::KeySize, keySize);
        QFETCH(QAESEncryption::BlockMode, mode);
        QFETCH(QAESEncryption::PaddingScheme, padding);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, iv);
        QFETCH(int, length);
        QFETCH(bool, encryptOk);
        QFETCH(bool, decryptOk);
        QAESEncryption aes(keySize, mode, padding);
        const QByteArray data(length, 'd');
        // ok starts as the opposite of what is expected, so a call that leaves it untouched fails
        // the check in either case.
        bool ok = !encryptOk;
        QCOMPARE(aes.encryptBytes(data, key, iv, &ok).isEmpty(), !encryptOk);
        QCOMPARE(ok, encryptOk);
        ok = !decryptOk;
        QCOMPARE(aes.decryptBytes(data, key, iv, &ok).isEmpty(), !decryptOk);
        QCOMPARE(ok, decryptOk);
    }

    void streamModesKeepTheLength_data()
    {
        QTest::addColumn<QAESEncryption::BlockMode>("mode");
        QTest::newRow("cfb") << QAESEncryption::CFB;
        QTest::newRow("ofb") << QAESEncryption::OFB;
        QTest::newRow("ctr") << QAESEncryption::CTR;
    }
    void streamModesKeepTheLength()
    {
        QFETCH(QAESEncryption::BlockMode, mode);
        QAESEncryption aes(QAESEncryption::Aes128, mode, QAESEncryption::NoPadding);
        const QByteArray key(16, 'k'), iv(16, 'i');
        const QByteArray encrypted = aes.encryptBytes("hello", key, iv);
        QCOMPARE(encrypted.size(), 5);
        QCOMPARE(aes.decryptBytes(encrypted, key, iv), QByteArray("hello"));
    }

    // The counter is one 128-bit number. Starting at its highest value, sixteen bytes of ff, the
    // second block uses that number plus one, which wraps to sixteen zero bytes.
    void counterWrapsToZero()
    {
        const QByteArray key(16, 'k');
        const QByteArray data(32, '\0');
        const QByteArray encrypted = QAESEncryption::EncryptBytes(QAESEncryption::Aes128, QAESEncryption::CTR, data,
            key, QByteArray(16, char(0xff)), QAESEncryption::NoPadding);
        const QByteArray zeroCounterBlock = QAESEncryption::EncryptBytes(
            QAESEncryption::Aes128, QAESEncryption::ECB, QByteArray(16, '\0'), key, {}, QAESEncryption::NoPadding);
        // Zero plaintext makes the ciphertext the bare keystream, so the second block must equal
        // the zero block encrypted in ECB with the same key.
        QCOMPARE(encrypted.mid(16), zeroCounterBlock);
    }

    // Rows with embedded zeros give the length explicitly, since QByteArray would otherwise stop
    // at the first zero byte. A false ok goes with an expected value equal to the data: invalid
    // padding is reported, not cut.
    void removePadding_data()
    {
        QTest::addColumn<QAESEncryption::PaddingScheme>("padding");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("ok");
        QTest::newRow("pkcs7 last byte 0")
            << QAESEncryption::Pkcs7Padding << QByteArray("abc\0", 4) << QByteArray("abc\0", 4) << false;
        // The buffer holds seventeen bytes of value 17, so length and consistency agree, and the
        // limit of one block is what rejects it.
        QTest::newRow("pkcs7 last byte 17")
            << QAESEncryption::Pkcs7Padding << QByteArray(17, char(17)) << QByteArray(17, char(17)) << false;
        QTest::newRow("pkcs7 longer than buffer")
            << QAESEncryption::Pkcs7Padding << QByteArray("\x05\x05", 2) << QByteArray("\x05\x05", 2) << false;
        // The last byte, 2, claims two bytes of value 2, but the one before it is 1.
        QTest::newRow("pkcs7 inconsistent")
            << QAESEncryption::Pkcs7Padding << QByteArray("ab\x01\x02", 4) << QByteArray("ab\x01\x02", 4) << false;
        QTest::newRow("pkcs7 whole block")
            << QAESEncryption::Pkcs7Padding << QByteArray(16, char(16)) << QByteArray() << true;
        QTest::newRow("zero all zero") << QAESEncryption::ZeroPadding << QByteArray(8, '\0') << QByteArray() << true;
        QTest::newRow("iso") << QAESEncryption::IsoPadding << QByteArray("text\x80\0\0\0", 8) << QByteArray("text")
                             << true;
        // Without the 0x80 marker ISO padding counts as absent: the data comes back whole, its
        // trailing zero included, and ok is true, unlike in the PKCS #7 failures.
        QTest::newRow("iso other marker")
            << QAESEncryption::IsoPadding << QByteArray("text\x7f\0", 6) << QByteArray("text\x7f\0", 6) << true;
        QTest::newRow("iso all zero") << QAESEncryption::IsoPadding << QByteArray(4, '\0') << QByteArray(4, '\0')
                                      << true;
        QTest::newRow("empty") << QAESEncryption::Pkcs7Padding << QByteArray() << QByteArray() << true;
    }
    void removePadding()
    {
        QFETCH(QAESEncryption::PaddingScheme, padding);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, expected);
        QFETCH(bool, ok);
        // The text must match to the letter and be announced before the call. Qt Test fails a test
        // whose announced message does not appear, so the warning itself is checked too.
        if (!ok)
            QTest::ignoreMessage(
                QtWarningMsg, "QAESEncryption::RemovePadding: invalid PKCS7 padding — buffer returned unchanged");
        bool resultOk = !ok;
        QCOMPARE(QAESEncryption::RemovePadding(data, padding, &resultOk), expected);
        QCOMPARE(resultOk, ok);
    }

    void keyScheduleHasTheScheduleLength()
    {
        const QByteArray key = hex("2b7e151628aed2a6abf7158809cf4f3c");
        const QByteArray schedule = QAESEncryption::KeySchedule(QAESEncryption::Aes128, QAESEncryption::ECB, key, true);
        // One 16-byte round key for the start and one for each round: 11 * 16 = 176 for ten
        // rounds, 13 * 16 = 208 for twelve and 15 * 16 = 240 for fourteen.
        QCOMPARE(schedule.size(), 176);
        QCOMPARE(schedule.right(16), hex("d014f9a8c9ee2589e13f0cc8b6630ca6")); // FIPS 197 A.1, last round key
        QCOMPARE(
            QAESEncryption::KeySchedule(QAESEncryption::Aes192, QAESEncryption::ECB, QByteArray(24, 'k'), false).size(),
            208);
        QCOMPARE(
            QAESEncryption::KeySchedule(QAESEncryption::Aes256, QAESEncryption::ECB, QByteArray(32, 'k'), true).size(),
            240);
    }

    void deriveKeyVectors_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<int>("hash");
        QTest::addColumn<QAESEncryption::KeySize>("keySize");
        QTest::addColumn<QByteArray>("expected");
        const int sha1 = QCryptographicHash::Sha1;
        const int sha256 = QCryptographicHash::Sha256;
        QTest::newRow("sha1 c=1") << QByteArray("password") << QByteArray("salt") << 1 << sha1 << QAESEncryption::Aes128
                                  << hex("0c60c80f961f0e71f3a9b524af601206");
        QTest::newRow("sha1 c=4096") << QByteArray("password") << QByteArray("salt") << 4096 << sha1
                                     << QAESEncryption::Aes128 << hex("4b007901b765489abead49d926f721d0");
        // A 24-byte key needs more than the 20 bytes of one SHA-1 block, so its last four bytes
        // come from a second block. This row checks the block number and the joining of blocks.
        QTest::newRow("sha1 two blocks") << QByteArray("passwordPASSWORDpassword")
                                         << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096 << sha1
                                         << QAESEncryption::Aes192
                                         << hex("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f070");
        QTest::newRow("sha256 c=2") << QByteArray("password") << QByteArray("salt") << 2 << sha256
                                    << QAESEncryption::Aes256
                                    << hex("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    }
    void deriveKeyVectors()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(int, hash);
        QFETCH(QAESEncryption::KeySize, keySize);
        QFETCH(QByteArray, expected);
        QCOMPARE(
            QAESEncryption::DeriveKey(password, salt, keySize, QCryptographicHash::Algorithm(hash), iterations).toHex(),
            expected.toHex());
    }

    void deriveKeyAgreesWithOpenssl()
    {
        // The two umlauts take two bytes each in UTF-8, so the password is 10 bytes long. It goes
        // to openssl as hex, which keeps it out of any conversion of the command line to the local
        // encoding.
        const QByteArray password = QStringLiteral("pässwörd").toUtf8();
        const QByteArray salt = randomBytes(16);
        const QByteArray expected
            = openssl({ QStringLiteral("kdf"), QStringLiteral("-binary"), QStringLiteral("-keylen"),
                          QStringLiteral("32"), QStringLiteral("-kdfopt"), QStringLiteral("digest:SHA512"),
                          QStringLiteral("-kdfopt"), QStringLiteral("hexpass:") + QString::fromLatin1(password.toHex()),
                          QStringLiteral("-kdfopt"), QStringLiteral("hexsalt:") + QString::fromLatin1(salt.toHex()),
                          QStringLiteral("-kdfopt"), QStringLiteral("iter:500000"), QStringLiteral("PBKDF2") },
                QByteArray());
        // 500000 is the highest iteration count DeriveKey accepts, as the table below has 500001
        // refused.
        QCOMPARE(QAESEncryption::DeriveKey(password, salt, QAESEncryption::Aes256, QCryptographicHash::Sha512, 500000)
                     .toHex(),
            expected.toHex());
    }

    // Each row spoils one argument and leaves the others usable. The key size is an int here so
    // that 3, one past the last value 2, can stand in the table; 0 is AES-128.
    void deriveKeyRefusesUnusableArguments_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<int>("keySize");
        QTest::newRow("no password") << QByteArray() << QByteArray("salt") << 1 << 0;
        QTest::newRow("no salt") << QByteArray("pw") << QByteArray() << 1 << 0;
        QTest::newRow("zero iterations") << QByteArray("pw") << QByteArray("salt") << 0 << 0;
        QTest::newRow("too many iterations") << QByteArray("pw") << QByteArray("salt") << 500001 << 0;
        QTest::newRow("key size 3") << QByteArray("pw") << QByteArray("salt") << 1 << 3;
    }
    void deriveKeyRefusesUnusableArguments()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(int, keySize);
        QVERIFY(QAESEncryption::DeriveKey(
            password, salt, QAESEncryption::KeySize(keySize), QCryptographicHash::Sha256, iterations)
                    .isEmpty());
    }
};

VRAX_TEST_MAIN(TestQAESEncryption)
#include "tst_qaesencryption.moc"
