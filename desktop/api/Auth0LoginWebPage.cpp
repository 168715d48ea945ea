#include "Auth0LoginWebPage.h"

#include <QUrlQuery>

Auth0LoginWebPage::Auth0LoginWebPage(const QString &redirectUrl, QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
    , m_redirectUrl(redirectUrl)
{ }

Auth0LoginWebPage::~Auth0LoginWebPage() = default;

bool Auth0LoginWebPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool)
{
    const auto bare = QUrl::RemoveQuery | QUrl::RemoveFragment;
    if (url.adjusted(bare) != m_redirectUrl.adjusted(bare))
        return true;
    emit codeFound(QUrlQuery(url).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded));
    return false;
}
