/*
 * Checks the browser side of the login: which navigations the page intercepts, how the PKCE
 * verifier and challenge are formed, and that a found code is delivered with the verifier
 * belonging to the loaded address. The interceptor on the default profile blocks the traffic but
 * notes the requested addresses, which the last test reads back to see what the dialog really
 * loaded. Redirects are simulated by calling the page's navigation filter directly, so no login
 * server is involved.
 */
#include "desktop/api/Auth0LoginDialog.h"
#include "desktop/api/Auth0LoginWebPage.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QtTest>

namespace {
// Keeps the web engine off the network: every request is noted and blocked.
class BlockingInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        // The address is noted even though the load is blocked; the last test needs its state and
        // challenge.
        requested.append(info.requestUrl());
        info.block(true);
    }
    QList<QUrl> requested;
};
} // namespace

class TestAuth0LoginDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void navigationFilter_data();
    void navigationFilter();
    void verifierAndChallenge();
    void authoriseUrlItems();
    void codeComesWithTheVerifierOfTheLoadedPage();

private:
    // The profile does not take ownership of the interceptor, so it lives in the test object,
    // which outlasts the pages made by the tests.
    BlockingInterceptor m_interceptor;
};

void TestAuth0LoginDialog::initTestCase()
{
    // Set before any page exists, so that not even a first load can reach the network.
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(&m_interceptor);
}

void TestAuth0LoginDialog::navigationFilter_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");
    // For a refused navigation this is the code to be signalled, possibly empty; "*" stands for
    // refused without a signal. Accepted rows expect no signal.
    QTest::addColumn<QString>("code");
    QTest::newRow("code and state") << "http://127.0.0.1/token?code=abc&state=s-1" << false << "abc";
    // A fragment does not hinder the match. With the right state but no code, an empty code is
    // reported, so the login still gets an answer.
    QTest::newRow("fragment") << "http://127.0.0.1/token?state=s-1#frag" << false << "";
    QTest::newRow("error instead of code") << "http://127.0.0.1/token?error=access_denied&state=s-1" << false << "";
    // Refused and not reported: no answer to our login.
    QTest::newRow("wrong state") << "http://127.0.0.1/token?code=abc&state=forged" << false << "*";
    QTest::newRow("no state") << "http://127.0.0.1/token?code=abc" << false << "*";
    // The path has to match as a whole; a mere prefix comparison would catch this address too.
    QTest::newRow("further path") << "http://127.0.0.1/token/next?code=abc&state=s-1" << true << "";
    // A different scheme makes it an ordinary navigation, which is let through before the state
    // plays any part.
    QTest::newRow("https") << "https://127.0.0.1/token?code=abc" << true << "";
    QTest::newRow("login page") << "https://login.vraxcloud.com/u/login" << true << "";
}

void TestAuth0LoginDialog::navigationFilter()
{
    QFETCH(QString, url);
    QFETCH(bool, accepted);
    QFETCH(QString, code);
    Auth0LoginWebPage page(QStringLiteral("http://127.0.0.1/token"), QWebEngineProfile::defaultProfile());
    // Without the expected state the filter could not tell an answer to this login from a foreign
    // one.
    page.setExpectedState(QStringLiteral("s-1"));
    QSignalSpy found(&page, &Auth0LoginWebPage::codeFound);
    QCOMPARE(page.acceptNavigationRequest(QUrl(url), QWebEnginePage::NavigationTypeRedirect, true), accepted);
    const bool reported = !accepted && code != QLatin1String("*");
    QCOMPARE(found.size(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(found.first().at(0).toString(), code);
}

void TestAuth0LoginDialog::verifierAndChallenge()
{
    const QString first = Auth0LoginDialog::newCodeVerifier();
    const QString second = Auth0LoginDialog::newCodeVerifier();
    QVERIFY(first != second);
    for (const QString &text : { first, Auth0LoginDialog::codeChallenge(first) }) {
        // 32 bytes are 256 bits, and at 6 bits per character that takes 43 characters without
        // padding. A SHA-256 digest has this size, so the challenge is as long as the verifier.
        QCOMPARE(text.size(), 43);
        // These characters would mean plain base64 or padding, and in a query they would need
        // encoding.
        QVERIFY(
            !text.contains(QLatin1Char('=')) && !text.contains(QLatin1Char('+')) && !text.contains(QLatin1Char('/')));
    }
    // RFC 7636, appendix B.
    QCOMPARE(Auth0LoginDialog::codeChallenge(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
        QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
}

void TestAuth0LoginDialog::authoriseUrlItems()
{
    Auth0LoginDialog dialog(true);
    // Built twice to show that a new attempt draws a new state, so an answer to the earlier one no
    // longer fits.
    dialog.buildAuthorizeUrl();
    const QString firstState = dialog.state();
    dialog.buildAuthorizeUrl();
    QVERIFY(dialog.state().size() >= 16);
    QVERIFY(dialog.state() != firstState);
    // The verifier comes from the argument but the state from the dialog, so the address carries
    // the state of the latest build.
    const QUrl url = dialog.authorizeUrl(QStringLiteral("verifier"));
    QCOMPARE(url.adjusted(QUrl::RemoveQuery), QUrl(QStringLiteral("https://login.dev.vraxcloud.com/authorize")));
    QStringList keys;
    for (const auto &item : QUrlQuery(url).queryItems())
        keys.append(item.first);
    // Compares the order of the items as well as their names.
    QCOMPARE(keys,
        QStringList({ "scope", "client_id", "code_challenge_method", "state", "response_type", "redirect_uri",
            "code_challenge", "audience", "realm", "grant_type" }));
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("client_id")), QStringLiteral("Qm7TzR2wXc9LbV4sKd1NfH8jYp3GuE6a"));
    // Asks for the fully decoded form, as the colon and slashes of the address may otherwise come
    // back percent-encoded.
    QCOMPARE(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded),
        QStringLiteral("http://127.0.0.1/token"));
    QCOMPARE(query.queryItemValue(QStringLiteral("code_challenge")),
        Auth0LoginDialog::codeChallenge(QStringLiteral("verifier")));
    QCOMPARE(query.queryItemValue(QStringLiteral("state")), dialog.state());
    QCOMPARE(Auth0LoginDialog(false).authorizeUrl(QStringLiteral("v")).host(), QStringLiteral("login.vraxcloud.com"));
}

void TestAuth0LoginDialog::codeComesWithTheVerifierOfTheLoadedPage()
{
    QWidget owner;
    // The owner widget deletes the dialog as its child when the test ends.
    auto *dialog = new Auth0LoginDialog(false, &owner);
    QVERIFY(dialog->minimumSize() == QSize(1024, 768));
    QSignalSpy found(dialog, &Auth0LoginDialog::foundCode);
    // The second build replaces the verifier of the first. The code must then come with the
    // verifier that matches the page loaded last.
    dialog->buildAuthorizeUrl();
    const QString firstVerifier = dialog->codeVerifier();
    dialog->buildAuthorizeUrl();
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->codeVerifier() != firstVerifier);
    // Loading is asynchronous, so the address appears in the interceptor only after the event loop
    // has run.
    QTRY_VERIFY_WITH_TIMEOUT(!m_interceptor.requested.isEmpty(), TestWaits::bound);
    const QUrl loaded = m_interceptor.requested.last();
    auto *page = static_cast<Auth0LoginWebPage *>(dialog->findChild<QWebEngineView *>()->page());
    QUrl redirect(QStringLiteral("http://127.0.0.1/token"));
    // Takes the state from the address actually loaded; with any other the page would refuse the
    // redirect silently and no code would be found.
    redirect.setQuery(QStringLiteral("code=xyz&state=") + QUrlQuery(loaded).queryItemValue(QStringLiteral("state")));
    QVERIFY(!page->acceptNavigationRequest(redirect, QWebEnginePage::NavigationTypeRedirect, true));
    // Checked without waiting: the signal passes from page to dialog within the call above.
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().at(0).toString(), QStringLiteral("xyz"));
    const QString verifier = found.first().at(1).toString();
    // Hashing the delivered verifier must give the challenge already sent, because the token
    // endpoint compares the two under PKCE.
    QCOMPARE(
        QUrlQuery(loaded).queryItemValue(QStringLiteral("code_challenge")), Auth0LoginDialog::codeChallenge(verifier));
    // The dialog closes its window itself once a code is found.
    QVERIFY(!dialog->isVisible());
}

VRAX_TEST_MAIN(TestAuth0LoginDialog)
#include "tst_auth0logindialog.moc"
