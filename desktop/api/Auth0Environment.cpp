/*
 * Fills in one tenant's values as a set. Login page, token exchange and claim lookup must use the
 * same set, as the provider ties a code to its client.
 */
#include "Auth0Environment.h"

Auth0Environment Auth0Environment::of(bool development)
{
    Auth0Environment environment;
    if (development) {
        environment.loginDomain = QStringLiteral("login.dev.vraxcloud.com");
        environment.clientId = QStringLiteral("Qm7TzR2wXc9LbV4sKd1NfH8jYp3GuE6a");
        environment.audience = QStringLiteral("https://vraxcloud-dev.eu.auth0.com/api/v2/");
        environment.serviceDomain = QStringLiteral("dev.vraxcloud.com");
    } else {
        environment.loginDomain = QStringLiteral("login.vraxcloud.com");
        environment.clientId = QStringLiteral("Wt5HrB8nZq2VxM6cLk9PdS3gJf7AyN4e");
        environment.audience = QStringLiteral("https://vraxcloud.eu.auth0.com/api/v2/");
        environment.serviceDomain = QStringLiteral("vraxcloud.com");
    }
    environment.endpointBase = QLatin1String("https://") + environment.loginDomain;
    return environment;
}

QString Auth0Environment::redirectUrl()
{
    // The provider expects the same address in the authorise request and the token exchange, so
    // both take it from here.
    return QStringLiteral("http://127.0.0.1/token");
}
