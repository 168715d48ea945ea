/*
 * Drives the login manager through its public calls and compares the error text, signals, timers,
 * settings and stored token it leaves behind. Each test begins with an empty credential entry, no
 * auth settings and a reserved port; configured() then fills in the connection and startLogin()
 * returns the address the manager wants opened. Where a provider has to answer, the test emits a
 * reply on the manager's reply handler, requests the local call-back address or sets up the
 * simulated server. The manager is a singleton: deleting it imitates a restart, and cleanup() does
 * so to keep state from carrying over.
 */
#include "desktop/api/SSOConnectionManager.h"
#include "shared/AppSettings.h"
#include "shared/LongTimer.h"
#include "support/ReservedPort.h"
#include "support/SecretStore.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QAbstractOAuthReplyHandler>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QUrlQuery>
#include <QtTest>
#include <limits>
#include <memory>

using VraxSim::Fault;

namespace {
// The same service and key that the manager stores under, so the tests look up and clear the very
// entry it writes.
const QString service = QString::fromLatin1(SSOConnectionManager::keychainService);
const QString entry = QString::fromLatin1(SSOConnectionManager::refreshTokenKey);

// Builds a token of three dot-separated parts. The first and last are fixed, so the payload alone
// decides which subject parseJWTForSub() can find.
QString jwt(const QByteArray &payload)
{
    const auto encode = [](const QByteArray &part) {
        return QString::fromLatin1(part.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return encode("{\"alg\":\"none\"}") + QLatin1Char('.') + encode(payload) + QStringLiteral(".sig");
}
} // namespace

// The manager's settings, checks, tokens and timers; the provider side is answered by hand or by the simulated
// server. Runs against a real Secret Service.
class TestSSOConnectionManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void validation_data();
    void validation();
    void successfulValidationKeepsAnOlderError();
    void subjectOfIdToken_data();
    void subjectOfIdToken();
    void forceFlagsExcludeEachOther();
    void legacyRefreshToken_data();
    void legacyRefreshToken();
    void savedTokenLogsInAtStart();
    void authoriseRequestItems_data();
    void authoriseRequestItems();
    void stateIsNewForEveryLogin();
    void timersFollowTheTokenLifetime_data();
    void timersFollowTheTokenLifetime();
    void incompleteTokenRepliesSetNoTimers();
    void providerErrorEndsTheLogin();
    void portInUseIsReportedAtOnce();
    void noCallbackEndsTheLogin();
    void refreshAfterCancelHasNoToken();
    void discoveryDocument_data();
    void discoveryDocument();

private:
    SSOConnectionManager *configured(const QString &callbackPath = QStringLiteral("/callback"));
    QUrl startLogin(SSOConnectionManager *manager);
    QAbstractOAuthReplyHandler *replyHandler(SSOConnectionManager *manager) const;

    // The call-back port of the test's logins, kept from other programs until the manager listens on it.
    std::unique_ptr<ReservedPort> m_reserved;
    // Set from the new reservation in init(); configured() hands it to the manager, and the tests
    // build call-back addresses from it.
    quint16 m_port = 0;
};

void TestSSOConnectionManager::init()
{
    // A manager picks up settings and a stored token when it starts, so both are emptied before a
    // test first calls instance().
    SecretStore::clear(service, entry);
    AppSettings().remove(QStringLiteral("auth"));
    m_reserved = std::make_unique<ReservedPort>();
    m_port = m_reserved->port();
    // If this fails, Qt Test skips the test function, so no login is tried with port 0.
    QVERIFY(m_port != 0);
}

void TestSSOConnectionManager::cleanup()
{
    // instance() creates a manager if the test left none, so there is an object to delete, and the
    // next call starts afresh. The manager goes before the entry is cleared, so that it is no
    // longer there to save a token afterwards.
    delete SSOConnectionManager::instance();
    SecretStore::clear(service, entry);
}

// Fills in all that validateSettings() asks for, without saving it to the settings. Host names
// ending in .example are reserved and have no server, so a test that needs a token reply has to
// supply it through replyHandler().
SSOConnectionManager *TestSSOConnectionManager::configured(const QString &callbackPath)
{
    SSOConnectionManager *manager = SSOConnectionManager::instance();
    SSOConnection *connection = manager->selectedConnection();
    connection->setAuthorizationUrl(QStringLiteral("https://idp.example/authorize"));
    connection->setTokenUrl(QStringLiteral("https://idp.example/token"));
    connection->setClientIdentifier(QStringLiteral("desktop-client"));
    connection->setPort(m_port);
    connection->setCallbackUrl(callbackPath);
    return manager;
}

// Starts the main login and returns the address for the browser, or an empty QUrl if no page was
// asked for. Nothing is waited for: the signal has to come before startLoginFlow() returns, so the
// spy is attached first.
QUrl TestSSOConnectionManager::startLogin(SSOConnectionManager *manager)
{
    QSignalSpy opened(manager, &SSOConnectionManager::openConnectionPage);
    manager->startLoginFlow();
    return opened.isEmpty() ? QUrl() : opened.first().at(0).toUrl();
}

// Finds the handler by type among the manager's children; the result is null if there is none.
// Callers start a login first and ask again for each reply instead of keeping the pointer, since a
// new login sets the flow up anew.
QAbstractOAuthReplyHandler *TestSSOConnectionManager::replyHandler(SSOConnectionManager *manager) const
{
    return manager->findChild<QAbstractOAuthReplyHandler *>();
}

// Each row is a full set of settings with the message it must produce, where an empty message
// means that the settings are valid.
void TestSSOConnectionManager::validation_data()
{
    QTest::addColumn<QString>("authorization");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("client");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("callback");
    QTest::addColumn<QString>("message");
    const QString https = QStringLiteral("https://idp.example/a");
    const QString reserved = QStringLiteral(
        "Ports smaller than 1024 are usually reserved for system function. Please use a higher port than 1023.");
    // 1024 is the lowest port accepted; the row for 1023 marks the other side of the limit.
    QTest::newRow("complete") << https << https << "c" << 1024 << "cb"
                              << "";
    QTest::newRow("no authorization") << "" << https << "c" << 1024 << "cb"
                                      << "Missing authorization URL.";
    // The bracket of the IPv6 address is not closed, so QUrl cannot parse it.
    QTest::newRow("invalid authorization") << "http://[::1" << https << "c" << 1024 << "cb"
                                           << "Invalid authorization URL.";
    // The word has no https scheme either, yet the empty token URL is what gets reported.
    QTest::newRow("bare word passes the URL check") << "word"
                                                    << ""
                                                    << "c" << 1024 << "cb"
                                                    << "Missing access token URL.";
    QTest::newRow("invalid token") << https << "https://a b:x"
                                   << "c" << 1024 << "cb"
                                   << "Invalid access token URL.";
    QTest::newRow("plain http provider") << "http://idp.example/a" << https << "c" << 1024 << "cb"
                                         << "The authorization URL must use https.";
    QTest::newRow("plain http token") << https << "http://idp.example/t"
                                      << "c" << 1024 << "cb"
                                      << "The access token URL must use https.";
    // Plain http is accepted on loopback, by address as well as by the name localhost, so a
    // provider on the same machine needs no certificate.
    QTest::newRow("loopback provider") << "http://127.0.0.1:8080/a"
                                       << "http://localhost:8080/t"
                                       << "c" << 1024 << "cb"
                                       << "";
    QTest::newRow("no client") << https << https << "" << 1024 << "cb"
                               << "Missing client identifier string.";
    // 0 counts as not set and has its own message although it is also below 1024, so it has to be
    // told apart before the limit is applied.
    QTest::newRow("port 0") << https << https << "c" << 0 << "cb"
                            << "Missing port.";
    QTest::newRow("port 1023") << https << https << "c" << 1023 << "cb" << reserved;
    QTest::newRow("negative port") << https << https << "c" << -8080 << "cb" << reserved;
    QTest::newRow("no callback") << https << https << "c" << 65000 << ""
                                 << "Missing callback URL.";
}

void TestSSOConnectionManager::validation()
{
    QFETCH(QString, authorization);
    QFETCH(QString, token);
    QFETCH(QString, client);
    QFETCH(int, port);
    QFETCH(QString, callback);
    QFETCH(QString, message);
    SSOConnectionManager *manager = SSOConnectionManager::instance();
    SSOConnection *connection = manager->selectedConnection();
    connection->setAuthorizationUrl(authorization);
    connection->setTokenUrl(token);
    connection->setClientIdentifier(client);
    connection->setPort(port);
    connection->setCallbackUrl(callback);
    // A successful validation leaves an older error in place, so the text is cleared first;
    // otherwise a valid row could compare against a leftover.
    manager->setError(QString());
    QCOMPARE(manager->validateSettings(), message.isEmpty());
    QCOMPARE(manager->error(), message);
}

// A true result says nothing about error(): code that shows the error after a good validation has
// to clear it beforehand.
void TestSSOConnectionManager::successfulValidationKeepsAnOlderError()
{
    SSOConnectionManager *manager = configured();
    manager->setError(QStringLiteral("older"));
    QVERIFY(manager->validateSettings());
    QCOMPARE(manager->error(), QStringLiteral("older"));
}

void TestSSOConnectionManager::subjectOfIdToken_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("sub");
    QTest::newRow("plain") << jwt(R"({"sub":"user-1"})") << "user-1";
    // "?>?" and "~~~" give "-" and "_" in base64url.
    QTest::newRow("url alphabet") << jwt(R"({"sub":"?>?~~~"})") << "?>?~~~";
    // Padding is tolerated: the 11 bytes of this payload encode to 16 characters, the last of them
    // "=", which jwt() would have dropped.
    QTest::newRow("padded payload") << (QStringLiteral("h.")
        + QString::fromLatin1(QByteArray(R"({"sub":"p"})").toBase64(QByteArray::Base64UrlEncoding))
        + QStringLiteral(".s")) << "p";
    // From here on no subject can be read, because of the number of parts, the payload or the type
    // of sub, and the result is an empty text.
    QTest::newRow("two parts") << "a.b"
                               << "";
    QTest::newRow("four parts") << "a.b.c.d"
                                << "";
    QTest::newRow("payload not json") << "a.bm90IGpzb24.c"
                                      << "";
    QTest::newRow("sub not a text") << jwt(R"({"sub":5})") << "";
}

void TestSSOConnectionManager::subjectOfIdToken()
{
    QFETCH(QString, token);
    QFETCH(QString, sub);
    QCOMPARE(SSOConnectionManager::parseJWTForSub(token), sub);
}

void TestSSOConnectionManager::forceFlagsExcludeEachOther()
{
    SSOConnectionManager *manager = SSOConnectionManager::instance();
    QSignalSpy consent(manager, &SSOConnectionManager::forceConsentChanged);
    QSignalSpy login(manager, &SSOConnectionManager::forceLoginChanged);
    // Turning on one flag turns off the other and announces both changes. Login goes on and off
    // again, which makes two signals, while consent goes on once.
    manager->setForceLogin(true);
    manager->setForceConsent(true);
    QVERIFY(manager->forceConsent());
    QVERIFY(!manager->forceLogin());
    QCOMPARE(consent.size(), 1);
    QCOMPARE(login.size(), 2);
    // Setting the value it already has emits nothing, so the count stays at 1.
    manager->setForceConsent(true);
    QCOMPARE(consent.size(), 1);
}

void TestSSOConnectionManager::legacyRefreshToken_data()
{
    QTest::addColumn<bool>("trust");
    QTest::newRow("trusted device") << true;
    QTest::newRow("untrusted device") << false;
}

// Imitates settings that still hold the refresh token themselves. At its start the manager has to
// move the token to the credential store on a trusted device or drop it on an untrusted one, and
// remove the settings key in both cases.
void TestSSOConnectionManager::legacyRefreshToken()
{
    QFETCH(bool, trust);
    delete SSOConnectionManager::instance();
    const QString token = QStringLiteral("legacy-refresh-token");
    // The function serves as its own inverse: applied to the plain token it gives the stored form,
    // and applied again it gives the token back. If both forms were equal, the test would pass
    // without any decoding.
    QVERIFY(SSOConnectionManager::decodeLegacyRefreshToken(token) != token);
    {
        AppSettings settings;
        settings.beginGroup(QStringLiteral("auth"));
        settings.setValue(QStringLiteral("refreshToken"), SSOConnectionManager::decodeLegacyRefreshToken(token));
        settings.setValue(QStringLiteral("trust"), trust);
        settings.endGroup();
    }
    // Created only now because the manager takes over the old settings at its start; trust becomes
    // its saveRefreshToken().
    SSOConnectionManager *manager = SSOConnectionManager::instance();
    QCOMPARE(manager->saveRefreshToken(), trust);
    QVERIFY(!AppSettings().contains(QStringLiteral("auth/refreshToken")));
    if (trust)
        QTRY_COMPARE(SecretStore::lookup(service, entry), token);
    else {
        // An absence cannot be polled for, since it holds from the beginning; the wait gives an
        // unwanted write time to show up.
        QTest::qWait(300);
        QVERIFY(SecretStore::lookup(service, entry).isNull());
    }
}

// Plays two starts of the program on the same settings: the first manager saves and is deleted,
// and the second has to pick up the connection and the token by itself.
void TestSSOConnectionManager::savedTokenLogsInAtStart()
{
    SSOConnectionManager *manager = configured();
    manager->setSaveRefreshToken(true);
    // Saved without a token: the store holds an empty text.
    manager->saveSettingsAndEnable();
    QVERIFY(manager->authorizationEnforced());
    QTRY_COMPARE(SecretStore::lookup(service, entry), QString(""));
    {
        AppSettings settings;
        QCOMPARE(settings.value(QStringLiteral("auth/clientID")).toString(), QStringLiteral("desktop-client"));
        QCOMPARE(settings.value(QStringLiteral("auth/port")).toInt(), int(m_port));
        // The key trust holds the choice made with setSaveRefreshToken().
        QCOMPARE(settings.value(QStringLiteral("auth/trust")).toBool(), true);
        QVERIFY(!settings.contains(QStringLiteral("auth/refreshToken")));
    }
    delete manager;

    // The next start finds the (empty) token and tries it: the refresh ends at once for want of a token.
    QTest::ignoreMessage(QtDebugMsg, "Refresh Token found, attempting to auto-login.");
    // The message is announced before this call because the manager may log it right at its start.
    // Qt Test also fails the test if the message never appears, so the attempt itself is checked
    // too.
    SSOConnectionManager *restarted = SSOConnectionManager::instance();
    QVERIFY(restarted->authorizationEnforced());
    QCOMPARE(restarted->selectedConnection()->callbackUrl(), QStringLiteral("/callback"));
    QTRY_COMPARE(restarted->error(),
        QStringLiteral("Error: No refresh token available. If your authorization tokens validity has run out, please "
                       "log in again."));
    QVERIFY(!restarted->mainLoginFlowInProgress());
    QVERIFY(!restarted->ssoActive());
}

void TestSSOConnectionManager::authoriseRequestItems_data()
{
    QTest::addColumn<QString>("path");
    // 0 sets neither flag, 1 forces consent and 2 forces login.
    QTest::addColumn<int>("force");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("no prompt") << "/callback" << 0 << "";
    // Without the slash the path must still give the same redirect address as "/callback".
    QTest::newRow("consent, path without slash") << "callback" << 1 << "consent";
    QTest::newRow("login") << "/callback" << 2 << "login";
}

void TestSSOConnectionManager::authoriseRequestItems()
{
    QFETCH(QString, path);
    QFETCH(int, force);
    QFETCH(QString, prompt);
    SSOConnectionManager *manager = configured(path);
    manager->setForceConsent(force == 1);
    manager->setForceLogin(force == 2);
    QSignalSpy started(manager, &SSOConnectionManager::authFlowStarted);
    const QUrl url = startLogin(manager);
    QCOMPARE(started.size(), 1);
    QVERIFY(manager->mainLoginFlowInProgress());
    QCOMPARE(url.adjusted(QUrl::RemoveQuery), QUrl(QStringLiteral("https://idp.example/authorize")));
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("client_id")), QStringLiteral("desktop-client"));
    QCOMPARE(query.queryItemValue(QStringLiteral("response_type")), QStringLiteral("code"));
    // FullyDecoded turns escapes such as %3A and %2F back, so that the values compare as plain
    // text.
    QCOMPARE(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded),
        QStringLiteral("http://127.0.0.1:%1/callback").arg(m_port));
    QCOMPARE(query.queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded),
        QStringLiteral("openid profile offline_access"));
    QCOMPARE(query.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    const QString challenge = query.queryItemValue(QStringLiteral("code_challenge"));
    // S256 sends the SHA-256 hash of the verifier: 32 bytes make 44 base64 characters, the last of
    // them padding, so 43 remain without it.
    QCOMPARE(challenge.size(), 43);
    QVERIFY(!challenge.contains(QLatin1Char('=')) && !challenge.contains(QLatin1Char('+'))
        && !challenge.contains(QLatin1Char('/')));
    // queryItemValue() gives an empty text for a missing item and for an empty one, so the absence
    // is checked by itself.
    QCOMPARE(query.hasQueryItem(QStringLiteral("prompt")), !prompt.isEmpty());
    QCOMPARE(query.queryItemValue(QStringLiteral("prompt")), prompt);
    manager->cancelCurrentAuth();
    QVERIFY(!manager->mainLoginFlowInProgress());
}

void TestSSOConnectionManager::stateIsNewForEveryLogin()
{
    SSOConnectionManager *manager = configured();
    const QString first = QUrlQuery(startLogin(manager)).queryItemValue(QStringLiteral("state"));
    // Still on the provider's pages: a new login sets the flow up anew.
    const QString second = QUrlQuery(startLogin(manager)).queryItemValue(QStringLiteral("state"));
    // Both lengths matter: a login that opened no page would leave an empty state, and that would
    // differ from the other one as well.
    QVERIFY(first.size() >= 16);
    QVERIFY(second.size() >= 16);
    QVERIFY(first != second);
}

// The lifetime gets one second added and is turned into milliseconds, and the refresh is due at 66
// percent of that: 3600 gives 3601 * 1000 = 3601000 and 3601 * 660 = 2376660. Results are held
// between 0 and half the range of qint64.
void TestSSOConnectionManager::timersFollowTheTokenLifetime_data()
{
    QTest::addColumn<double>("expiresIn");
    QTest::addColumn<qint64>("expiry");
    QTest::addColumn<qint64>("refresh");
    QTest::newRow("an hour") << 3600.0 << qint64(3601000) << qint64(2376660);
    QTest::newRow("zero") << 0.0 << qint64(1000) << qint64(660);
    // Beyond the about 24.8 days that a QTimer counts in int milliseconds.
    QTest::newRow("24.9 days") << 2147483.0 << qint64(2147484000) << qint64(1417339440);
    QTest::newRow("30 days") << 2592000.0 << qint64(2592001000) << qint64(1710720660);
    // The first row in which the refresh time, too, is beyond the int maximum of 2147483647.
    QTest::newRow("a year") << 31536000.0 << qint64(31536001000) << qint64(20813760660);
    const qint64 longest = std::numeric_limits<qint64>::max() / 2;
    // 1e300 does not fit into a qint64, and converting it would be undefined, so the limit has to
    // be applied while the value is still a double.
    QTest::newRow("beyond any count") << 1e300 << longest << longest;
    QTest::newRow("below zero") << -5000.0 << qint64(0) << qint64(0);
}

void TestSSOConnectionManager::timersFollowTheTokenLifetime()
{
    QFETCH(double, expiresIn);
    QFETCH(qint64, expiry);
    QFETCH(qint64, refresh);
    SSOConnectionManager *manager = configured();
    startLogin(manager);
    QSignalSpy subChanged(manager, &SSOConnectionManager::subChanged);
    const QJsonObject reply { { QStringLiteral("id_token"), jwt(R"({"sub":"subject-7"})") },
        { QStringLiteral("expires_in"), expiresIn } };
    // Stands in for the provider's HTTP reply. The manager has to handle it before the emit
    // returns, as the checks below do not wait.
    emit replyHandler(manager)->replyDataReceived(QJsonDocument(reply).toJson());
    QCOMPARE(subChanged.size(), 1);
    QCOMPARE(manager->sub(), QStringLiteral("subject-7"));
    // The timers run a first stretch of at most a day, and the whole lifetime in all.
    const qint64 longestStretch = LongTimer::dayMs;
    auto *expiryTimer = manager->findChild<QTimer *>(QStringLiteral("expiryTimer"));
    auto *refreshTimer = manager->findChild<QTimer *>(QStringLiteral("refreshTimer"));
    // No event loop has run since the reply, so even timers with an interval of 0 have not fired
    // and still count as active.
    QVERIFY(expiryTimer->isActive() && refreshTimer->isActive());
    QCOMPARE(qint64(expiryTimer->interval()), qMin(expiry, longestStretch));
    QCOMPARE(qint64(refreshTimer->interval()), qMin(refresh, longestStretch));
    // Looked up as LongTimer, the same names give the whole wait instead of the current stretch:
    // in the row of a year 31536001000 against LongTimer::dayMs.
    auto *expiryWait = manager->findChild<LongTimer *>(QStringLiteral("expiryTimer"));
    auto *refreshWait = manager->findChild<LongTimer *>(QStringLiteral("refreshTimer"));
    QVERIFY(expiryWait && refreshWait);
    QCOMPARE(expiryWait->interval(), expiry);
    QCOMPARE(refreshWait->interval(), refresh);
    // Leaves a minute for the time passed since the reply. In the rows of a second or less this
    // bound is below zero.
    QVERIFY(expiryWait->remainingTime() >= expiry - 60000);
    expiryTimer->stop();
    refreshTimer->stop();
}

void TestSSOConnectionManager::incompleteTokenRepliesSetNoTimers()
{
    SSOConnectionManager *manager = configured();
    startLogin(manager);
    QSignalSpy subChanged(manager, &SSOConnectionManager::subChanged);
    // Two parts instead of three make no readable token, and without expires_in there is no
    // lifetime to count either.
    emit replyHandler(manager)->replyDataReceived(R"({"id_token":"only.two"})");
    // An unreadable ID token still announces the (empty) subject.
    QCOMPARE(subChanged.size(), 1);
    QVERIFY(manager->sub().isEmpty());
    emit replyHandler(manager)->replyDataReceived("[]");
    // A lifetime without an ID token starts no timer, and neither this reply nor the array before
    // it announces a subject.
    emit replyHandler(manager)->replyDataReceived(R"({"expires_in":60})");
    QCOMPARE(subChanged.size(), 1);
    QVERIFY(!manager->findChild<QTimer *>(QStringLiteral("expiryTimer"))->isActive());
}

void TestSSOConnectionManager::providerErrorEndsTheLogin()
{
    SSOConnectionManager *manager = configured();
    const QUrl authorise = startLogin(manager);
    QSignalSpy failed(manager, &SSOConnectionManager::testFailure);
    QSignalSpy callback(manager, &SSOConnectionManager::callbackReceieved);
    QNetworkAccessManager network;
    // The call-back has to carry the state of the login under way, as a real provider's answer
    // would.
    const QString state = QUrlQuery(authorise).queryItemValue(QStringLiteral("state"));
    QNetworkReply *reply = network.get(QNetworkRequest(
        QUrl(QStringLiteral("http://127.0.0.1:%1/callback?error=access_denied&state=%2").arg(m_port).arg(state))));
    QTRY_COMPARE(callback.size(), 1);
    // The comparison is exact, trailing space included. The error may be set after the call-back
    // signal, so it is awaited by itself.
    QTRY_COMPARE(manager->error(), QStringLiteral("access_denied "));
    QVERIFY(!manager->mainLoginFlowInProgress());
    // A failure of the main login does not emit testFailure.
    QVERIFY(failed.isEmpty());
    reply->deleteLater();
}

void TestSSOConnectionManager::portInUseIsReportedAtOnce()
{
    QTcpServer occupant;
    // The occupant must get the port although init() still holds the reservation, and must have it
    // before the login tries to listen there.
    QVERIFY(occupant.listen(QHostAddress::LocalHost, m_port));
    SSOConnectionManager *manager = configured();
    // An empty address means that no page was opened: the manager has to notice that it cannot
    // listen before it sends the user to the provider.
    QVERIFY(startLogin(manager).isEmpty());
    QVERIFY(manager->error().contains(QString::number(m_port)));
    QVERIFY(!manager->mainLoginFlowInProgress());
}

void TestSSOConnectionManager::noCallbackEndsTheLogin()
{
    SSOConnectionManager *manager = configured();
    // Shortened before the login starts the timer. The start must not put a longer interval back,
    // because the polling below gives up after five seconds by default.
    manager->findChild<QTimer *>(QStringLiteral("callbackTimer"))->setInterval(100);
    startLogin(manager);
    QVERIFY(manager->mainLoginFlowInProgress());
    QTRY_COMPARE(manager->error(), QStringLiteral("Timed out waiting for callback"));
    QVERIFY(!manager->mainLoginFlowInProgress());
    QVERIFY(!manager->ssoActive());
}

void TestSSOConnectionManager::refreshAfterCancelHasNoToken()
{
    SSOConnectionManager *manager = configured();
    startLogin(manager);
    QSignalSpy expiry(manager, &SSOConnectionManager::authTokenExpiryTimeChanged);
    // Cancelling announces the expiry once even though no token had arrived, and the expiry stays
    // invalid.
    manager->cancelCurrentAuth();
    QCOMPARE(expiry.size(), 1);
    // With no token at hand the refresh ends within the call, so its error can be compared without
    // waiting.
    manager->startRefreshFlow();
    QCOMPARE(manager->error(),
        QStringLiteral("Error: No refresh token available. If your authorization tokens validity has run out, please "
                       "log in again."));
    QVERIFY(!manager->authTokenExpiry().isValid());
}

// A JSON object replaces both endpoints, with an empty text for one that it lacks. A body that is
// not JSON leaves both as they were, while an HTTP error empties both.
void TestSSOConnectionManager::discoveryDocument_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("authorization");
    QTest::addColumn<QString>("token");
    QTest::newRow("both endpoints") << Fault::replacedBody(
        R"({"authorization_endpoint":"https://idp.example/auth","token_endpoint":"https://idp.example/token"})")
                                    << "https://idp.example/auth"
                                    << "https://idp.example/token";
    QTest::newRow("no token endpoint") << Fault::replacedBody(
        R"({"authorization_endpoint":"https://idp.example/auth"})")
                                       << "https://idp.example/auth"
                                       << "";
    QTest::newRow("not json") << Fault::of(Fault::MalformedJson) << "keep-a"
                              << "keep-t";
    QTest::newRow("server error") << Fault::httpStatus(500) << ""
                                  << "";
}

void TestSSOConnectionManager::discoveryDocument()
{
    QFETCH(Fault, fault);
    QFETCH(QString, authorization);
    QFETCH(QString, token);
    SimulatedServer server;
    QVERIFY(server.start());
    const QString path = QStringLiteral("/.well-known/openid-configuration");
    server.setFault(path, fault);
    SSOConnectionManager *manager = SSOConnectionManager::instance();
    SSOConnection *connection = manager->selectedConnection();
    // Neither empty nor a real endpoint, so a value that was kept can be told from one that was
    // replaced or emptied.
    connection->setAuthorizationUrl(QStringLiteral("keep-a"));
    connection->setTokenUrl(QStringLiteral("keep-t"));
    connection->setConfigUrl(server.url() + path);
    manager->loadConfiguration();
    QTRY_COMPARE(server.requests(path).size(), 1);
    // The server has seen the request, but the manager may not have handled the answer yet. Where
    // the endpoints keep their values there is no change to poll for, hence a fixed wait.
    QTest::qWait(300);
    QCOMPARE(connection->authorizationUrl(), authorization);
    QCOMPARE(connection->accessTokenUrl(), token);
}

VRAX_TEST_MAIN(TestSSOConnectionManager)
#include "tst_ssoconnectionmanager.moc"
