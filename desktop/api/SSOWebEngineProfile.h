#pragma once

#include <QWebEngineProfile>

// The web profile of the single-sign-on logins: kept on disk and apart from every other web page of the client,
// so that the identity provider's cookies stay between runs and with the provider.
class SSOWebEngineProfile : public QWebEngineProfile
{
public:
    // Made on first use and kept until the application object goes.
    static SSOWebEngineProfile *instance();

private:
    SSOWebEngineProfile();
};
