#include "desktop/storage/VraxCryptKeyResolver.h"
#include "support/ApplicationTestMain.h"
#include "support/RecordingServices.h"

#include <QLocalSocket>
#include <QTimer>
#include <QtTest>

namespace {

// Shows the windows as the real window manager does: by opening the local database, which asks for its key.
class KeyReadingWindowManager : public RecordingWindowManager
{
public:
    bool keyFound = false;

    void showWindows() override
    {
        RecordingWindowManager::showWindows();
        keyFound = !VraxCryptKeyResolver::instance().failed();
    }
};

} // namespace

// A second start within a moment of the first: its request to show the windows reaches the first while that one
// waits in a nested event loop for the database key, which is read from the credential store on a thread of its own.
class TestSecondStart : public QObject
{
    Q_OBJECT

private slots:
    // Runs once per process: it is the first use of the application's key resolver.
    void aSecondStartDuringTheKeyReadWaitsForTheEndOfStartUp()
    {
        auto *app = VraxDesktopApplication::instance();
        KeyReadingWindowManager windows;
        app->setWindowManager(&windows);
        app->computeInstanceKey();
        app->startLocalServer();

        bool ranDuringTheRead = false;
        bool keyDuringTheRead = false;
        QLocalSocket second;
        QTimer::singleShot(0, app, [&] {
            // Inside the wait's own event loop: the second start connects and is taken in, and the resolver is asked
            // for again. That call does not wait in a loop of its own: it answers at once, still reading, until the
            // read on its thread has ended and the key is there.
            ranDuringTheRead = true;
            second.connectToServer(app->instanceKey());
            QVERIFY(second.waitForConnected(5000));
            QTest::qWait(300);
            QTRY_VERIFY_WITH_TIMEOUT(!VraxCryptKeyResolver::instance().failed(), 20000);
            keyDuringTheRead = true;
        });
        const VraxCryptKeyResolver &resolver = VraxCryptKeyResolver::instance();

        QVERIFY(ranDuringTheRead);
        QVERIFY(keyDuringTheRead);
        QVERIFY2(!resolver.failed(), qPrintable(resolver.errorString()));
        QVERIFY(windows.calls.isEmpty());

        app->finishStartup();
        QCOMPARE(windows.calls, QStringList { QStringLiteral("showWindows") });
        QVERIFY(windows.keyFound);

        // After start-up a later start is answered at once.
        QLocalSocket third;
        third.connectToServer(app->instanceKey());
        QVERIFY(third.waitForConnected(5000));
        QTRY_COMPARE(windows.calls.size(), 2);
        app->setWindowManager(nullptr);
    }
};

VRAX_APPLICATION_TEST_MAIN(TestSecondStart)
#include "tst_secondstart.moc"
