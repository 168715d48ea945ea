#include "RunnerStart.h"
#include "desktop/storage/CipherRawKeys.h"
#include "support/ApplicationTestMain.h"
#include "tests/desktop/storage/LocalDatabaseFixture.h"

#include <QtTest>

namespace {

// What the start-up had done when its window manager was being built, which asks for the single-sign-on state
// first and logs that it starts the single-sign-on manager.
struct AtWindowManager
{
    bool seen = false;
    int derivations = -1;
};

AtWindowManager *observed = nullptr;
QtMessageHandler previousHandler = nullptr;

void observeWindowManager(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (observed && !observed->seen && message == QLatin1String("Starting SSO Manager")) {
        observed->seen = true;
        observed->derivations = CipherRawKeys::derivations();
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// The windows wait for the local database, and the database for its key derivation, the longest step of a start:
// the derivation begins before the rest of the start-up, which goes on beside it.
class TestRunnerKeyFirst : public QObject
{
    Q_OBJECT
private slots:
    void theKeyIsBeingDerivedBeforeTheWindowManagerIsBuilt()
    {
        // A first start: the key of the new file's salt has never been derived in this process.
        LocalDatabaseFixture::useTestKey();
        LocalDatabaseFixture::removeDatabaseFile();
        const int before = CipherRawKeys::derivations();

        AtWindowManager seen;
        observed = &seen;
        previousHandler = qInstallMessageHandler(observeWindowManager);
        runStartUp();
        qInstallMessageHandler(previousHandler);
        observed = nullptr;

        QVERIFY(seen.seen);
        QCOMPARE(seen.derivations - before, 1);
        // One derivation for the whole start: the new file and its first connections waited for that key.
        QCOMPARE(CipherRawKeys::derivations() - before, 1);
    }
};

VRAX_APPLICATION_TEST_MAIN(TestRunnerKeyFirst)
#include "tst_runner_keyfirst.moc"
