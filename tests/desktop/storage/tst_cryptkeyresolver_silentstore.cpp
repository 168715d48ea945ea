#include "desktop/storage/VraxCryptKeyResolver.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

namespace {
const QString secretsService = QStringLiteral("org.freedesktop.secrets");

// Takes every call and answers none: a Secret Service that runs but hangs.
class SilentObject : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override { return true; }
};
} // namespace

// A credential store that never answers: the resolver gives up after its time-out, with the text that says so,
// however many ways of asking the store it tries within that time.
class TestCryptKeyResolverSilentStore : public QObject
{
    Q_OBJECT

private slots:
    // A session bus of the test's own, where the silent store holds the Secret Service's name. Set before anything
    // in the process connects to a session bus.
    void initTestCase()
    {
        m_bus.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
        QVERIFY(m_bus.waitForStarted(10000));
        QVERIFY(m_bus.waitForReadyRead(10000));
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QDBusConnection store = QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("store"));
        QVERIFY(store.registerVirtualObject(
            QStringLiteral("/org/freedesktop/secrets"), &m_silent, QDBusConnection::SubPath));
        QVERIFY(store.registerService(secretsService));
        QCOMPARE(QDBusConnection::sessionBus().interface()->serviceOwner(secretsService).value(), store.baseService());
    }

    void cleanupTestCase() { QDBusConnection::disconnectFromBus(QStringLiteral("store")); }

    void failsWithTheTimeOutsTextOnceTheTimeOutIsOver()
    {
        QElapsedTimer waited;
        waited.start();
        const VraxCryptKeyResolver resolver(2000);
        QVERIFY(resolver.failed());
        QVERIFY(resolver.key().isEmpty());
        QVERIFY2(resolver.errorString().contains(QLatin1String("did not answer within 2 second(s)")),
            qPrintable(resolver.errorString()));
        // One time-out for the store: not one for each way of asking it, one after the other.
        QVERIFY2(waited.elapsed() < 3500, qPrintable(QString::number(waited.elapsed())));
    }

private:
    QProcess m_bus;
    SilentObject m_silent;
};

VRAX_TEST_MAIN(TestCryptKeyResolverSilentStore)
#include "tst_cryptkeyresolver_silentstore.moc"
