/*
 * Runs shared cases through base16, base32, base64 and base85, in char and char16_t form. A data
 * row names its codec; codecNamed() finds the table entry, and the helpers size a buffer, call
 * through the entry's function pointers and wrap the result in a Qt type. They also fold failure
 * into a value: a marker text for an encoding without its NUL, a null array for a decoding that
 * returns 0. The tests of sizes, null pointers and single groups call the codec functions
 * directly.
 */
#include "shared/crypto/BaseNCodecs.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// One encoding's operations, so that one table of cases serves all four and both text widths.
struct Codec
{
    // Used as the value of the "codec" data column and, with two dashes in front, as the option
    // given to basenc.
    const char *name;
    // The size includes the terminating NUL, so 0 bytes need 1 character. For base85 it is an
    // upper bound, because a group of zeros shrinks to one character.
    int (*encodedSize)(int);
    // Gives 0 for a length that cannot occur, such as 7 for base16 or 12 for base32.
    int (*decodedSize)(int);
    // Returns the characters written, not counting the NUL.
    int (*encode)(char *, const unsigned char *, int);
    int (*encodeWide)(char16_t *, const unsigned char *, int);
    // Returns the bytes written, or 0 for invalid text. Empty text gives 0 as well, so the count
    // alone does not tell the two apart.
    int (*decode)(unsigned char *, const char *, int);
    int (*decodeWide)(unsigned char *, const char16_t *, int);
    // Returns 0 for valid text, -1 for an impossible length or a null pointer, and -2 for a wrong
    // character or misplaced padding.
    int (*validate)(const char *, int);
    int (*validateWide)(const char16_t *, int);
};

// Pastes N into the function names, so N has to be a bare number such as 32. The narrow and wide
// functions are overloads of one name: each name appears twice, and the type of the field it
// initializes picks the overload.
#define VRAX_TEST_CODEC(N)                                                                                             \
    Codec                                                                                                              \
    {                                                                                                                  \
        "base" #N, base##N##EncodedSize, base##N##DecodedSize, base##N##Encode, base##N##Encode, base##N##Decode,      \
            base##N##Decode, base##N##Validate, base##N##Validate                                                      \
    }

// groupOperations() takes base32 by its index 1, so the order matters there; the other tests look
// an entry up by name or walk the whole table.
const Codec codecs[] = { VRAX_TEST_CODEC(16), VRAX_TEST_CODEC(32), VRAX_TEST_CODEC(64), VRAX_TEST_CODEC(85) };

const Codec &codecNamed(const QString &name)
{
    for (const Codec &codec : codecs) {
        if (name == QLatin1String(codec.name))
            return codec;
    }
    // Ends the process, so a misspelt name in a data row cannot run on with some other codec, and
    // no return is needed here.
    qFatal("unknown codec");
}

QByteArray encodeNarrow(const Codec &codec, const QByteArray &bytes, int *count = nullptr)
{
    // Filled with '#' so that a NUL found after the text can only come from the encoder.
    QByteArray out(codec.encodedSize(int(bytes.size())), '#');
    const int written
        = codec.encode(out.data(), reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()));
    if (count)
        *count = written;
    // The bounds check comes first: an encoder that filled the whole buffer left no room for a
    // NUL, and at() must not be called with that index.
    return written < out.size() && out.at(written) == '\0' ? out.left(written) : QByteArray("<no NUL>");
}

QString encodeWide(const Codec &codec, const QByteArray &bytes)
{
    // The same '#' filling in char16_t units; the text is cut to the written length before it
    // becomes a QString.
    std::u16string out(size_t(codec.encodedSize(int(bytes.size()))), u'#');
    const int written
        = codec.encodeWide(out.data(), reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()));
    return out[size_t(written)] == u'\0' ? QString::fromStdU16String(out.substr(0, size_t(written)))
                                         : QStringLiteral("<no NUL>");
}

// The decoded bytes, or a null array when the decoder reports failure.
QByteArray decodeNarrow(const Codec &codec, const QByteArray &text)
{
    // The computed size is 0 for an impossible length. At least one byte is kept, so that the
    // decoder still gets a real buffer and has to refuse the text itself.
    QByteArray out(qMax(codec.decodedSize(int(text.size())), 1), '\0');
    const int count = codec.decode(reinterpret_cast<unsigned char *>(out.data()), text.constData(), int(text.size()));
    return count == 0 ? QByteArray() : out.left(count);
}

QByteArray decodeWide(const Codec &codec, const QString &text)
{
    QByteArray out(qMax(codec.decodedSize(int(text.size())), 1), '\0');
    const int count = codec.decodeWide(reinterpret_cast<unsigned char *>(out.data()),
        reinterpret_cast<const char16_t *>(text.utf16()), int(text.size()));
    return count == 0 ? QByteArray() : out.left(count);
}

} // namespace

// The four codecs against RFC 4648's vectors, the basenc program and each other, in narrow and wide form.
class TestBaseNCodecs : public QObject
{
    Q_OBJECT

private slots:
    void vectors_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        const QList<QByteArray> inputs { "", "f", "fo", "foo", "foob", "fooba", "foobar" };
        const QList<QByteArray> b16 { "", "66", "666F", "666F6F", "666F6F62", "666F6F6261", "666F6F626172" };
        const QList<QByteArray> b32 { "", "MY======", "MZXQ====", "MZXW6===", "MZXW6YQ=", "MZXW6YTB",
            "MZXW6YTBOI======" };
        const QList<QByteArray> b64 { "", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy" };
        for (int i = 0; i < inputs.size(); ++i) {
            // Gives the empty input a readable row name instead of one that ends in a space.
            const QByteArray tag = inputs.at(i).isEmpty() ? QByteArray("empty") : inputs.at(i);
            QTest::addRow("base16 %s", tag.constData()) << "base16" << inputs.at(i) << b16.at(i);
            QTest::addRow("base32 %s", tag.constData()) << "base32" << inputs.at(i) << b32.at(i);
            QTest::addRow("base64 %s", tag.constData()) << "base64" << inputs.at(i) << b64.at(i);
        }
        // The four bytes are read as the big-endian number 0x4D616E20 = 1298230816. Its base-85
        // digits are 24, 73, 80, 78 and 61, and adding 33 to each gives the characters 9 j q o ^.
        QTest::newRow("base85 Man") << "base85" << QByteArray("Man ") << QByteArray("9jqo^");
        // Five bytes make one full group of 5 characters and a rest of one byte, which takes 2
        // characters: 7 in all.
        QTest::newRow("base85 sure.") << "base85" << QByteArray("sure.") << QByteArray("F*2M7/c");
        QTest::newRow("base85 zeros") << "base85" << QByteArray(4, '\0') << QByteArray("z");
        // The length 10 is passed because the literal holds NULs, at which a plain C string would
        // stop. The result is 5 characters for "abcd", one z for the zeros and 3 for "ef".
        QTest::newRow("base85 zeros in between")
            << "base85" << QByteArray("abcd\0\0\0\0ef", 10) << QByteArray("@:E_WzAS(");
        // The short form z stands for four zero bytes; a shorter final group of zeros is written
        // out in full.
        QTest::newRow("base85 trailing zero byte") << "base85" << QByteArray(1, '\0') << QByteArray("!!");
        QTest::newRow("base85 empty") << "base85" << QByteArray() << QByteArray();
    }
    void vectors()
    {
        QFETCH(QString, codec);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        const Codec &c = codecNamed(codec);
        // No text has length -1, so a count that was never set cannot match.
        int count = -1;
        QCOMPARE(encodeNarrow(c, bytes, &count), text);
        QCOMPARE(count, int(text.size()));
        QCOMPARE(encodeWide(c, bytes), QString::fromLatin1(text));
        // In the empty rows the helper returns a null array, which Qt compares as equal to an
        // empty one.
        QCOMPARE(decodeNarrow(c, text), bytes);
        QCOMPARE(decodeWide(c, QString::fromLatin1(text)), bytes);
        QCOMPARE(c.validate(text.constData(), int(text.size())), 0);
        QCOMPARE(
            c.validateWide(reinterpret_cast<const char16_t *>(QString::fromLatin1(text).utf16()), int(text.size())), 0);
    }

    void agreesWithBasenc_data()
    {
        QTest::addColumn<QString>("codec");
        // No base85 row: basenc's own base-85 format, Z85, uses another alphabet and has no z.
        for (const char *name : { "base16", "base32", "base64" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void agreesWithBasenc()
    {
        QFETCH(QString, codec);
        const Codec &c = codecNamed(codec);
        // Lengths 1 to 5 leave every possible rest for the 3-byte groups of base64 and the 5-byte
        // groups of base32. At 257 bytes the text is longer than basenc's default line.
        for (int length : { 1, 2, 3, 4, 5, 19, 64, 257 }) {
            QByteArray bytes(length, Qt::Uninitialized);
            for (char &byte : bytes)
                byte = char(QRandomGenerator::global()->bounded(256));
            QProcess basenc;
            // Without -w0 basenc wraps its output and ends it with a line break, which the codecs
            // do not write.
            basenc.start(QStringLiteral("basenc"), { QStringLiteral("--") + codec, QStringLiteral("-w0") });
            basenc.write(bytes);
            // basenc reads until its input ends; with the channel left open it would not finish.
            basenc.closeWriteChannel();
            QVERIFY(basenc.waitForFinished(TestWaits::bound));
            const QByteArray expected = basenc.readAllStandardOutput();
            QCOMPARE(encodeNarrow(c, bytes), expected);
            QCOMPARE(decodeNarrow(c, expected), bytes);
        }
    }

    void caseOfInput_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("base16 lower case") << "base16" << QByteArray("666f6f") << QByteArray("foo");
        QTest::newRow("base32 lower case") << "base32" << QByteArray("mzxw6ytboi======") << QByteArray("foobar");
        // The same letters as "Zm9v" ("foo") with their case swapped: the digits 51, 12, 61 and 21
        // join to the bytes cc cf 55.
        QTest::newRow("base64 case matters") << "base64" << QByteArray("zM9V") << QByteArray::fromHex("cccf55");
    }
    void caseOfInput()
    {
        QFETCH(QString, codec);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(decodeNarrow(codecNamed(codec), text), bytes);
    }

    void invalidText_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("validation");
        QTest::newRow("base16 odd length") << "base16" << QByteArray("666") << -1;
        QTest::newRow("base16 not hex") << "base16" << QByteArray("6G") << -2;
        QTest::newRow("base32 length 7") << "base32" << QByteArray("MZXW6YT") << -1;
        // One base32 digit holds 5 bits, too few for a byte, so padding cannot start at the second
        // place.
        QTest::newRow("base32 padding second") << "base32" << QByteArray("M=======") << -2;
        QTest::newRow("base32 data after padding") << "base32" << QByteArray("MZ=W6===") << -2;
        QTest::newRow("base32 padding in first group") << "base32" << QByteArray("MY======MZXW6YTB") << -2;
        // Eight characters with the space counted, so the length passes and the character itself
        // is what fails.
        QTest::newRow("base32 space") << "base32" << QByteArray("MZXW 6YT") << -2;
        QTest::newRow("base64 lone third padding") << "base64" << QByteArray("Zm=v") << -2;
        // The line break makes 9 characters, no multiple of 4, so the length is reported before
        // any character is.
        QTest::newRow("base64 line break") << "base64" << QByteArray("Zm9v\nYmFy") << -1;
        QTest::newRow("base64 url-safe digit") << "base64" << QByteArray("Zm9-") << -2;
        QTest::newRow("base64 non-ascii") << "base64" << QByteArray("Zm9\xe9") << -2;
        QTest::newRow("base85 space") << "base85" << QByteArray("9jq o^") << -2;
        // z is a group of its own and may not stand among the five digits of another.
        QTest::newRow("base85 z inside a group") << "base85" << QByteArray("9jzo^") << -2;
    }
    void invalidText()
    {
        QFETCH(QString, codec);
        QFETCH(QByteArray, text);
        QFETCH(int, validation);
        const Codec &c = codecNamed(codec);
        QCOMPARE(c.validate(text.constData(), int(text.size())), validation);
        // isNull() rather than a comparison with an empty array, since Qt treats null and empty as
        // equal there.
        QVERIFY(decodeNarrow(c, text).isNull());
        const QString wide = QString::fromLatin1(text);
        QCOMPARE(c.validateWide(reinterpret_cast<const char16_t *>(wide.utf16()), int(wide.size())), validation);
        QVERIFY(decodeWide(c, wide).isNull());
    }

    void base85FinalGroupOfOneCharacterFails()
    {
        unsigned char out[16];
        // The first five characters are a valid group, but a rest of n characters yields n - 1
        // bytes, so a single one carries nothing and the whole call returns 0.
        QCOMPARE(base85Decode(out, "9jqo^9", 6), 0);
        QCOMPARE(base85Decode(out, u"9jqo^9", 6), 0);
    }

    void wideUnitsAboveAsciiAreInvalid()
    {
        unsigned char out[8];
        // The last unit is 0x142. Cut to eight bits it would be 0x42, the letter B, and the text
        // would pass as the valid "MZXW6YTB".
        const char16_t text[] = { u'M', u'Z', u'X', u'W', u'6', u'Y', u'T', char16_t(u'B' + 0x100) };
        QCOMPARE(base32Validate(text, 8), -2);
        QCOMPARE(base32Decode(out, text, 8), 0);
    }

    void sizes()
    {
        QCOMPARE(base16EncodedSize(0), 1);
        QCOMPARE(base32EncodedSize(0), 1);
        QCOMPARE(base64EncodedSize(0), 1);
        QCOMPARE(base85EncodedSize(0), 1);
        // Two groups of 8 characters for 6 bytes, plus the NUL.
        QCOMPARE(base32EncodedSize(6), 17);
        QCOMPARE(base64EncodedSize(4), 9);
        // Two full groups of 5 plus the NUL, although a one-byte rest needs just 2 characters.
        QCOMPARE(base85EncodedSize(5), 11);
        QCOMPARE(base16DecodedSize(7), 0);
        QCOMPARE(base32DecodedSize(12), 0);
        QCOMPARE(base32DecodedSize(16), 10);
        QCOMPARE(base64DecodedSize(8), 6);
        QVERIFY(base85DecodedSize(3) >= 12); // three "z"
    }

    // Non-canonical padding lengths still count the bytes the last group's digits touch.
    void base32PaddingCounts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("2 digits") << QByteArray("MY======") << 1;
        // Three digits hold 15 bits, which is one whole byte and 7 bits more, yet 2 is returned:
        // the third digit starts at bit 10, inside the second byte. Likewise the sixth digit
        // starts at bit 25, inside the fourth byte.
        QTest::newRow("3 digits") << QByteArray("MZX=====") << 2;
        QTest::newRow("4 digits") << QByteArray("MZXQ====") << 2;
        QTest::newRow("5 digits") << QByteArray("MZXW6===") << 3;
        QTest::newRow("6 digits") << QByteArray("MZXW6Y==") << 4;
        QTest::newRow("7 digits") << QByteArray("MZXW6YQ=") << 4;
    }
    void base32PaddingCounts()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, count);
        unsigned char out[5];
        QCOMPARE(base32Decode(out, text.constData(), int(text.size())), count);
    }

    void nullPointersFail()
    {
        unsigned char out[8];
        const unsigned char bytes[4] = { 1, 2, 3, 4 };
        char text[16];
        // The casts choose between the char and char16_t overloads, which a bare nullptr would
        // leave ambiguous.
        QCOMPARE(base64Validate(static_cast<const char *>(nullptr), 4), -1);
        QCOMPARE(base85Validate(static_cast<const char16_t *>(nullptr), 4), -1);
        QCOMPARE(base64Decode(nullptr, "Zm9v", 4), 0);
        QCOMPARE(base32Encode(static_cast<char *>(nullptr), bytes, 4), 0);
        QCOMPARE(base16Encode(text, nullptr, 4), 0);
        QCOMPARE(base85DecodeGroup(out, static_cast<const char *>(nullptr)), 0);
    }

    void groupOperations()
    {
        // A SHA-1 digest written as four 5-byte groups: 32 characters, no padding.
        const QByteArray digest = QCryptographicHash::hash("abc", QCryptographicHash::Sha1);
        // One place more than the 32 characters, zeroed, so that the text is terminated when it is
        // read as a C string below.
        char text[33] = {};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(
                base32EncodeGroup(text + 8 * i, reinterpret_cast<const unsigned char *>(digest.constData()) + 5 * i),
                8);
        QCOMPARE(QByteArray(text), encodeNarrow(codecs[1], digest));
        QVERIFY(!QByteArray(text).contains('='));

        unsigned char out[5] = {};
        QCOMPARE(base32DecodeGroup(out, "MZXW6YTB"), 5);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 5), QByteArray("fooba"));
        QCOMPARE(base32DecodeGroup(out, "M======="), 0);
        // The group call reports 3 for a padded group, while decoding the same text as a whole
        // gives the two bytes of "fo".
        QCOMPARE(base64DecodeGroup(out, u"Zm8="), 3);
        QCOMPARE(out[0], 'f');
        QCOMPARE(base16DecodeGroup(out, "aF"), 1);
        QCOMPARE(out[0], 0xAF);
        QCOMPARE(base16DecodeGroup(out, "g0"), 0);

        const unsigned char zeros[4] = {};
        char16_t wide[6] = {};
        QCOMPARE(base85EncodeGroup(wide, zeros), 1);
        QCOMPARE(wide[0], u'z');
        // Both forms of a group return 4, the bytes produced, so the result does not say whether 1
        // or 5 characters were read.
        QCOMPARE(base85DecodeGroup(out, "z"), 4);
        QCOMPARE(base85DecodeGroup(out, "9jqo^"), 4);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 4), QByteArray("Man "));
        QCOMPARE(base64EncodeGroup(text, reinterpret_cast<const unsigned char *>("foo")), 4);
        // Limited to 4 characters because the rest of the array still holds the digest's text.
        QCOMPARE(QByteArray(text, 4), QByteArray("Zm9v"));
    }

    void roundTripsOfEveryLength()
    {
        for (const Codec &codec : codecs) {
            for (int length = 0; length <= 40; ++length) {
                QByteArray bytes(length, Qt::Uninitialized);
                // About a quarter of the bytes are forced to zero, so that base85 meets zeros
                // often, alone and in whole groups.
                for (char &byte : bytes)
                    byte = char(
                        QRandomGenerator::global()->bounded(4) == 0 ? 0 : QRandomGenerator::global()->bounded(256));
                const QByteArray text = encodeNarrow(codec, bytes);
                // The bytes are random and not printed; a failure names the codec and the length.
                QVERIFY2(decodeNarrow(codec, text) == bytes || (bytes.isEmpty() && text.isEmpty()),
                    qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(codec.name)).arg(length)));
                QCOMPARE(codec.validate(text.constData(), int(text.size())), 0);
            }
        }
    }
};

VRAX_TEST_MAIN(TestBaseNCodecs)
#include "tst_basencodecs.moc"
