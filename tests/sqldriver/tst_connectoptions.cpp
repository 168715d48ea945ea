/*
 * Sends option strings through the same steps, from splitting over tokenizing to two parsers, and
 * compares the cipher and key operation that come out. Both parsers work on one token list, each
 * taking out what it understands, so the list must be empty at the end. A second test pins the
 * cipher's parameters, including their order.
 */
#include "ConnectOptionParsers.h"
#include "SQLite3MCTokenizer.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// The connect-option grammar: which cipher and which key operation an option string selects.
class TestConnectOptions : public QObject
{
    Q_OBJECT

private slots:
    // A `cipherId` of 0 means that no cipher was selected. Enum values are stored as int so that
    // the test data needs no registered type.
    void optionsSelect_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("cipherId");
        QTest::addColumn<int>("keyMode");
        const int sqlcipher = UseCipherResult::SqlCipherId;
        QTest::newRow("application default")
            << "QSQLITE_USE_CIPHER=sqlcipher;" << sqlcipher << int(KeyOperationsResult::NoKeyOperation);
        // Spaces around name and value are ignored, and so is the case of the value; the next row
        // shows that the case of the name does count.
        QTest::newRow("spaces and case of value")
            << "QSQLITE_USE_CIPHER = SQLCipher ;" << sqlcipher << int(KeyOperationsResult::NoKeyOperation);
        QTest::newRow("lower-case name") << "qsqlite_use_cipher=sqlcipher" << 0
                                         << int(KeyOperationsResult::NoKeyOperation);
        // A cipher other than sqlcipher is treated like no cipher at all and raises no error.
        QTest::newRow("other cipher") << "QSQLITE_USE_CIPHER=aes256cbc" << 0
                                      << int(KeyOperationsResult::NoKeyOperation);
        QTest::newRow("cipher without value") << "QSQLITE_USE_CIPHER" << 0 << int(KeyOperationsResult::NoKeyOperation);
        QTest::newRow("create") << "QSQLITE_USE_CIPHER=sqlcipher;QSQLITE_CREATE_KEY;" << sqlcipher
                                << int(KeyOperationsResult::CreateKey);
        QTest::newRow("update") << "QSQLITE_UPDATE_KEY" << 0 << int(KeyOperationsResult::UpdateKey);
        // With contradicting key options the position decides, not a ranking; the reversed row
        // excludes a fixed preference for removal.
        QTest::newRow("last key option wins")
            << "QSQLITE_CREATE_KEY;QSQLITE_REMOVE_KEY;" << 0 << int(KeyOperationsResult::RemoveKey);
        QTest::newRow("last key option wins, reversed")
            << "QSQLITE_REMOVE_KEY;QSQLITE_CREATE_KEY;" << 0 << int(KeyOperationsResult::CreateKey);
        // The presence of a key option is enough: "=no" does not switch it off.
        QTest::newRow("value after key option ignored")
            << "QSQLITE_REMOVE_KEY=no" << 0 << int(KeyOperationsResult::RemoveKey);
        // Names are matched by their beginning, so trailing characters do not prevent a match.
        QTest::newRow("longer name still matches") << "QSQLITE_CREATE_KEYS" << 0 << int(KeyOperationsResult::CreateKey);
        QTest::newRow("empty") << "" << 0 << int(KeyOperationsResult::NoKeyOperation);
        QTest::newRow("only separators") << ";;;" << 0 << int(KeyOperationsResult::NoKeyOperation);
        // Unknown options select nothing and must not leave tokens behind either.
        QTest::newRow("unknown options") << "QSQLITE_BUSY_TIMEOUT=10;FOO" << 0
                                         << int(KeyOperationsResult::NoKeyOperation);
    }
    void optionsSelect()
    {
        QFETCH(QString, options);
        QFETCH(int, cipherId);
        QFETCH(int, keyMode);
        // The parts are kept in a named variable, so they exist for as long as the tokenizer and
        // its tokens are used.
        const QStringList parts = SQLite3MCTokenizer::splitOptions(options);
        SQLite3MCTokenizer tokenizer(parts);
        QList<Token *> tokens = tokenizer.tokenize();
        UseCipherResult cipher;
        // Takes its tokens out of the shared list, so the next parser sees just the rest.
        UseCipherParser().parseAll(cipher, tokens);
        KeyOperationsResult keyOperations;
        KeyOperationsParser().parseAll(keyOperations, tokens);
        QCOMPARE(cipher.cipherId, cipherId);
        QCOMPARE(keyOperations.mode, keyMode);
        QVERIFY(tokens.isEmpty()); // every matched option was taken by one parser
    }

    void sqlCipherParametersAreThoseOfTheVersion4Format()
    {
        // Each pair is value first, then name, and the list comparison covers the order as well.
        // The values belong to the file format: another `kdf_iter`, for example, would derive a
        // different key from the same password, and existing databases would no longer open.
        const QList<QPair<int, QString>> expected {
            { 0, QStringLiteral("legacy") },
            { 4096, QStringLiteral("legacy_page_size") },
            { 256000, QStringLiteral("kdf_iter") },
            { 2, QStringLiteral("fast_kdf_iter") },
            { 1, QStringLiteral("hmac_use") },
            { 1, QStringLiteral("hmac_pgno") },
            { 58, QStringLiteral("hmac_salt_mask") },
            { 2, QStringLiteral("kdf_algorithm") },
            { 2, QStringLiteral("hmac_algorithm") },
            { 0, QStringLiteral("plaintext_header_size") },
        };
        QCOMPARE(SqlCipherConfigResult().parameters, expected);
    }
};

VRAX_TEST_MAIN(TestConnectOptions)
#include "tst_connectoptions.moc"
