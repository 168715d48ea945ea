/*
 * Runs an OAuth 2.0 authorisation code login with PKCE against one identity provider and keeps the
 * session alive. startLoginFlow() validates the settings, configures the flow and starts the
 * grant; the redirect comes back to a local HTTP listener, replyDataReceived() sets the timers
 * from the token reply, and granted() saves and activates the session. The refresh timer then
 * renews the tokens, while a network error, a timeout or the expiry leads to cancelCurrentAuth(),
 * which swaps in a blank flow. A test run takes the same path but saves nothing.
 */
#include "SSOConnectionManager.h"

#include "desktop/api/BaseRequest.h"
#include "desktop/api/SplunkAnalyticsTrackingData.h"
#include "desktop/api/VraxClient.h"
#include "shared/AppSettings.h"
#include "shared/CredentialMask.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QRandomGenerator>
#include <limits>
#include <qt6keychain/keychain.h>

namespace SSOConnectionManagerInternal {
// Set by instance() and cleared by the destructor, so a later instance() call builds a new manager
// instead of returning a dangling pointer.
SSOConnectionManager *s_instance = nullptr;

// "openid" makes the provider add the id_token that replyDataReceived() needs, and
// "offline_access" asks for the refresh token that startRefreshFlow() needs.
const char *const scope = "openid profile offline_access";
// The one-byte masks of the legacy scrambling: one for every third position, one for the others.
constexpr ushort legacyMaskThird = 0x5A;
constexpr ushort legacyMaskOther = 0x3C;

// PKCE allows no "=" padding in the challenge: the 32 bytes of a SHA-256 hash become 43 characters
// here, not 44.
QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Unguessable text from the system's random source, in base64url: the PKCE verifier and the OAuth state.
QString randomText(int bytes)
{
    QByteArray buffer(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(buffer.begin(), buffer.end());
    return QString::fromLatin1(base64Url(buffer));
}

// Undoes one level of percent encoding: "4%2Fabc" becomes "4/abc". A "+" stays a plus sign.
QString percentDecoded(const QVariant &value)
{
    return QUrl::fromPercentEncoding(value.toString().toUtf8());
}

// A multi map keeps several values per key, so insert() alone would send the parameter twice; the
// old value has to go first.
void setParameter(QMultiMap<QString, QVariant> *parameters, const QString &key, const QVariant &value)
{
    parameters->remove(key);
    parameters->insert(key, value);
}

// Identity-provider endpoints carry codes and tokens: only TLS, or the loopback interface, may carry them.
bool isSafeEndpoint(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        return true;
    const QString host = url.host();
    return url.scheme() == QLatin1String("http")
        && (host == QLatin1String("localhost") || QHostAddress(host).isLoopback());
}

// Truncated to whole milliseconds, within what a timer counts: a lifetime too large for that (or below zero) must
// not wrap around into a wait that ends at once or never.
qint64 wholeMilliseconds(double milliseconds)
{
    constexpr qint64 longest = std::numeric_limits<qint64>::max() / 2;
    // Written as a negation so that NaN, for which every comparison is false, also ends up as 0.
    if (!(milliseconds > 0))
        return 0;
    return milliseconds >= double(longest) ? longest : qint64(milliseconds);
}

} // namespace SSOConnectionManagerInternal

SSOConnectionManager *SSOConnectionManager::instance()
{
    if (!SSOConnectionManagerInternal::s_instance)
        SSOConnectionManagerInternal::s_instance = new SSOConnectionManager;
    return SSOConnectionManagerInternal::s_instance;
}

SSOConnectionManager::SSOConnectionManager()
{
    m_refreshTimer.setObjectName(QStringLiteral("refreshTimer"));
    m_expiryTimer.setObjectName(QStringLiteral("expiryTimer"));
    m_callbackTimer.setObjectName(QStringLiteral("callbackTimer"));
    // Children by parent link too, so that QML never takes the connection over and tests can find the timers.
    m_selectedConnection.setParent(this);
    // Members with a parent are not deleted twice: they are destroyed before QObject's destructor
    // goes through the children, and each leaves the child list as it goes.
    m_refreshTimer.setParent(this);
    m_expiryTimer.setParent(this);
    m_callbackTimer.setParent(this);
    m_callbackTimer.setSingleShot(true);
    m_callbackTimer.setInterval(callbackTimeoutMs);
    // The flow has to exist before the settings are loaded: setupAuthFlowData() and the keychain
    // callback use m_flow without checking it.
    createFlow();

    // Every usable token reply restarts both timers, and the refresh one is set to fire first. The
    // expiry timer therefore ends the session only if no renewal has come through by then.
    connect(&m_refreshTimer, &LongTimer::timeout, this, &SSOConnectionManager::checkOrRefreshSSOValidity);
    connect(&m_expiryTimer, &LongTimer::timeout, this, &SSOConnectionManager::cancelCurrentAuth);
    connect(&m_callbackTimer, &QTimer::timeout, this, [this] {
        cancelCurrentAuth();
        setError(tr("Timed out waiting for callback"));
    });
    // The timeout follows the flag alone: whoever clears it, on success, error or cancel, also
    // stops the timer. Connected before the stored token is read below, as that automatic login
    // sets the flag too.
    connect(this, &SSOConnectionManager::mainLoginFlowInProgressChanged, this, [this] {
        if (m_mainLoginFlowInProgress)
            m_callbackTimer.start();
        else
            m_callbackTimer.stop();
    });

    qDebug() << "Starting SSO Manager";
    loadSettings();
    // The flow is configured already at start, not just at login, because refreshing with a stored
    // token needs the token URL and the client identifier.
    if (validateSettings()) {
        m_authorizationEnforced = true;
        setupAuthFlowData();
        if (m_saveRefreshToken)
            readRefreshToken();
    } else {
        qDebug() << "No SSO configured.";
        m_authorizationEnforced = false;
    }
    SplunkAnalyticsTrackingData::setValue(SplunkAnalyticsTrackingData::ApplicationSsoInUse,
        m_authorizationEnforced ? QStringLiteral("1") : QStringLiteral("0"));
}

SSOConnectionManager::~SSOConnectionManager()
{
    // Releases the local port while the members still exist. The flow is a child and follows in
    // QObject's destructor.
    delete m_replyHandler;
    if (SSOConnectionManagerInternal::s_instance == this)
        SSOConnectionManagerInternal::s_instance = nullptr;
}

void SSOConnectionManager::setError(const QString &error)
{
    // Shown in the settings page and the status dialog: a failed token call's text may repeat its address.
    const QString shown = maskCredentials(error);
    // Compared in masked form, the form that is stored, so that repeating the same error emits
    // nothing.
    if (m_error == shown)
        return;
    m_error = shown;
    emit errorChanged();
}

void SSOConnectionManager::setMainLoginFlowInProgress(bool inProgress)
{
    if (m_mainLoginFlowInProgress == inProgress)
        return;
    m_mainLoginFlowInProgress = inProgress;
    emit mainLoginFlowInProgressChanged();
}

// An invalid date stands for "no token", which is also the state right after cancelCurrentAuth().
QDateTime SSOConnectionManager::authTokenExpiry() const
{
    if (!m_flow || m_flow->status() == QAbstractOAuth::Status::NotAuthenticated)
        return {};
    return m_flow->expirationAt();
}

// Consent and login exclude each other, as both fill the same "prompt" parameter. Switching one on
// switches the other off; that inner call passes false and so does not call back, which ends the
// recursion.
void SSOConnectionManager::setForceConsent(bool force)
{
    if (m_forceConsent == force)
        return;
    m_forceConsent = force;
    emit forceConsentChanged();
    if (force)
        setForceLogin(false);
}

void SSOConnectionManager::setForceLogin(bool force)
{
    if (m_forceLogin == force)
        return;
    m_forceLogin = force;
    emit forceLoginChanged();
    if (force)
        setForceConsent(false);
}

void SSOConnectionManager::setSaveRefreshToken(bool save)
{
    if (m_saveRefreshToken == save)
        return;
    m_saveRefreshToken = save;
    emit saveRefreshTokenChanged();
}

void SSOConnectionManager::setSsoActive(bool active)
{
    if (m_ssoActive == active)
        return;
    m_ssoActive = active;
    emit SSOActiveChanged();
}

void SSOConnectionManager::progress(const QString &status)
{
    emit updateAuthFlowStatus(status);
}

// Builds a blank flow with its own network manager and makes it the current one. It has no
// endpoints, client identifier or reply handler until setupAuthFlowData() runs. The previous flow
// is not touched here; cancelCurrentAuth() disposes of it.
void SSOConnectionManager::createFlow()
{
    auto *flow = new QOAuth2AuthorizationCodeFlow(this);
    auto *network = new QNetworkAccessManager;
    connect(flow, &QAbstractOAuth::authorizeWithBrowser, this, &SSOConnectionManager::openConnectionPage);
    connect(flow, &QAbstractOAuth2::authorizationCallbackReceived, this, &SSOConnectionManager::callbackReceived);
    connect(flow, &QAbstractOAuth::granted, this, &SSOConnectionManager::granted);
    // The token of a test run is thrown away at the end, so its expiry is not announced as that of
    // the session.
    connect(flow, &QAbstractOAuth2::expirationAtChanged, this, [this] {
        if (!m_testRun)
            emit authTokenExpiryTimeChanged();
    });
    // The network manager has no parent, and the flow does not take ownership of it: this
    // connection is what frees it.
    connect(flow, &QObject::destroyed, network, &QObject::deleteLater);
    // Sees the failures of token and refresh calls alike. Either one drops the current flow, so
    // the user has to log in again.
    connect(network, &QNetworkAccessManager::finished, this, [this](QNetworkReply *reply) {
        if (reply->error() == QNetworkReply::NoError)
            return;
        const QString message = reply->errorString();
        qDebug() << "SSO Network Access Manager error: " << reply->error()
                 << "SSO Network Access Manager error message: " << maskCredentials(message);
        setError(message);
        cancelCurrentAuth();
    });
    flow->setNetworkAccessManager(network);
    m_flow = flow;
}

// Configures the current flow from the selected connection and opens the local listener. Both
// callers run validateSettings() first, so URLs, client identifier and callback path are filled in
// by then. Returns false, with the error set, if the port cannot be opened.
bool SSOConnectionManager::setupAuthFlowData()
{
    using namespace SSOConnectionManagerInternal;
    m_flow->setAuthorizationUrl(QUrl(m_selectedConnection.authorizationUrl(), QUrl::TolerantMode));
    m_flow->setAccessTokenUrl(QUrl(m_selectedConnection.accessTokenUrl(), QUrl::TolerantMode));
    m_flow->setClientIdentifier(m_selectedConnection.clientIdentifier());
    m_flow->setScope(QString::fromLatin1(scope));
    // Qt's flow has no PKCE of its own here: the verifier is made per setup and its S256 challenge added below.
    m_codeVerifier = randomText(32);
    // The hash is taken over the verifier's text, not over the random bytes behind it, since the
    // provider will hash the text it receives. Both verifier and challenge are 43 characters long.
    const QString challenge
        = QString::fromLatin1(base64Url(QCryptographicHash::hash(m_codeVerifier.toUtf8(), QCryptographicHash::Sha256)));
    // Called by the flow before each request to adjust its parameters. Challenge and verifier are
    // captured by value, so the verifier sent with the token request matches the challenge sent
    // with the authorisation request of the same setup.
    m_flow->setModifyParametersFunction([this, challenge, verifier = m_codeVerifier](
                                            QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant> *parameters) {
        switch (stage) {
        case QAbstractOAuth::Stage::RequestingAuthorization:
            progress(tr("Requesting Authorization"));
            qDebug() << "Requesting SSO Authorization";
            // Without either option the parameter is removed, which leaves it to the provider
            // whether the user sees a login page.
            if (m_forceConsent)
                setParameter(parameters, QStringLiteral("prompt"), QStringLiteral("consent"));
            else if (m_forceLogin)
                setParameter(parameters, QStringLiteral("prompt"), QStringLiteral("login"));
            else
                parameters->remove(QStringLiteral("prompt"));
            setParameter(parameters, QStringLiteral("code_challenge"), challenge);
            setParameter(parameters, QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            break;
        case QAbstractOAuth::Stage::RequestingAccessToken:
            progress(tr("Requesting Access Token"));
            qDebug() << "Requesting SSO Access Token";
            // The flow encodes the values again when it builds the request body. A code still
            // encoded from the redirect would go out doubly encoded, "%2F" as "%252F", and the
            // provider would not recognise it.
            setParameter(parameters, QStringLiteral("code"), percentDecoded(parameters->value(QStringLiteral("code"))));
            setParameter(parameters, QStringLiteral("redirect_uri"),
                percentDecoded(parameters->value(QStringLiteral("redirect_uri"))));
            setParameter(parameters, QStringLiteral("scope"), QString::fromLatin1(scope));
            setParameter(parameters, QStringLiteral("code_verifier"), verifier);
            break;
        case QAbstractOAuth::Stage::RefreshingAccessToken:
            progress(tr("Refreshing Access Token."));
            qDebug() << "Refreshing SSO Access Token";
            break;
        default:
            qDebug() << "SSOConnectionManager::setModifyParametersFunction with unknown stage.";
            break;
        }
    });

    if (m_replyHandler) {
        // The old handler may be delivering the reply that brought us here: it frees its port now and goes later.
        disconnect(m_replyHandler, nullptr, nullptr, nullptr);
        m_replyHandler->close();
        m_replyHandler->deleteLater();
    }
    // The redirect carries the authorisation code: it is taken in on the loopback interface only.
    const quint16 port = quint16(m_selectedConnection.port());
    // The constructor already starts listening, so the old handler has to be closed before this
    // line: with an unchanged port setting the two would compete for the same port.
    m_replyHandler = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, port, this);
    QString path = m_selectedConnection.callbackUrl();
    // Settings may hold "callback" or "/callback"; both end up as "/callback".
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    m_replyHandler->setCallbackPath(path);
    m_flow->setReplyHandler(m_replyHandler);
    connect(
        m_replyHandler, &QAbstractOAuthReplyHandler::replyDataReceived, this, &SSOConnectionManager::replyDataReceived);
    connect(m_replyHandler, &QAbstractOAuthReplyHandler::callbackDataReceived, this,
        [this] { progress(tr("Received Callback Data.")); });
    connect(m_replyHandler, &QAbstractOAuthReplyHandler::callbackReceived, this, [this] {
        emit callbackReceieved();
        progress(tr("Received Callback."));
    });
    connect(m_replyHandler, &QAbstractOAuthReplyHandler::tokensReceived, this,
        [this] { progress(tr("Received Tokens.")); });
    // Typically another program holds the port. The login must stop here, because the provider's
    // redirect would have nowhere to arrive.
    if (!m_replyHandler->isListening()) {
        setError(tr("The local port %1 cannot be opened. Please choose another port.").arg(port));
        return false;
    }
    return true;
}

// Handles only a refused login; after a good redirect the flow goes on to request the token by
// itself. With error "access_denied" and description "Cancelled", the message reads "access_denied
// Cancelled". A test run ends here as failed.
void SSOConnectionManager::callbackReceived(const QVariantMap &data)
{
    if (!data.contains(QStringLiteral("error")))
        return;
    setMainLoginFlowInProgress(false);
    setError(data.value(QStringLiteral("error")).toString() + QLatin1Char(' ')
        + data.value(QStringLiteral("error_description")).toString());
    if (m_testRun) {
        emit testFailure();
        m_testRun = false;
        m_testTokenReceived = false;
    }
}

// Reads from the raw token reply what the timers and the subject need; the flow takes in the
// tokens itself. Each check that fails is only logged and leaves what follows it unchanged:
// without "expires_in", for example, the subject is updated but the timers are not.
void SSOConnectionManager::replyDataReceived(const QByteArray &data)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject()) {
        qDebug() << "SSOConnectionManager received reply data with invalid json.";
        return;
    }
    const QJsonObject reply = document.object();
    const QJsonValue idToken = reply.value(QLatin1String("id_token"));
    if (!idToken.isString()) {
        qDebug() << "SSOConnectionManager received reply data that is missing id_token value.";
        return;
    }
    m_sub = parseJWTForSub(idToken.toString());
    emit subChanged();
    const QJsonValue expiresIn = reply.value(QLatin1String("expires_in"));
    // Only a JSON number counts: 3600 is accepted, the string "3600" is not.
    if (!expiresIn.isDouble()) {
        qDebug() << "SSOConnectionManager received reply data that is missing expires in value.";
        return;
    }
    // One second more than the provider grants; refreshed at two thirds of that.
    const double lifetime = expiresIn.toDouble() + 1;
    // With "expires_in" 3600 the lifetime is 3601 s: expiry after 3,601,000 ms, refresh after
    // about 2,376,660 ms, which leaves some 20 minutes for the renewal.
    m_expiryTimer.start(SSOConnectionManagerInternal::wholeMilliseconds(lifetime * 1000));
    m_refreshTimer.start(SSOConnectionManagerInternal::wholeMilliseconds(lifetime * 0.66 * 1000));
    progress(tr("Received Reply Data."));
}

// Reached after a first token and after a refreshed one. Outside a test run both complete the
// authorisation. A test run passes twice: the first grant sets m_testTokenReceived and starts a
// refresh, the second proves that refreshing works, drops the tokens and reports success.
void SSOConnectionManager::granted()
{
    setMainLoginFlowInProgress(false);
    if (!m_testRun) {
        progress(tr("Authorization complete."));
        qDebug() << "SSO Authorization complete.";
        completeAuthorization();
    } else if (!m_testTokenReceived) {
        progress(tr("Initial Access Token received."));
        qDebug() << "SSO Access Token received.";
        m_testTokenReceived = true;
        startRefreshFlow();
    } else {
        progress(tr("Access Token refreshed."));
        qDebug() << "SSO Access Token refreshed.";
        cancelCurrentAuth();
        emit testSuccess();
        // Cleared only after cancelCurrentAuth() and the signal, so the whole teardown still
        // counts as part of the test.
        m_testRun = false;
        m_testTokenReceived = false;
    }
}

// Runs after each refresh too, so a refresh token that the provider has replaced is written to the
// keychain again and the next start does not use an outdated one.
void SSOConnectionManager::completeAuthorization()
{
    saveSettingsAndEnable();
    m_refreshTimer.start();
    setSsoActive(true);
}

// Starts a login, for real or as a test. It refuses while the flow has any status other than
// NotAuthenticated, so an active session must be cancelled first. The order matters: validation
// before anything changes, and the listener before the grant, because the redirect needs it.
void SSOConnectionManager::startLoginFlow()
{
    if (m_flow->status() != QAbstractOAuth::Status::NotAuthenticated) {
        setError(tr("SSO Authorization active or in progress. Please cancel your active authentication before "
                    "attempting a new one."));
        return;
    }
    if (!validateSettings())
        return;
    // A test run leaves the flag alone; it reports through its own signals.
    if (!m_testRun)
        setMainLoginFlowInProgress(true);
    progress(tr("Starting SSO Authorization Flow"));
    if (!setupAuthFlowData()) {
        // Takes the flag back, which also stops the callback timer started with it.
        setMainLoginFlowInProgress(false);
        return;
    }
    setError(QString());
    // A fresh state per login: the redirect must answer this very request.
    m_flow->setState(SSOConnectionManagerInternal::randomText(24));
    m_flow->grant();
    emit authFlowStarted();
}

// Renews the tokens without the browser. Called by the refresh timer, after the keychain has
// delivered a stored token, and as the second half of a test run. The result arrives in granted(),
// or as a network error.
void SSOConnectionManager::startRefreshFlow()
{
    if (m_flow->refreshToken().isEmpty()) {
        setError(tr("Error: No refresh token available. If your authorization tokens validity has run out, please "
                    "log in again."));
        return;
    }
    // Only the automatic login at start counts as a login in progress. The renewal of an active
    // session stays in the background, and a test run is left out as well.
    if (!m_ssoActive && !m_testRun && !m_testTokenReceived)
        setMainLoginFlowInProgress(true);
    m_flow->refreshAccessToken();
}

void SSOConnectionManager::checkOrRefreshSSOValidity()
{
    progress(tr("Checking authorization token expiry time."));
    if (m_flow->status() != QAbstractOAuth::Status::NotAuthenticated) {
        startRefreshFlow();
        return;
    }
    setError(tr("No authorization token available to check validity of. Please reauthenticate."));
    qDebug() << "SSOConnectionManager::checkOrRefreshSSOValidity called with status being NotAuthenticated. This "
                "points towards an issue in the authentication flow and should not happen.";
    m_refreshTimer.stop();
}

// Ends whatever is running, be it a login, a session or a test, by replacing the flow, and its
// tokens go with it. The settings and the keychain entry stay, so a saved refresh token is still
// there at the next start.
void SSOConnectionManager::cancelCurrentAuth()
{
    setMainLoginFlowInProgress(false);
    // Cuts the handler off from the old flow as well, so a late redirect no longer reaches it. The
    // handler object stays until the next setup replaces it.
    if (m_replyHandler)
        disconnect(m_replyHandler, nullptr, nullptr, nullptr);
    // The old flow may be the one whose signal brought us here: it goes once that signal has returned.
    QOAuth2AuthorizationCodeFlow *old = m_flow;
    // Only the links to this object are cut. The one from the flow's destroyed signal to its
    // network manager has to remain, or that manager would never be deleted.
    disconnect(old, nullptr, this, nullptr);
    old->deleteLater();
    createFlow();
    setSsoActive(false);
    emit authTokenExpiryTimeChanged();
}

// Tries the settings out with a full login followed by a refresh. The flags are set first because
// startLoginFlow() and the callbacks choose their path by them.
void SSOConnectionManager::testCompleteFlow()
{
    m_testRun = true;
    m_testTokenReceived = false;
    startLoginFlow();
}

// Takes the "sub" claim from the middle one of the token's three dot-separated parts, header,
// payload and signature. Any malformed input gives an empty string. Empty parts are kept in the
// split, so "a.b." still counts as three.
QString SSOConnectionManager::parseJWTForSub(const QString &token)
{
    const QStringList parts = token.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 3) {
        qDebug() << "SSOConnectionManager::parseJWTForSub called but the remaining split does not contain 3 objects.";
        return {};
    }
    const QByteArray payload = QByteArray::fromBase64(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding);
    const QJsonDocument document = QJsonDocument::fromJson(payload);
    if (!document.isObject()) {
        qDebug() << "SSOConnectionManager::parseJWTForSub - data contains an invalid json doc.";
        return {};
    }
    const QJsonValue sub = document.object().value(QLatin1String("sub"));
    if (!sub.isString()) {
        qDebug() << "SSOConnectionManager::parseJWTForSub - json doc does not contain value sub value.";
        return {};
    }
    return sub.toString();
}

// XOR is its own inverse, so applying the masks again restores the text. Positions 0, 3, 6 and so
// on use the first mask: ";" (0x3B) at position 0 gives 0x3B ^ 0x5A = 0x61, "a"; at position 1 "]"
// (0x5D) gives 0x5D ^ 0x3C = 0x61, also "a". An empty string stays empty.
QString SSOConnectionManager::decodeLegacyRefreshToken(const QString &scrambled)
{
    using namespace SSOConnectionManagerInternal;
    QString token = scrambled;
    for (int i = 0; i < token.size(); ++i)
        token[i] = QChar(ushort(token.at(i).toLatin1()) ^ (i % 3 == 0 ? legacyMaskThird : legacyMaskOther));
    return token;
}

// Reports the first problem found and skips the rest. Emptiness is tested before validity because
// an empty QUrl is invalid too, and the user would read "Invalid" where "Missing" is meant. The
// configuration URL is not part of the check, since a login does not need it.
bool SSOConnectionManager::validateSettings()
{
    using SSOConnectionManagerInternal::isSafeEndpoint;
    const SSOConnection &connection = m_selectedConnection;
    const QUrl authorization(connection.authorizationUrl(), QUrl::TolerantMode);
    const QUrl token(connection.accessTokenUrl(), QUrl::TolerantMode);
    QString failure;
    if (connection.authorizationUrl().isEmpty())
        failure = tr("Missing authorization URL.");
    else if (!authorization.isValid())
        failure = tr("Invalid authorization URL.");
    else if (connection.accessTokenUrl().isEmpty())
        failure = tr("Missing access token URL.");
    else if (!token.isValid())
        failure = tr("Invalid access token URL.");
    else if (!isSafeEndpoint(authorization))
        failure = tr("The authorization URL must use https.");
    else if (!isSafeEndpoint(token))
        failure = tr("The access token URL must use https.");
    else if (connection.clientIdentifier().isEmpty())
        failure = tr("Missing client identifier string.");
    else if (connection.port() == 0)
        failure = tr("Missing port.");
    else if (connection.port() < 1024)
        failure = tr("Ports smaller than 1024 are usually reserved for system function. Please use a higher port "
                     "than 1023.");
    else if (connection.callbackUrl().isEmpty())
        failure = tr("Missing callback URL.");
    if (failure.isEmpty())
        return true;
    setError(failure);
    return false;
}

// Fills the selected connection from the "auth" group. Allowed only before authentication, as a
// running flow was set up from the values that would be replaced here.
void SSOConnectionManager::loadSettings()
{
    if (m_flow && m_flow->status() != QAbstractOAuth::Status::NotAuthenticated) {
        qDebug() << "SSOConnectionManager::loadSettings() called without auth flow object or with the auth flow "
                    "object not in NotAuthenticated state. This must never happen.";
        return;
    }
    AppSettings settings;
    settings.beginGroup(QStringLiteral("auth"));
    const QString authorizationUrl = settings.value(QStringLiteral("authorizationUrl")).toString();
    const QString tokenUrl = settings.value(QStringLiteral("tokenUrl")).toString();
    const QString clientId = settings.value(QStringLiteral("clientID")).toString();
    const QString callbackPath = settings.value(QStringLiteral("callbackPath")).toString();
    const int port = settings.value(QStringLiteral("port"), 0).toInt();
    // Moves a token that was kept in the settings into the keychain. The entry is removed in any
    // case, even if the user does not want the token saved; then it is simply dropped.
    const QString legacyToken = decodeLegacyRefreshToken(settings.value(QStringLiteral("refreshToken")).toString());
    settings.remove(QStringLiteral("refreshToken"));
    setSaveRefreshToken(settings.value(QStringLiteral("trust"), false).toBool());
    settings.endGroup();

    m_selectedConnection.setAuthorizationUrl(authorizationUrl);
    m_selectedConnection.setTokenUrl(tokenUrl);
    m_selectedConnection.setClientIdentifier(clientId);
    m_selectedConnection.setPort(port);
    m_selectedConnection.setCallbackUrl(callbackPath);
    // Needs m_saveRefreshToken, so the "trust" value has to be read before this.
    if (!legacyToken.isEmpty() && m_saveRefreshToken)
        writeRefreshToken(legacyToken);
}

// Called only after a grant outside a test run, so what is stored here are settings that have just
// worked. They are what the constructor checks at the next start to decide whether SSO is
// enforced.
void SSOConnectionManager::saveSettingsAndEnable()
{
    AppSettings settings;
    settings.beginGroup(QStringLiteral("auth"));
    settings.setValue(QStringLiteral("authorizationUrl"), m_selectedConnection.authorizationUrl());
    settings.setValue(QStringLiteral("tokenUrl"), m_selectedConnection.accessTokenUrl());
    settings.setValue(QStringLiteral("clientID"), m_selectedConnection.clientIdentifier());
    settings.setValue(QStringLiteral("port"), m_selectedConnection.port());
    settings.setValue(QStringLiteral("callbackPath"), m_selectedConnection.callbackUrl());
    // Switching the option off also removes a token saved earlier, not just future ones.
    if (m_saveRefreshToken)
        writeRefreshToken(m_flow->refreshToken());
    else
        deleteRefreshToken();
    settings.setValue(QStringLiteral("trust"), m_saveRefreshToken);
    settings.endGroup();
    m_authorizationEnforced = true;
}

// Fetches the provider's configuration document and takes both endpoints from it. They are only
// put into the selected connection; validateSettings() checks them at the next login, and they are
// stored once that succeeds.
void SSOConnectionManager::loadConfiguration()
{
    const QUrl url(m_selectedConnection.configUrl(), QUrl::TolerantMode);
    if (!m_selectedConnection.configUrl().isEmpty() && !SSOConnectionManagerInternal::isSafeEndpoint(url)) {
        setError(tr("The configuration URL must use https."));
        return;
    }
    QNetworkReply *reply = VraxClient::instance()->get(QNetworkRequest(url));
    // A failed reply emits finished as well, so both handlers run and both call deleteLater(),
    // which Qt allows more than once.
    connect(reply, &QNetworkReply::errorOccurred, this, [this, reply](QNetworkReply::NetworkError code) {
        qDebug() << "Failed to load the SSO configuration! Error: " << code;
        m_selectedConnection.setTokenUrl(QString());
        m_selectedConnection.setAuthorizationUrl(QString());
        reply->deleteLater();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
        reply->deleteLater();
        if (parseError.error != QJsonParseError::NoError) {
            qDebug() << "Failed to load the SSO configuration! Error: " << parseError.errorString();
            return;
        }
        const QJsonObject root = document.object();
        // A missing key, or a document that is no object, gives an empty string. The old endpoint
        // is then cleared rather than kept, and validateSettings() reports it as missing.
        m_selectedConnection.setTokenUrl(root.value(QLatin1String("token_endpoint")).toString());
        m_selectedConnection.setAuthorizationUrl(root.value(QLatin1String("authorization_endpoint")).toString());
    });
}

// The credential-store jobs have no parent: the store answers through callbacks that must find their job alive
// even when the manager has gone meanwhile. Each job deletes itself once finished.
void SSOConnectionManager::readRefreshToken()
{
    auto *job = new QKeychain::ReadPasswordJob(QString::fromLatin1(keychainService));
    job->setAutoDelete(true);
    job->setKey(QString::fromLatin1(refreshTokenKey));
    // With this object as context, the handler is dropped if the manager is destroyed first, while
    // the job itself still runs to its end.
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        if (job->error() != QKeychain::NoError) {
            qDebug() << "Could not load SSO refresh token from keychain:" << job->error() << job->errorString();
            return;
        }
        m_flow->setRefreshToken(job->textData());
        qDebug() << "Refresh Token found, attempting to auto-login.";
        // No session is active yet at start, so this counts as a login in progress and falls under
        // the callback timeout.
        startRefreshFlow();
    });
    job->start();
}

void SSOConnectionManager::writeRefreshToken(const QString &token)
{
    auto *job = new QKeychain::WritePasswordJob(QString::fromLatin1(keychainService));
    job->setAutoDelete(true);
    job->setKey(QString::fromLatin1(refreshTokenKey));
    job->setTextData(token);
    // A failure is shown to the user, but the login stays valid; only the automatic login at the
    // next start is affected.
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        if (job->error() == QKeychain::NoError)
            return;
        setError(job->errorString());
        qDebug() << "Could not write SSO refresh token to keychain:" << job->error() << job->errorString();
    });
    job->start();
}

void SSOConnectionManager::deleteRefreshToken()
{
    auto *job = new QKeychain::DeletePasswordJob(QString::fromLatin1(keychainService));
    job->setAutoDelete(true);
    job->setKey(QString::fromLatin1(refreshTokenKey));
    // Runs after every grant while saving is off, when there is often no entry to delete, so a
    // failure is logged and not shown.
    connect(job, &QKeychain::Job::finished, this, [job] {
        if (job->error() != QKeychain::NoError)
            qDebug() << "Could not delete SSO refresh token from keychain:" << job->error() << job->errorString();
    });
    job->start();
}

#include "moc_SSOConnectionManager.cpp"
