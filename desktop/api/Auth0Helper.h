#pragma once

#include "desktop/api/Auth0Environment.h"

#include <QNetworkReply>
#include <QObject>

// Completes a hosted-service login: exchanges the authorisation code and its PKCE verifier at the provider's token
// endpoint and reads the user's e-mail address from the access token.
class Auth0Helper : public QObject
{
    Q_OBJECT
public:
    Auth0Helper(bool development, QObject *parent = nullptr);
    // Another tenant's values (a local token endpoint, for instance).
    Auth0Helper(const Auth0Environment &environment, QObject *parent = nullptr);
    ~Auth0Helper() override;

    void requestToken(const QString &code, const QString &codeVerifier);

signals:
    void usernameFound(const QString &username, const QString &token);
    void error(const QString &message);

public slots:
    void tokenReply(QNetworkReply *reply);
    void networkError(QNetworkReply::NetworkError err);

private:
    void parseAccessToken(const QString &token);

    Auth0Environment m_environment;
};
