/*
 * Runs the browser half of the login. buildAuthorizeUrl() makes a verifier and a state, tells the
 * page which state to expect and loads the provider's page. The page reports the code through
 * codeFound, and pageFoundCode() passes it on with the verifier kept since the start. Each new
 * login replaces both values, so only the latest one can be completed.
 */
#include "Auth0LoginDialog.h"

#include "desktop/api/Auth0Environment.h"
#include "desktop/api/Auth0LoginWebPage.h"
#include "desktop/widgets/QuickSurface.h"
#include "shared/Paths.h"
#include "ui_Auth0LoginDialog.h"

#include <QCryptographicHash>
#include <QPushButton>
#include <QRandomGenerator>
#include <QUrlQuery>
#include <QWebEngineProfile>

namespace Auth0LoginDialogInternal {
// The URL-safe alphabet without padding: the result needs no escaping in a query, and PKCE
// prescribes this form for the challenge.
QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
} // namespace Auth0LoginDialogInternal

Auth0LoginDialog::Auth0LoginDialog(bool development, QWidget *parent)
    : QDialog(parent)
    , m_form(new Ui::Auth0LoginDialog)
    , m_development(development)
{
    // The form holds the login's web view.
    QuickSurface::prepare();
    m_form->setupUi(this);
    // Enter inside the login page submits the page's form; it must not cancel the dialog.
    QPushButton *cancel = m_form->buttonBox->button(QDialogButtonBox::Cancel);
    cancel->setDefault(false);
    cancel->setAutoDefault(false);
    connect(m_form->webView, &QWebEngineView::titleChanged, this, &QWidget::setWindowTitle);

    // The default profile is shared by the whole process, so these settings reach other views that
    // use it.
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    profile->setCachePath(webEngineCachePath());
    profile->setPersistentStoragePath(webEngineStoragePath());
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    // Parented to the view, which therefore owns the page.
    auto *page = new Auth0LoginWebPage(Auth0Environment::redirectUrl(), profile, m_form->webView);
    connect(page, &Auth0LoginWebPage::codeFound, this, &Auth0LoginDialog::pageFoundCode);
    m_form->webView->setPage(page);
    m_form->webView->setFocus();
    setMinimumSize(1024, 768);
}

Auth0LoginDialog::~Auth0LoginDialog()
{
    // The form object is no widget and has no parent; the widgets it set up belong to the dialog.
    delete m_form;
}

QString Auth0LoginDialog::newCodeVerifier()
{
    // 32 bytes are 256 bits, at 6 bits a character 43 characters, the shortest verifier PKCE
    // allows.
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return Auth0LoginDialogInternal::base64Url(bytes);
}

QString Auth0LoginDialog::codeChallenge(const QString &codeVerifier)
{
    // The hash covers the verifier's text, not its random bytes, because the text is what the
    // provider receives and hashes for comparison.
    return Auth0LoginDialogInternal::base64Url(
        QCryptographicHash::hash(codeVerifier.toUtf8(), QCryptographicHash::Sha256));
}

// Carries only the challenge, never the verifier itself. The state comes from the member, so it is
// empty until buildAuthorizeUrl() has run.
QUrl Auth0LoginDialog::authorizeUrl(const QString &codeVerifier) const
{
    const Auth0Environment environment = Auth0Environment::of(m_development);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("scope"), QStringLiteral("openid"));
    query.addQueryItem(QStringLiteral("client_id"), environment.clientId);
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    query.addQueryItem(QStringLiteral("state"), m_state);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("redirect_uri"), Auth0Environment::redirectUrl());
    query.addQueryItem(QStringLiteral("code_challenge"), codeChallenge(codeVerifier));
    query.addQueryItem(QStringLiteral("audience"), environment.audience);
    query.addQueryItem(QStringLiteral("realm"), QStringLiteral("Bremwick"));
    query.addQueryItem(
        QStringLiteral("grant_type"), QStringLiteral("http://auth0.com/oauth/grant-type/password-realm"));
    QUrl url = environment.authorizeUrl();
    url.setQuery(query);
    return url;
}

void Auth0LoginDialog::buildAuthorizeUrl()
{
    m_codeVerifier = newCodeVerifier();
    // A fresh random state per login, checked on the redirect, so that no forged redirect can slip a code in.
    m_state = newCodeVerifier().left(22);
    // Set before loading, since the page drops a redirect whose state differs. The cast holds
    // because the constructor installed this page type.
    static_cast<Auth0LoginWebPage *>(m_form->webView->page())->setExpectedState(m_state);
    m_form->webView->load(authorizeUrl(m_codeVerifier));
    show();
}

void Auth0LoginDialog::pageFoundCode(const QString &code)
{
    emit foundCode(code, m_codeVerifier);
    close();
}

#include "moc_Auth0LoginDialog.cpp"
