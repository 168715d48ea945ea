#include "desktop/storage/VraxCryptKeyResolver.h"
#include "support/SecretStore.h"
#include "support/TestEnvironment.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>
#include <atomic>

namespace {
const QString service = QString::fromLatin1(VraxCryptKeyResolver::serviceName);
const QString entry = QString::fromLatin1(VraxCryptKeyResolver::entryKey);
const QString storedKey = QStringLiteral("kept-in-the-store");

// What the code that runs once the key is known saw, on the thread it ran on.
struct Afterwards
{
    std::atomic<QThread *> thread = nullptr;
    QString key;
    bool failed = true;
    // Whether the caller of the read had gone on while the read was not over yet.
    bool callerWentOn = false;
};
// The files mapped into this process: its program and every library loaded so far.
QString mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(maps.readAll()) : QString();
}
} // namespace

// The application's read of the database key waits on the credential store, another process: it runs on a thread of
// its own, and whoever needs the key waits for it there. Runs against a real Secret Service; the application's
// resolver reads once per process, so this is one test function.
class TestCryptKeyResolverBackground : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(SecretStore::store(service, entry, storedKey)); }
    void cleanupTestCase() { SecretStore::clear(service, entry); }

    void theReadRunsOffTheCallingThreadAndEveryThreadWaitsForIt()
    {
        Afterwards seen;
        QSemaphore callerReturned;
        VraxCryptKeyResolver::startReading([&seen, &callerReturned] {
            seen.callerWentOn = callerReturned.tryAcquire(1, 10000);
            // On the reading thread the resolver is handed out at once: it has its key by now.
            const VraxCryptKeyResolver &resolver = VraxCryptKeyResolver::instance();
            seen.key = resolver.key();
            seen.failed = resolver.failed();
            seen.thread = QThread::currentThread();
        });
        callerReturned.release();

        // A worker asking meanwhile waits for the read rather than finding no key.
        QString workerKey;
        bool workerFailed = true;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            const VraxCryptKeyResolver &resolver = VraxCryptKeyResolver::instance();
            workerKey = resolver.key();
            workerFailed = resolver.failed();
        }));
        worker->start();

        const VraxCryptKeyResolver &resolver = VraxCryptKeyResolver::instance();
        QVERIFY2(!resolver.failed(), qPrintable(resolver.errorString()));
        QCOMPARE(resolver.key(), storedKey);
        QVERIFY(worker->wait(20000));
        QVERIFY(!workerFailed);
        QCOMPARE(workerKey, storedKey);

        // The code after the read ran on the reading thread, before the read counted as ended.
        QVERIFY(seen.callerWentOn);
        QVERIFY(seen.thread != nullptr);
        QVERIFY(seen.thread != QThread::currentThread());
        QVERIFY(seen.thread != worker.get());
        QVERIFY(!seen.failed);
        QCOMPARE(seen.key, storedKey);
        // The stored key came over the bus connection the process has, without the credential-store library's own
        // bus stack (libsecret and GLib's, with a key exchange before the first question).
        QVERIFY(!mappedFiles().contains(QLatin1String("libsecret")));

        // Once read, later code runs at once where it is started, and the store is not asked again.
        SecretStore::clear(service, entry);
        QThread *laterThread = nullptr;
        VraxCryptKeyResolver::startReading([&] { laterThread = QThread::currentThread(); });
        QCOMPARE(laterThread, QThread::currentThread());
        QCOMPARE(VraxCryptKeyResolver::instance().key(), storedKey);
    }
};

VRAX_TEST_MAIN(TestCryptKeyResolverBackground)
#include "tst_cryptkeyresolver_background.moc"
