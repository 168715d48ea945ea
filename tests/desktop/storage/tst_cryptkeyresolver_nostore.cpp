#include "desktop/storage/VraxCryptKeyResolver.h"
#include "support/TestEnvironment.h"

#include <QtTest>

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
