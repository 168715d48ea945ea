#pragma once

#include <QObject>
#include <QString>

// The identity provider that single sign-on logs in at: its endpoints, the client identifier registered there, and
// the local port and path the provider redirects back to. Every write announces itself, changed or not, so pages
// bound to it always refresh.
class SSOConnection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString configUrl READ configUrl WRITE setConfigUrl NOTIFY configUrlChanged)
    Q_PROPERTY(QString authorizationUrl READ authorizationUrl WRITE setAuthorizationUrl NOTIFY authorizationUrlChanged)
    Q_PROPERTY(QString accessTokenUrl READ accessTokenUrl WRITE setTokenUrl NOTIFY tokenUrlChanged)
    Q_PROPERTY(QString clientIdentifier READ clientIdentifier WRITE setClientIdentifier NOTIFY clientIdentifierChanged)
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(QString callbackUrl READ callbackUrl WRITE setCallbackUrl NOTIFY callbackUrlChanged)

public:
    explicit SSOConnection(QObject *parent = nullptr);
    SSOConnection(const QString &authorizationUrl, const QString &tokenUrl, const QString &clientIdentifier, int port,
        const QString &callbackPath, QObject *parent = nullptr);

    QString configUrl() const { return m_configUrl; }
    QString authorizationUrl() const { return m_authorizationUrl; }
    QString accessTokenUrl() const { return m_accessTokenUrl; }
    QString clientIdentifier() const { return m_clientIdentifier; }
    int port() const { return m_port; }
    QString callbackUrl() const { return m_callbackUrl; }

    void setConfigUrl(const QString &url);
    void setAuthorizationUrl(const QString &url);
    void setTokenUrl(const QString &url);
    void setClientIdentifier(const QString &identifier);
    void setPort(int port);
    void setCallbackUrl(const QString &path);

signals:
    void configUrlChanged();
    void authorizationUrlChanged();
    void tokenUrlChanged();
    void clientIdentifierChanged();
    void portChanged();
    void callbackUrlChanged();

private:
    QString m_configUrl;
    QString m_authorizationUrl;
    QString m_accessTokenUrl;
    QString m_clientIdentifier;
    int m_port = 0;
    QString m_callbackUrl;
};
