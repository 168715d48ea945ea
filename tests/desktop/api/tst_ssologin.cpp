/*
 * Runs the manager against one provider that is started before the first test and stopped after
 * the last. configure() points the connection at it, the manager emits the address to open, and
 * logIn() walks that address until the last redirect reaches the manager's local port. The code
 * exchange and the refresh then go on in the event loop, so the tests poll for their results. Each
 * test begins without auth settings or a stored token and with a new manager.
 */
#include "desktop/api/SSOConnectionManager.h"
#include "shared/AppSettings.h"
#include "support/IdentityProvider.h"
#include "support/SecretStore.h"
#include "support/TestEnvironment.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

// The whole login against a real OpenID Connect provider on loopback: discovery, the authorise redirect, the code
// exchange with PKCE, ID tokens, refresh tokens and the credential store. The provider's pages are walked by curl,
// which follows the redirects with cookies as a browser would, down to the client's local redirect.
class TestSSOLogin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void discoveryFillsTheEndpoints();
    void testRunLogsInAndRefreshesWithoutEnabling();
    void loginEnablesAndKeepsTheRefreshTokenInTheStore();
    void wrongStateIsRefused();

private:
    void configure(SSOConnectionManager *manager);

    IdentityProvider m_provider;
    QString m_issuer;
    quint16 m_replyPort = 0;
};

namespace {
const QString clientId = QStringLiteral("vrax-desktop-test");
const QString service = QString::fromLatin1(SSOConnectionManager::keychainService);
const QString entry = QString::fromLatin1(SSOConnectionManager::refreshTokenKey);
} // namespace

void TestSSOLogin::initTestCase()
{
    // The provider has to be running before its port and issuer are read. If the start fails, Qt
    // Test runs none of the tests and prints the provider's own error.
    QVERIFY2(m_provider.start(clientId), qPrintable(m_provider.error()));
    m_replyPort = m_provider.replyPort();
    m_issuer = m_provider.issuer();
}

void TestSSOLogin::cleanupTestCase()
{
    m_provider.stop();
    SecretStore::clear(service, entry);
}

void TestSSOLogin::init()
{
    // An earlier login may have left a token and enabled settings, with which the next manager
    // would log in by itself at its start.
    SecretStore::clear(service, entry);
    AppSettings().remove(QStringLiteral("auth"));
}

void TestSSOLogin::cleanup()
{
    delete SSOConnectionManager::instance();
}

// Sets the endpoints by hand, so that the login tests do not depend on discovery. The client ID
// and the port are the ones agreed with the provider in initTestCase().
void TestSSOLogin::configure(SSOConnectionManager *manager)
{
    SSOConnection *connection = manager->selectedConnection();
    connection->setAuthorizationUrl(m_issuer + QStringLiteral("/auth"));
    connection->setTokenUrl(m_issuer + QStringLiteral("/token"));
    connection->setClientIdentifier(clientId);
    connection->setPort(m_replyPort);
    connection->setCallbackUrl(QStringLiteral("callback"));
}

void TestSSOLogin::discoveryFillsTheEndpoints()
{
    SSOConnectionManager *manager = SSOConnectionManager::instance();
    SSOConnection *connection = manager->selectedConnection();
    connection->setConfigUrl(m_issuer + QStringLiteral("/.well-known/openid-configuration"));
    manager->loadConfiguration();
    QTRY_COMPARE(connection->authorizationUrl(), m_issuer + QStringLiteral("/auth"));
    // Compared without waiting: both endpoints come from one document and have to be set in the
    // same handling of the reply.
    QCOMPARE(connection->accessTokenUrl(), m_issuer + QStringLiteral("/token"));
}

void TestSSOLogin::testRunLogsInAndRefreshesWithoutEnabling()
{
    SSOConnectionManager *manager = SSOConnectionManager::instance();
    configure(manager);
    QSignalSpy opened(manager, &SSOConnectionManager::openConnectionPage);
    QSignalSpy success(manager, &SSOConnectionManager::testSuccess);
    QSignalSpy status(manager, &SSOConnectionManager::updateAuthFlowStatus);
    QSignalSpy expiry(manager, &SSOConnectionManager::authTokenExpiryTimeChanged);
    QSignalSpy active(manager, &SSOConnectionManager::SSOActiveChanged);
    manager->testCompleteFlow();
    // The page is asked for within the call, so the address is there before any event loop runs.
    QCOMPARE(opened.size(), 1);
    // A test run does not count as the main login, even with its page open.
    QVERIFY(!manager->mainLoginFlowInProgress());
    QVERIFY(m_provider.logIn(opened.first().at(0).toUrl()));
    QTRY_COMPARE_WITH_TIMEOUT(success.size(), 1, TestWaits::bound);
    QCOMPARE(manager->sub(), QLatin1String(IdentityProvider::account));
    QVERIFY2(manager->error().isEmpty(), qPrintable(manager->error()));
    QStringList texts;
    for (const QList<QVariant> &arguments : status)
        texts.append(arguments.at(0).toString());
    // These texts show that the run does not stop at the first token but goes on to use the
    // refresh token at once.
    QVERIFY(texts.contains(QStringLiteral("Initial Access Token received.")));
    QVERIFY(texts.contains(QStringLiteral("Refreshing Access Token.")));
    QVERIFY(texts.contains(QStringLiteral("Access Token refreshed.")));
    // A test enables nothing: no active login, no stored settings, one expiry change from the closing cancel.
    QVERIFY(active.isEmpty());
    QVERIFY(!manager->ssoActive());
    QVERIFY(!manager->authorizationEnforced());
    QVERIFY(!AppSettings().contains(QStringLiteral("auth/clientID")));
    QCOMPARE(expiry.size(), 1);
}

void TestSSOLogin::loginEnablesAndKeepsTheRefreshTokenInTheStore()
{
    SSOConnectionManager *manager = SSOConnectionManager::instance();
    configure(manager);
    // Without this choice the token would not be kept, and the restart at the end could not log
    // in.
    manager->setSaveRefreshToken(true);
    QSignalSpy opened(manager, &SSOConnectionManager::openConnectionPage);
    QSignalSpy callback(manager, &SSOConnectionManager::callbackReceieved);
    manager->startLoginFlow();
    QVERIFY(manager->mainLoginFlowInProgress());
    QVERIFY(m_provider.logIn(opened.first().at(0).toUrl()));
    QTRY_VERIFY_WITH_TIMEOUT(manager->ssoActive(), TestWaits::bound);
    QCOMPARE(callback.size(), 1);
    QVERIFY(!manager->mainLoginFlowInProgress());
    QVERIFY(manager->authorizationEnforced());
    QCOMPARE(manager->sub(), QLatin1String(IdentityProvider::account));
    QVERIFY(manager->authTokenExpiry() > QDateTime::currentDateTime());
    // A lifetime of 3600 seconds gives 3601 * 660 = 2376660 ms. That is less than a day, so the
    // QTimer covers the wait in one stretch.
    QCOMPARE(manager->findChild<QTimer *>(QStringLiteral("refreshTimer"))->interval(), int(3601 * 0.66 * 1000));
    // The login may be active before the token has reached the store, so the entry is polled.
    QTRY_VERIFY(!SecretStore::lookup(service, entry).isEmpty());
    {
        AppSettings settings;
        settings.beginGroup(QStringLiteral("auth"));
        QCOMPARE(settings.value(QStringLiteral("tokenUrl")).toString(), m_issuer + QStringLiteral("/token"));
        QCOMPARE(settings.value(QStringLiteral("trust")).toBool(), true);
        QVERIFY(!settings.contains(QStringLiteral("refreshToken")));
        // The refresh token is nowhere in the settings.
        for (const QString &key : settings.allKeys())
            QVERIFY(settings.value(key).toString() != SecretStore::lookup(service, entry));
        settings.endGroup();
    }

    // A refresh on the timer keeps the login. The provider hands out a new refresh token with every refresh and
    // refuses the old one, so the refresh is over once the store holds the new token.
    const QString beforeRefresh = SecretStore::lookup(service, entry);
    // Called directly, since the timer would fire only after nearly 40 minutes.
    manager->checkOrRefreshSSOValidity();
    QTRY_VERIFY_WITH_TIMEOUT(SecretStore::lookup(service, entry) != beforeRefresh, TestWaits::bound);
    // An emptied entry would also differ from the old token, so it is ruled out here.
    QVERIFY(!SecretStore::lookup(service, entry).isEmpty());
    // The full wait is 3601000 ms, so the timer must have been started within the last 11 seconds.
    QVERIFY(manager->findChild<QTimer *>(QStringLiteral("expiryTimer"))->remainingTime() > 3590000);
    QVERIFY(manager->ssoActive());

    // An active login refuses a second one, unlike a login still on the provider's pages, which
    // can be started over.
    manager->startLoginFlow();
    QCOMPARE(manager->error(),
        QStringLiteral("SSO Authorization active or in progress. Please cancel your active authentication before "
                       "attempting a new one."));

    // The next start logs in with the stored refresh token alone.
    delete manager;
    // Only the settings and the store link this manager to the deleted one. The enforced flag is
    // there at once, while the login itself takes a round trip to the provider.
    SSOConnectionManager *restarted = SSOConnectionManager::instance();
    QVERIFY(restarted->authorizationEnforced());
    QTRY_VERIFY_WITH_TIMEOUT(restarted->ssoActive(), TestWaits::bound);
}

void TestSSOLogin::wrongStateIsRefused()
{
    SSOConnectionManager *manager = SSOConnectionManager::instance();
    configure(manager);
    QSignalSpy opened(manager, &SSOConnectionManager::openConnectionPage);
    QSignalSpy status(manager, &SSOConnectionManager::updateAuthFlowStatus);
    manager->startLoginFlow();
    QUrl forged(QStringLiteral("http://127.0.0.1:%1/callback").arg(m_replyPort));
    forged.setQuery(QStringLiteral("code=stolen-code&state=not-the-one-sent"));
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(forged));
    // A finished request does not tell whether the call-back was accepted; the status texts
    // checked below do.
    QTRY_VERIFY(reply->isFinished());
    // An absence cannot be polled for, so a token request gets half a second in which to begin.
    QTest::qWait(500);
    for (const QList<QVariant> &arguments : status)
        QVERIFY(arguments.at(0).toString() != QLatin1String("Requesting Access Token"));
    QVERIFY(!manager->ssoActive());
    reply->deleteLater();
    // Ends what is left of the login before cleanup() deletes the manager.
    manager->cancelCurrentAuth();
}

VRAX_TEST_MAIN(TestSSOLogin)
#include "tst_ssologin.moc"
