/*
 * Drives SSOWebDialogHelper through whole logins: it opens a dialog on the token page, lets the
 * web engine load it and spies on tokenReceived and error. Faults set on the simulated server
 * before the dialog opens steer the load to the welcome page, the error page or a page that keeps
 * the engine busy. Outcomes arrive asynchronously, so the tests wait with a time limit, and
 * QPointer tells them when a dialog has really been destroyed. The comparison of page addresses is
 * tested apart, as a static function without any dialog.
 */
#include "desktop/api/SSOWebDialogHelper.h"
#include "desktop/api/SsoWebPopupDialog.h"
#include "support/BusyPage.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QWebEnginePage>
#include <QtTest>

using VraxSim::Fault;

// The single-sign-on web login dialog in a real web engine, against the simulated server's pages.
class TestSSOWebDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void tokenPageHandsOverItsText();
    void welcomePageAsksForTheTokenAgain();
    void errorPages_data();
    void errorPages();
    void unreachablePageIsAnError();
    void onlyTheRequestedPageCounts_data();
    void onlyTheRequestedPageCounts();
    void oneDialogAtATime();
    void clientSideDialogReportsNothing();
    void dialogClosedWhileReadingTheTokenReportsNothing();

private:
    QUrl tokenPage() const { return QUrl(m_server.url() + QStringLiteral("/getdesktoptoken.htm")); }

    SimulatedServer m_server;
};

void TestSSOWebDialog::initTestCase()
{
    QVERIFY(m_server.start());
}

// Qt Test calls this before each test function and each data row, so a redirect set by one row
// cannot reach the next.
void TestSSOWebDialog::init()
{
    m_server.clearFaults();
    m_server.clearRequests();
}

void TestSSOWebDialog::tokenPageHandsOverItsText()
{
    SSOWebDialogHelper helper;
    QSignalSpy token(&helper, &SSOWebDialogHelper::tokenReceived);
    // With false the dialog reports its outcome through the helper's signals; with true, as in
    // clientSideDialogReportsNothing, it stays silent.
    helper.showAuthDialog(tokenPage(), false);
    QVERIFY(helper.dialog());
    QVERIFY(helper.dialog()->isModal());
    QCOMPARE(helper.dialog()->size(), QSize(800, 800));
    QTRY_COMPARE_WITH_TIMEOUT(token.size(), 1, TestWaits::bound);
    QCOMPARE(token.first().at(0).toString(), m_server.token());
    // Handing over the token does not close the dialog; the receiver does.
    QVERIFY(helper.dialog());
    helper.closeAuthDialog();
    // The helper forgets the dialog at once, so no waiting is needed here, unlike for the
    // destruction of the dialog object in oneDialogAtATime.
    QVERIFY(!helper.dialog());
}

void TestSSOWebDialog::welcomePageAsksForTheTokenAgain()
{
    VraxSim::Fault toWelcome = Fault::of(Fault::Redirect);
    toWelcome.location = "/welcome.htm";
    // The redirect applies to one request. The first load ends on the welcome page, and the
    // repeated request for the token page then gets the real token; a lasting redirect would lead
    // back to the welcome page again.
    toWelcome.times = 1;
    m_server.setFault(QStringLiteral("/getdesktoptoken.htm"), toWelcome);
    SSOWebDialogHelper helper;
    QSignalSpy token(&helper, &SSOWebDialogHelper::tokenReceived);
    helper.showAuthDialog(tokenPage(), false);
    QTRY_COMPARE_WITH_TIMEOUT(token.size(), 1, TestWaits::bound);
    QCOMPARE(token.first().at(0).toString(), m_server.token());
    // One request that was redirected and one that the dialog made after the welcome page.
    QCOMPARE(m_server.requests(QStringLiteral("/getdesktoptoken.htm")).size(), 2);
}

void TestSSOWebDialog::errorPages_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("message");
    // The message is taken from the errormsg item of the address and percent-decoded:
    // "Access%20denied" arrives as "Access denied". Without a query the error is still reported,
    // with an empty text.
    QTest::newRow("with message") << "?errormsg=Access%20denied"
                                  << "Access denied";
    QTest::newRow("without query") << ""
                                   << "";
}

void TestSSOWebDialog::errorPages()
{
    QFETCH(QString, query);
    QFETCH(QString, message);
    VraxSim::Fault toError = Fault::of(Fault::Redirect);
    toError.location = "/error.htm" + query.toUtf8();
    m_server.setFault(QStringLiteral("/getdesktoptoken.htm"), toError);
    // The error page gets a body of its own, yet the expected message comes from the query and not
    // from this text.
    m_server.setFault(QStringLiteral("/error.htm"), Fault::replacedBody("\"error\""));
    SSOWebDialogHelper helper;
    QSignalSpy failed(&helper, &SSOWebDialogHelper::error);
    QSignalSpy token(&helper, &SSOWebDialogHelper::tokenReceived);
    helper.showAuthDialog(tokenPage(), false);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, TestWaits::bound);
    QCOMPARE(failed.first().at(0).toString(), message);
    QVERIFY(token.isEmpty());
}

void TestSSOWebDialog::unreachablePageIsAnError()
{
    SSOWebDialogHelper helper;
    QSignalSpy failed(&helper, &SSOWebDialogHelper::error);
    // The address points away from the simulated server to a port where no web server is expected,
    // so the load itself fails and the dialog's fixed text is reported instead of a message from a
    // page.
    helper.showAuthDialog(QUrl(QStringLiteral("http://127.0.0.1:1/getdesktoptoken.htm")), false);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, TestWaits::bound);
    QCOMPARE(failed.first().at(0).toString(), QStringLiteral("Unable to load login page."));
}

void TestSSOWebDialog::onlyTheRequestedPageCounts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("same");
    const QString requested = QStringLiteral("https://vrax.example:8443/getdesktoptoken.htm");
    QTest::newRow("same") << requested << true;
    // Query and fragment are ignored, so "?a=1#top" still counts as the requested page. A
    // difference in scheme, host, port or path makes it another page, as the rows below show one
    // at a time.
    QTest::newRow("query and fragment") << requested + QStringLiteral("?a=1#top") << true;
    QTest::newRow("other scheme") << "http://vrax.example:8443/getdesktoptoken.htm" << false;
    QTest::newRow("other port") << "https://vrax.example:9443/getdesktoptoken.htm" << false;
    QTest::newRow("other host") << "https://evil.example:8443/getdesktoptoken.htm" << false;
    QTest::newRow("other path") << "https://vrax.example:8443/login.htm" << false;
}

void TestSSOWebDialog::onlyTheRequestedPageCounts()
{
    QFETCH(QString, page);
    QFETCH(bool, same);
    QCOMPARE(SsoWebPopupDialog::isRequestedPage(
                 QUrl(page), QUrl(QStringLiteral("https://vrax.example:8443/getdesktoptoken.htm"))),
        same);
}

void TestSSOWebDialog::oneDialogAtATime()
{
    SSOWebDialogHelper helper;
    helper.showAuthDialog(tokenPage(), false);
    // QPointer turns null when the dialog is destroyed, which lets the test watch it without
    // holding a dangling pointer.
    QPointer<WebPopupDialog> first = helper.dialog();
    helper.showAuthDialog(tokenPage(), true);
    // Opening a second dialog disposes of the first. The wait also accepts a destruction that
    // happens later, from the event loop.
    QTRY_VERIFY(first.isNull());
    QVERIFY(helper.dialog());
    // Closing by the user (reject) forgets the dialog too.
    QPointer<WebPopupDialog> second = helper.dialog();
    second->reject();
    QTRY_VERIFY(second.isNull());
    QVERIFY(!helper.dialog());
}

void TestSSOWebDialog::clientSideDialogReportsNothing()
{
    SSOWebDialogHelper helper;
    QSignalSpy failed(&helper, &SSOWebDialogHelper::error);
    QSignalSpy token(&helper, &SSOWebDialogHelper::tokenReceived);
    helper.showAuthDialog(tokenPage(), true);
    // The page exists once the dialog does, so the spy can be attached only after showAuthDialog.
    // The load finishes in a later turn of the event loop and is not missed.
    QSignalSpy loaded(helper.dialog()->page(), &QWebEnginePage::loadFinished);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, TestWaits::bound);
    QVERIFY(failed.isEmpty());
    QVERIFY(token.isEmpty());
    helper.closeAuthDialog();
}

// The engine answers a read of the page still running from the page's destructor, with an empty text: the dialog
// is half gone by then, and an empty text is no token.
void TestSSOWebDialog::dialogClosedWhileReadingTheTokenReportsNothing()
{
    // The body carries a real token, so an answer taken from this page would show up as a
    // tokenReceived signal.
    m_server.setFault(QStringLiteral("/getdesktoptoken.htm"), Fault::cannedBody(busyPage(m_server.token().toUtf8())));
    SSOWebDialogHelper helper;
    QSignalSpy failed(&helper, &SSOWebDialogHelper::error);
    QSignalSpy token(&helper, &SSOWebDialogHelper::tokenReceived);
    helper.showAuthDialog(tokenPage(), false);
    const QPointer<WebPopupDialog> dialog = helper.dialog();
    // Closed in the same turn as the dialog asks for the text (its own handler of the signal runs first): however
    // fast the page answers, the answer finds the dialog closing.
    QSignalSpy loaded(dialog->page(), &QWebEnginePage::loadFinished);
    // Qt calls slots in the order they were connected. This connection must therefore come after
    // showAuthDialog, where the dialog attaches its own handler, and after the spy, which has to
    // count the signal before the dialog closes.
    connect(dialog->page(), &QWebEnginePage::loadFinished, &helper, &SSOWebDialogHelper::closeAuthDialog);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, TestWaits::bound);
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(failed.isEmpty());
    QVERIFY(token.isEmpty());
}

VRAX_TEST_MAIN(TestSSOWebDialog)
#include "tst_ssowebdialog.moc"
