#include "desktop/storage/CryptDatabase.h"
#include "desktop/storage/VraxCryptKeyResolver.h"
#include "support/TestEnvironment.h"

#include <QtTest>

namespace {
class ScratchDatabase : public CryptDatabase
{
public:
    using CryptDatabase::CryptDatabase;
    qint32 applicationId() const override { return 0x74657374; }
    QString databasePath() const override { return testEnvironment().path(QStringLiteral("scratch.db")); }
};
} // namespace

// Without any credential store the resolver must not invent a key: it reports the failure instead, so the
// database is never created or opened without its key.
class TestCryptKeyResolverNoStore : public QObject
{
    Q_OBJECT

private slots:
    void reportsTheMissingStore()
    {
        const VraxCryptKeyResolver resolver(5000);
        QVERIFY(resolver.failed());
        QVERIFY(resolver.key().isEmpty());
        QVERIFY(resolver.localKey().isEmpty());
        QVERIFY(resolver.errorString().contains(QLatin1String("Secret Service")));
    }

    void databaseIsNeitherCreatedNorOpened()
    {
        VraxCryptKeyResolver resolver(5000);
        ScratchDatabase database(resolver);
        QVERIFY(!database.open());
        QVERIFY(!QFileInfo::exists(database.databasePath()));
        const auto connection = database.createConnection();
        QVERIFY(!connection->isOpen());
        QVERIFY(!QFileInfo::exists(database.databasePath()));
    }

    void anExplicitKeyEndsTheFailure()
    {
        VraxCryptKeyResolver resolver(5000);
        resolver.setKey(QStringLiteral("subject"));
        QVERIFY(!resolver.failed());
        QCOMPARE(resolver.key(), QStringLiteral("subject"));
    }
};

VRAX_TEST_MAIN(TestCryptKeyResolverNoStore)
#include "tst_cryptkeyresolver_nostore.moc"
