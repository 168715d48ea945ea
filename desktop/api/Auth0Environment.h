#pragma once

#include <QString>
#include <QUrl>

// The hosted service's identity-provider tenant: production or development, chosen by one flag, with the values
// its login page, token exchange and token claims use.
struct Auth0Environment
{
    QString loginDomain;
    QString clientId;
    QString audience;
    // The namespace of the hosted service's own token claims.
    QString serviceDomain;
    // Where the provider's endpoints live: "https://" and the login domain.
    QString endpointBase;

    static Auth0Environment of(bool development);
    // The loopback address the provider redirects the browser to with the authorisation code.
    static QString redirectUrl();

    QUrl authorizeUrl() const { return QUrl(endpointBase + QLatin1String("/authorize")); }
    QUrl tokenUrl() const { return QUrl(endpointBase + QLatin1String("/oauth/token")); }
    QString emailClaim() const { return QLatin1String("https://") + loginDomain + QLatin1String("/email"); }
    QString appMetadataClaim() const
    {
        return QLatin1String("https://") + serviceDomain + QLatin1String("/app_metadata");
    }
};
