/*
 * Plain storage for the provider's settings: the constructors fill the fields silently, while each
 * setter stores first and then emits, so a slot that reads the getter back sees the new value.
 */
#include "SSOConnection.h"

SSOConnection::SSOConnection(QObject *parent)
    : QObject(parent)
{ }

// The configuration URL is no argument here: it stays empty until setConfigUrl() is called.
SSOConnection::SSOConnection(const QString &authorizationUrl, const QString &tokenUrl, const QString &clientIdentifier,
    int port, const QString &callbackPath, QObject *parent)
    : QObject(parent)
    , m_authorizationUrl(authorizationUrl)
    , m_accessTokenUrl(tokenUrl)
    , m_clientIdentifier(clientIdentifier)
    , m_port(port)
    , m_callbackUrl(callbackPath)
{ }

void SSOConnection::setConfigUrl(const QString &url)
{
    m_configUrl = url;
    emit configUrlChanged();
}

void SSOConnection::setAuthorizationUrl(const QString &url)
{
    m_authorizationUrl = url;
    emit authorizationUrlChanged();
}

void SSOConnection::setTokenUrl(const QString &url)
{
    m_accessTokenUrl = url;
    emit tokenUrlChanged();
}

void SSOConnection::setClientIdentifier(const QString &identifier)
{
    m_clientIdentifier = identifier;
    emit clientIdentifierChanged();
}

void SSOConnection::setPort(int port)
{
    m_port = port;
    emit portChanged();
}

// Stored as given; a missing leading slash is added only where the manager sets up its listener.
void SSOConnection::setCallbackUrl(const QString &path)
{
    m_callbackUrl = path;
    emit callbackUrlChanged();
}

#include "moc_SSOConnection.cpp"
