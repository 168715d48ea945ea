/*
 * Checks a queue of bits, read and written in groups of 7 or 8 from the highest bit down, and a
 * provider that decrypts a key text with a table taken from the application settings. The bit
 * tests work on buffers in memory. The provider tests compare its result with one expected text,
 * first with the stored table absent and then with the default and a changed one. The setting is
 * shared state, so it is removed after each test.
 */
#include "shared/AppSettings.h"
#include "shared/crypto/BitBuffer.h"
#include "shared/crypto/KeyProvider.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// The bit queue and the key provider that reads its obfuscated material through it.
class TestKeyProvider : public QObject
{
    Q_OBJECT

private:
    static const QString &expectedKeyText()
    {
        static const QString text = QStringLiteral("5b1f0c7e-93ad-4e26-b8d4-6a2f91c03e57:347c6e4a");
        return text;
    }

private slots:
    // Qt Test calls this after every test function, also when a comparison failed and left it
    // early, so a changed table cannot reach the next test.
    void cleanup() { AppSettings().remove(Crypto::KeyProvider::tableSettingKey()); }

    // The 16 bits split into 1111111, then 1 0000000, which crosses the byte boundary and gives
    // 128, and one last 0 bit. The third read finds just that bit and still succeeds without a
    // warning.
    void readingMixedGroups()
    {
        Crypto::BitBuffer buffer({ 0xFF, 0x00 });
        QCOMPARE(buffer.take7Bits(), 127);
        QCOMPARE(buffer.takeByte(), 128);
        QCOMPARE(buffer.take7Bits(), 0);
        QVERIFY(buffer.isEmpty());
        // Has to be announced before the read. Qt Test also fails the test if the message does not
        // come, so this checks the warning as well as the returned 0.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("takeByte.*read from empty buffer!")));
        QCOMPARE(buffer.takeByte(), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("take7Bits.*read from empty buffer!")));
        QCOMPARE(buffer.take7Bits(), 0);
    }

    void takeByteOfPendingBitsOnly()
    {
        Crypto::BitBuffer buffer({ 0xB6 });
        QCOMPARE(buffer.take7Bits(), 0x5B); // 1011011
        QCOMPARE(buffer.takeByte(), 0x00); // the last bit, 0, aligned to the top
        QVERIFY(buffer.isEmpty());
        Crypto::BitBuffer odd({ 0xB7 });
        odd.take7Bits();
        // 0xB7 differs from 0xB6 in the last bit alone. That 1 moves to the top of the result and
        // zeros fill the other seven places.
        QCOMPARE(odd.takeByte(), 0x80);
    }

    void eightSevenBitGroupsFillSevenBytes()
    {
        Crypto::BitBuffer writer;
        for (int i = 0; i < 8; ++i)
            writer.put7Bits(0x7F);
        // 8 times 7 bits are exactly 56, so there must be no eighth, partly filled byte.
        QCOMPARE(writer.bytes(), QList<unsigned char>(7, 0xFF));
    }

    void writtenGroupsReadBackInOrder()
    {
        // Bytes and 7-bit groups mixed so that every pending count occurs; 96 bits in all.
        const QList<QPair<bool, unsigned char>> groups { { true, 0x7F }, { false, 0xC3 }, { true, 0x00 },
            { false, 0x5A }, { true, 0x55 }, { false, 0xFF }, { true, 0x2A }, { false, 0x01 }, { true, 0x40 },
            { true, 0x33 }, { true, 0x7E }, { true, 0x01 }, { false, 0x80 } };
        Crypto::BitBuffer writer;
        for (const auto &group : groups) {
            // The group 0x00, for instance, is passed as 0x80 and has to read back as 0x00.
            if (group.first)
                writer.put7Bits(group.second | 0x80); // the top bit is not part of a 7-bit group
            else
                writer.putByte(group.second);
        }
        // Eight 7-bit groups and five bytes: 56 + 40 = 96 bits.
        QCOMPARE(writer.bytes().size(), 12);

        Crypto::BitBuffer reader(writer.bytes());
        // The buffer keeps no record of group widths, so the reader has to ask for the same widths
        // in the same order as they were written.
        for (const auto &group : groups)
            QCOMPARE(group.first ? reader.take7Bits() : reader.takeByte(), group.second);
        QVERIFY(reader.isEmpty());
    }

    void rotateBitsLeft_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("expected");
        QTest::newRow("by 1") << 0x81 << 1 << 0x03;
        QTest::newRow("by 4") << 0x12 << 4 << 0x21;
        QTest::newRow("by 0") << 0x81 << 0 << 0x81;
        // A full turn is still accepted and gives the byte back; 9 and -1 are refused with a
        // warning and leave the byte as it was.
        QTest::newRow("by 8") << 0x81 << 8 << 0x81;
        QTest::newRow("by 9") << 0x81 << 9 << 0x81;
        QTest::newRow("by -1") << 0x81 << -1 << 0x81;
    }
    void rotateBitsLeft()
    {
        QFETCH(int, byte);
        QFETCH(int, bits);
        QFETCH(int, expected);
        if (bits < 0 || bits > 8)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("rotateBitsLeft.*Invalid numOfBits %1").arg(bits)));
        unsigned char value = static_cast<unsigned char>(byte);
        Crypto::KeyProvider().rotateBitsLeft(value, bits);
        QCOMPARE(int(value), expected);
    }

    void keyTextIsDecryptedFromTheKeyFile()
    {
        Crypto::KeyProvider provider;
        QCOMPARE(provider.keyText(0), expectedKeyText());
        // Asked twice of one provider, as the first call must not use up what the second needs.
        QCOMPARE(provider.keyText(0), expectedKeyText());
        QCOMPARE(Crypto::KeyProvider().keyText(1), QString());
        QCOMPARE(Crypto::KeyProvider().keyText(-1), QString());
    }

    void keyMaterialComesFromTheSetting()
    {
        // The stored default is the built-in table: writing it changes nothing.
        AppSettings().setValue(Crypto::KeyProvider::tableSettingKey(), Crypto::KeyProvider::defaultTable());
        // A new provider is made after each write, so the test does not depend on when a provider
        // reads the setting.
        QCOMPARE(Crypto::KeyProvider().keyText(0), expectedKeyText());

        // Other material no longer decrypts the key file to the key text.
        QString other = Crypto::KeyProvider::defaultTable();
        // Changes the third character whatever it is: a 0 becomes 1, and anything else becomes 0.
        other[2] = other.at(2) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        AppSettings().setValue(Crypto::KeyProvider::tableSettingKey(), other);
        QVERIFY(Crypto::KeyProvider().keyText(0) != expectedKeyText());
    }

    void unreadableKeyFiles()
    {
        Crypto::KeyProvider provider;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("decrypt.*could not open source file")));
        QCOMPARE(provider.decrypt(QStringLiteral(":/no/such/file")), QString());
        QTemporaryFile empty;
        // The temporary file exists and has a name only once it has been opened.
        QVERIFY(empty.open());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("decrypt.*source file was empty!")));
        // Both failures return an empty text, so the warning is what tells a missing file from an
        // empty one.
        QCOMPARE(provider.decrypt(empty.fileName()), QString());
    }
};

VRAX_TEST_MAIN(TestKeyProvider)
#include "tst_keyprovider.moc"
