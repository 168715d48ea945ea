#include "desktop/storage/SecretServiceLookup.h"
#include "support/SecretStore.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QtTest>

namespace {
const QString service = QStringLiteral("vrax.lookup.test");
const QString entry = QStringLiteral("Lookup-Entry");

std::optional<QString> lookUp()
{
    return SecretServiceLookup::unlockedText(service, entry, QDeadlineTimer(10000));
}

// The keyring's default collection, locked as a session's screen lock locks it.
bool lockDefaultCollection()
{
    QDBusMessage lock = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"),
        QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service"),
        QStringLiteral("Lock"));
    lock << QVariant::fromValue(
        QList<QDBusObjectPath> { QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/aliases/default")) });
    return QDBusConnection::sessionBus().call(lock).type() == QDBusMessage::ReplyMessage;
}
} // namespace

// Runs against a real Secret Service (gnome-keyring in a private D-Bus session), with entries written from outside
// as qtkeychain writes them.
class TestSecretServiceLookup : public QObject
{
    Q_OBJECT

private slots:
    void init() { SecretStore::clear(service, entry); }
    void cleanupTestCase() { SecretStore::clear(service, entry); }

    // A text entry is found as the credential-store library finds it; whatever the library would read in another
    // way, or not at all, is left to it.
    void findsWhatTheLibraryReadsAsText_data()
    {
        QTest::addColumn<QString>("storedEntry");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<bool>("found");
        QTest::newRow("text") << entry << QStringLiteral("plaintext") << QStringLiteral("kept-in-the-store") << true;
        QTest::newRow("text beyond ASCII")
            << entry << QStringLiteral("plaintext") << QStringLiteral(u"Schl\u00fcssel \u20ac \u4e2d\u6587") << true;
        QTest::newRow("no entry") << QString() << QString() << QString() << false;
        QTest::newRow("another entry's") << QStringLiteral("Other-Entry") << QStringLiteral("plaintext")
                                         << QStringLiteral("not this one") << false;
        QTest::newRow("bytes") << entry << QStringLiteral("base64") << QStringLiteral("Ynl0ZXM=") << false;
    }

    void findsWhatTheLibraryReadsAsText()
    {
        QFETCH(QString, storedEntry);
        QFETCH(QString, type);
        QFETCH(QString, secret);
        QFETCH(bool, found);
        if (!storedEntry.isEmpty())
            QVERIFY(SecretStore::store(service, storedEntry, secret, type));
        const std::optional<QString> text = lookUp();
        if (!storedEntry.isEmpty())
            SecretStore::clear(service, storedEntry);
        QCOMPARE(text.has_value(), found);
        if (found)
            QCOMPARE(*text, secret);
    }

    // A locked entry needs the user's unlocking, which the library asks for: the lookup neither waits for it nor
    // reads past it. Last, as the keyring stays locked.
    void leavesALockedEntryToTheLibrary()
    {
        QVERIFY(SecretStore::store(service, entry, QStringLiteral("locked away")));
        QVERIFY(lookUp().has_value());
        QVERIFY(lockDefaultCollection());
        QVERIFY(!lookUp().has_value());
    }
};

VRAX_TEST_MAIN(TestSecretServiceLookup)
#include "tst_secretservicelookup.moc"
