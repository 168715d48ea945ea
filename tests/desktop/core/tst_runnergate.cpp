#include "../storage/LocalDatabaseFixture.h"
#include "desktop/api/SSOConnectionManager.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/VraxDesktopRunner.h"
#include "desktop/storage/Account.h"
#include "desktop/windows/WindowManager.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/IdentityProvider.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// The start-up under enforced single sign-on, against a real OpenID Connect provider: the local database stays
// closed, and no window opens, until the login has succeeded.
class TestRunnerGate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void databaseOpensOnlyAfterTheLogin();

private:
    IdentityProvider m_provider;
};

namespace {
const QString clientId = QStringLiteral("vrax-desktop-test");

// What the start-up had done at each point of the gate.
struct GateState
{
    int accounts = -1;
    int windows = -1;
};

GateState currentState()
{
    auto *windowManager = VraxDesktopApplication::instance()->windowManager();
    return { CentralInformationManager::instance()->accountCount(),
        windowManager ? int(windowManager->serverWindows().size()) : -1 };
}
} // namespace

void TestRunnerGate::initTestCase()
{
    QVERIFY2(m_provider.start(clientId), qPrintable(m_provider.error()));
    LocalDatabaseFixture::useTestKey();
    if (!VraxDesktopDatabase().cipherDriverAvailable())
        QSKIP("the encrypting driver plug-in is not built");
    LocalDatabaseFixture::removeDatabaseFile();
    Account account;
    account.setName(QStringLiteral("Behind the gate"));
    account.setServer(QStringLiteral("http://127.0.0.1:1"));
    account.setUsername(QStringLiteral("ann"));
    VraxDesktopDatabase database;
    QVERIFY(database.open());
    QVERIFY(database.saveAccount(&account) > 0);

    AppSettings settings;
    // Nothing of the start-up may reach out to the network on its own.
    settings.setValue(QStringLiteral("enableAutoUpdate"), false);
    settings.beginGroup(QStringLiteral("auth"));
    settings.setValue(QStringLiteral("authorizationUrl"), QString(m_provider.issuer() + QStringLiteral("/auth")));
    settings.setValue(QStringLiteral("tokenUrl"), QString(m_provider.issuer() + QStringLiteral("/token")));
    settings.setValue(QStringLiteral("clientID"), clientId);
    settings.setValue(QStringLiteral("port"), m_provider.replyPort());
    settings.setValue(QStringLiteral("callbackPath"), QStringLiteral("callback"));
    settings.setValue(QStringLiteral("trust"), false);
    settings.endGroup();
}

void TestRunnerGate::cleanupTestCase()
{
    m_provider.stop();
}

void TestRunnerGate::databaseOpensOnlyAfterTheLogin()
{
    GateState gated;
    GateState loggedIn;
    bool enforced = false;
    bool active = false;
    QTimer::singleShot(0, this, [&] {
        gated = currentState();
        SSOConnectionManager *sso = SSOConnectionManager::instance();
        enforced = sso->authorizationEnforced();
        QSignalSpy opened(sso, &SSOConnectionManager::openConnectionPage);
        sso->startLoginFlow();
        if (!opened.isEmpty() && m_provider.logIn(opened.first().at(0).toUrl()))
            active = QTest::qWaitFor([sso] { return sso->ssoActive(); }, 20000);
        // What the status dialog does once the login is there.
        emit static_cast<WindowManager *>(VraxDesktopApplication::instance()->windowManager())->ssoDialogClosed();
        loggedIn = currentState();
        // exit, not quit: an open server window may veto a quit to stay in the tray.
        QCoreApplication::exit(0);
    });
    {
        VraxDesktopRunner runner(nullptr);
    }

    QVERIFY(enforced);
    QCOMPARE(gated.accounts, 0);
    QCOMPARE(gated.windows, 0);
    QVERIFY(active);
    QCOMPARE(loggedIn.accounts, 1);
    QCOMPARE(loggedIn.windows, 1);
    // The login only unlocks the database: its key is still the one of the credential store.
    QCOMPARE(VraxCryptKeyResolver::instance().key(), QStringLiteral("local database test key"));
}

VRAX_APPLICATION_TEST_MAIN(TestRunnerGate)
#include "tst_runnergate.moc"
