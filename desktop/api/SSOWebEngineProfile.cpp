/*
 * Builds a single on-disk browser profile on the first instance() call, which needs the
 * application object to exist already, as it becomes the parent.
 */
#include "SSOWebEngineProfile.h"

#include "shared/Paths.h"
#include "shared/SharedOpenGlContext.h"

#include <QCoreApplication>
#include <QFileInfo>

SSOWebEngineProfile *SSOWebEngineProfile::instance()
{
    static SSOWebEngineProfile *profile = [] {
        SharedOpenGlContext::ensure();
        return new SSOWebEngineProfile;
    }();
    return profile;
}

SSOWebEngineProfile::SSOWebEngineProfile()
    : QWebEngineProfile(QStringLiteral("profile-sso"), QCoreApplication::instance())
{
    // path() drops the last component: a cache path of /a/web gives /a, hence /a/cache-sso and
    // /a/storage-sso as siblings of it.
    const QString base = QFileInfo(webEngineCachePath()).path();
    setCachePath(base + QLatin1String("/cache-sso"));
    setPersistentStoragePath(base + QLatin1String("/storage-sso"));
    setHttpCacheType(QWebEngineProfile::DiskHttpCache);
    setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
}
