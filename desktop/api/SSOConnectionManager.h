#pragma once

#include "desktop/api/SSOConnection.h"
#include "shared/LongTimer.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;

// The application-wide single sign-on: an OAuth 2 authorisation-code login with PKCE at the identity provider the
// user configured, the provider's redirect taken in on a local port, the access token kept fresh with the refresh
// token, and the subject of the ID token. One per process, on the GUI thread; the start-up gate, the window
// manager and the settings page follow its properties.
class SSOConnectionManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SSOConnection *selectedConnection READ selectedConnection NOTIFY selectedConnectionChanged)
    Q_PROPERTY(QString error READ error WRITE setError NOTIFY errorChanged)
    Q_PROPERTY(bool mainLoginFlowInProgress READ mainLoginFlowInProgress WRITE setMainLoginFlowInProgress NOTIFY
            mainLoginFlowInProgressChanged)
    Q_PROPERTY(bool ssoActive READ ssoActive NOTIFY SSOActiveChanged)
    Q_PROPERTY(QDateTime authTokenExpiry READ authTokenExpiry NOTIFY authTokenExpiryTimeChanged)
    Q_PROPERTY(QString sub READ sub NOTIFY subChanged)
    Q_PROPERTY(bool forceConsent READ forceConsent WRITE setForceConsent NOTIFY forceConsentChanged)
    Q_PROPERTY(bool forceLogin READ forceLogin WRITE setForceLogin NOTIFY forceLoginChanged)
    Q_PROPERTY(bool saveRefreshToken READ saveRefreshToken WRITE setSaveRefreshToken NOTIFY saveRefreshTokenChanged)

public:
    static constexpr const char *keychainService = "bremwick.vrax.desktop.app";
    static constexpr const char *refreshTokenKey = "VraxDesktop-SSO-RefreshToken";
    static constexpr int callbackTimeoutMs = 120000;

    static SSOConnectionManager *instance();
    ~SSOConnectionManager() override;

    SSOConnection *selectedConnection() { return &m_selectedConnection; }
    QString error() const { return m_error; }
    void setError(const QString &error);
    bool mainLoginFlowInProgress() const { return m_mainLoginFlowInProgress; }
    void setMainLoginFlowInProgress(bool inProgress);
    bool ssoActive() const { return m_ssoActive; }
    QDateTime authTokenExpiry() const;
    QString sub() const { return m_sub; }
    bool forceConsent() const { return m_forceConsent; }
    void setForceConsent(bool force);
    bool forceLogin() const { return m_forceLogin; }
    void setForceLogin(bool force);
    bool saveRefreshToken() const { return m_saveRefreshToken; }
    void setSaveRefreshToken(bool save);

    Q_INVOKABLE bool authorizationEnforced() const { return m_authorizationEnforced; }
    Q_INVOKABLE void loadConfiguration();
    Q_INVOKABLE void testCompleteFlow();
    Q_INVOKABLE void startLoginFlow();
    Q_INVOKABLE void startRefreshFlow();
    Q_INVOKABLE void cancelCurrentAuth();
    Q_INVOKABLE void saveSettingsAndEnable();
    Q_INVOKABLE void loadSettings();

    bool validateSettings();

    static QString parseJWTForSub(const QString &token);
    // The scrambling of refresh tokens as older releases kept them in the settings; it is its own inverse.
    static QString decodeLegacyRefreshToken(const QString &scrambled);

public slots:
    void checkOrRefreshSSOValidity();

signals:
    void selectedConnectionChanged();
    void SSOActiveChanged();
    void openConnectionPage(const QUrl &url);
    void callbackReceieved();
    void authFlowStarted();
    void updateAuthFlowStatus(const QString &status);
    void testSuccess();
    void testFailure();
    void authTokenExpiryTimeChanged();
    void checkingAuthTokenValidity();
    void authTokenValidityChecked(int msecsDifference);
    void subChanged();
    void forceConsentChanged();
    void forceLoginChanged();
    void saveRefreshTokenChanged();
    void errorChanged();
    void mainLoginFlowInProgressChanged();

private:
    SSOConnectionManager();

    void createFlow();
    bool setupAuthFlowData();
    void completeAuthorization();
    void setSsoActive(bool active);
    void progress(const QString &status);
    void replyDataReceived(const QByteArray &data);
    void granted();
    void callbackReceived(const QVariantMap &data);
    void readRefreshToken();
    void writeRefreshToken(const QString &token);
    void deleteRefreshToken();

    SSOConnection m_selectedConnection;
    bool m_authorizationEnforced = false;
    QPointer<QOAuth2AuthorizationCodeFlow> m_flow;
    QPointer<QOAuthHttpServerReplyHandler> m_replyHandler;
    bool m_ssoActive = false;
    bool m_testRun = false;
    bool m_testTokenReceived = false;
    bool m_forceConsent = false;
    bool m_forceLogin = false;
    bool m_saveRefreshToken = false;
    // A provider may grant any lifetime: these wait longer than a QTimer can.
    LongTimer m_refreshTimer;
    LongTimer m_expiryTimer;
    QTimer m_callbackTimer;
    QString m_error;
    bool m_mainLoginFlowInProgress = false;
    QString m_sub;
    QString m_codeVerifier;
};
