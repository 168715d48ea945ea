/*
 * Checks how VraxCryptKeyResolver gets the database key: its constructor reads the entry from the
 * secret store, or generates a key and stores it when there is none. The tests look at the same
 * entry through SecretStore, beside the resolver, to see what was really written. Each test starts
 * with the entry removed, and a second resolver in a test plays the part of a later program start.
 */
#include "desktop/api/SSOConnectionManager.h"
#include "desktop/storage/VraxCryptKeyResolver.h"
#include "support/SecretStore.h"
#include "support/TestEnvironment.h"

#include <QtTest>

namespace {
const QString service = QString::fromLatin1(VraxCryptKeyResolver::serviceName);
const QString entry = QString::fromLatin1(VraxCryptKeyResolver::entryKey);
// These 18 characters and the 62 letters and digits make up the 80 a generated password may use.
const QString specials = QStringLiteral("!~@-#_$.%^+&*(),:?");

bool containsAny(const QString &text, const QString &characters)
{
    return std::any_of(text.cbegin(), text.cend(), [&](QChar c) { return characters.contains(c); });
}
} // namespace

// Runs against a real Secret Service (gnome-keyring in a private D-Bus session).
class TestCryptKeyResolver : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, so a key left by the one before cannot pass for a newly made one.
    void init()
    {
        SecretStore::clear(service, entry);
        QVERIFY(SecretStore::lookup(service, entry).isNull());
    }

    void cleanupTestCase() { SecretStore::clear(service, entry); }

    void generatesAndStoresAKeyOnce()
    {
        const VraxCryptKeyResolver first;
        QVERIFY2(!first.failed(), qPrintable(first.errorString()));
        const QString key = first.key();
        QCOMPARE(key.size(), 32);
        QCOMPARE(first.localKey(), key);
        QCOMPARE(SecretStore::lookup(service, entry), key);

        // A later start reads the same key back and writes nothing new.
        const VraxCryptKeyResolver second;
        QCOMPARE(second.key(), key);
        QCOMPARE(SecretStore::lookup(service, entry), key);
    }

    void usesAKeyStoredFromOutside()
    {
        QVERIFY(SecretStore::store(service, entry, QStringLiteral("stored-by-hand")));
        const VraxCryptKeyResolver resolver;
        QCOMPARE(resolver.key(), QStringLiteral("stored-by-hand"));
        QCOMPARE(resolver.localKey(), QStringLiteral("stored-by-hand"));
        QCOMPARE(SecretStore::lookup(service, entry), QStringLiteral("stored-by-hand"));
    }

    void singleSignOnKeepsTheRandomStoredKey()
    {
        // Enforced single sign-on gates the opening of the database; its subject, which is no secret, never becomes
        // the key.
        SSOConnectionManager::instance()->saveSettingsAndEnable();
        // Without this check the test could pass with single sign-on off and would show nothing.
        QVERIFY(SSOConnectionManager::instance()->authorizationEnforced());
        const VraxCryptKeyResolver first;
        QVERIFY2(!first.failed(), qPrintable(first.errorString()));
        QCOMPARE(first.key().size(), 32);
        QCOMPARE(first.localKey(), first.key());
        QCOMPARE(SecretStore::lookup(service, entry), first.key());
        const VraxCryptKeyResolver second;
        QCOMPARE(second.key(), first.key());
    }

    void setKeyReplacesTheKeyButNotTheEntry()
    {
        VraxCryptKeyResolver resolver;
        const QString stored = resolver.key();
        resolver.setKey(QStringLiteral("new subject"));
        QCOMPARE(resolver.key(), QStringLiteral("new subject"));
        // The replaced key lives in this resolver only: the local key is emptied, and the entry
        // keeps the old key for the next start.
        QVERIFY(resolver.localKey().isEmpty());
        QCOMPARE(SecretStore::lookup(service, entry), stored);
    }

    // Drawing 32 characters freely from 80 would miss the ten digits in about 1.4 percent of
    // passwords, nearly three in 200, so the generator has to ensure each class itself.
    void generatedPasswordsUseEveryClass()
    {
        const QString alphabet
            = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") + specials;
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString password = VraxCryptKeyResolver::generatePassword(32);
            QCOMPARE(password.size(), 32);
            for (QChar c : password)
                QVERIFY2(alphabet.contains(c), qPrintable(password));
            QVERIFY(containsAny(password, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
            QVERIFY(containsAny(password, QStringLiteral("abcdefghijklmnopqrstuvwxyz")));
            QVERIFY(containsAny(password, QStringLiteral("0123456789")));
            QVERIFY(containsAny(password, specials));
            seen.insert(password);
        }
        // The set drops duplicates, so 200 entries mean that no password came twice.
        QCOMPARE(seen.size(), 200);
    }
};

VRAX_TEST_MAIN(TestCryptKeyResolver)
#include "tst_cryptkeyresolver.moc"
