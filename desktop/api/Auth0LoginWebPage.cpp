/*
 * Checks each navigation of the login view and stops those aimed at the redirect address.
 * setExpectedState() must come before the load: while the state is empty, no redirect yields a
 * code.
 */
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
    // Query and fragment are left out on both sides, so "/token?code=a&state=b" still matches
    // "/token".
    if (url.adjusted(bare) != m_redirectUrl.adjusted(bare))
        return true;
    const QUrlQuery query(url);
    // A redirect to the loopback address that answers no login of ours (a forged link) is dropped unreported.
    if (m_expectedState.isEmpty()
        || query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != m_expectedState)
        return false;
    emit codeFound(query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded));
    return false;
}

void Auth0LoginWebPage::setExpectedState(const QString &state)
{
    m_expectedState = state;
}

#include "moc_Auth0LoginWebPage.cpp"
