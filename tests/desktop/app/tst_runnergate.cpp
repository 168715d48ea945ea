#include "desktop/api/SSOConnectionManager.h"
#include "desktop/api/SSOWebDialogHelper.h"
#include "desktop/api/WebPopupDialog.h"
#include "desktop/app/VraxDesktopRunner.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/windows/WindowManager.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/IdentityProvider.h"
#include "support/SimulatedServer.h"
#include "tests/desktop/storage/LocalDatabaseFixture.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QWebEnginePage>
#include <QtTest>

// The start-up under enforced single sign-on, against a real OpenID Connect provider: the local database stays
// closed, and no window opens, until the user has logged in through the status dialog and the provider's page.
class TestRunnerGate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void databaseOpensOnlyAfterTheLogin();

private:
    IdentityProvider m_provider;
    SimulatedServer m_server;
};

namespace {
const QString clientId = QStringLiteral("vrax-desktop-test");

// What the start-up had done at each point of the gate.
struct GateState
{
    int accounts = -1;
    int windows = -1;
};

// The single-sign-on status dialog the window manager shows while the gate is closed.
QQuickView *statusDialog()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *view = qobject_cast<QQuickView *>(window);
        if (view && view->source().toString().endsWith(QLatin1String("SSOStatusDialog.qml")))
            return view;
    }
    return nullptr;
}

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
    // A server that answers, so that the window behind the gate shows the server rather than its error page.
    QVERIFY(m_server.start());
    account.setServer(m_server.url());
    account.setUsername(m_server.user());
    account.setPasshash(m_server.passhash());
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
    bool statusShown = false;
    QUrl loginPage;
    bool active = false;
    bool windowOpened = false;
    // The identity provider's error, as the redirect brings it: the dialog shows it as text.
    const QString providerError = QStringLiteral("access_denied <img src=file:///etc/hostname> <b>R&D</b> says no");
    QString shownError;
    int shownFormat = -1;
    QString focusedOnOpening;
    QString toldWithButton;
    QTimer::singleShot(0, this, [&] {
        gated = currentState();
        SSOConnectionManager *sso = SSOConnectionManager::instance();
        enforced = sso->authorizationEnforced();
        // The user presses the status dialog's button; the provider's page opens in the client's web dialog, whose
        // browser follows the provider's redirects back to the client.
        QQuickView *status = statusDialog();
        statusShown = status && status->isVisible();
        if (statusShown) {
            // The window has no title: a screen reader hears the button it opens on, and with it why it is there.
            QQuickItem *button = status->rootObject()->findChild<QQuickItem *>(QStringLiteral("mainButton"));
            if (QTest::qWaitForWindowActive(status) && status->activeFocusItem())
                focusedOnOpening = status->activeFocusItem()->objectName();
            if (QAccessibleInterface *told = QAccessible::queryAccessibleInterface(button))
                toldWithButton = told->text(QAccessible::Description);
            sso->setError(providerError);
            if (auto *notice = status->rootObject()->findChild<QQuickItem *>(QStringLiteral("notification"))) {
                shownError = notice->property("text").toString();
                shownFormat = notice->property("textFormat").toInt();
            }
            sso->setError(QString());
            auto *helper = status->rootObject()->findChild<SSOWebDialogHelper *>(QStringLiteral("webDialog"));
            QMetaObject::invokeMethod(button, "clicked");
            if (helper && QTest::qWaitFor([helper] { return helper->dialog() != nullptr; }, TestWaits::bound))
                loginPage = helper->dialog()->page()->requestedUrl();
            active = QTest::qWaitFor([sso] { return sso->ssoActive(); }, TestWaits::bound);
        }
        // The dialog closes by itself once the login is there, and the start-up goes on.
        windowOpened = QTest::qWaitFor([] { return currentState().windows == 1; }, TestWaits::bound);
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
    QVERIFY(statusShown);
    QCOMPARE(focusedOnOpening, QStringLiteral("mainButton"));
    QCOMPARE(toldWithButton, QStringLiteral("Log in with SSO to use the application."));
    QCOMPARE(shownError, providerError);
    QCOMPARE(shownFormat, int(Qt::PlainText));
    QCOMPARE(loginPage.toString(QUrl::RemovePath | QUrl::RemoveQuery), m_provider.issuer());
    QVERIFY(active);
    QVERIFY(windowOpened);
    QCOMPARE(loggedIn.accounts, 1);
    QCOMPARE(loggedIn.windows, 1);
    // The login only unlocks the database: its key is still the one of the credential store.
    QCOMPARE(VraxCryptKeyResolver::instance().key(), QStringLiteral("local database test key"));
}

VRAX_APPLICATION_TEST_MAIN(TestRunnerGate)
#include "tst_runnergate.moc"
