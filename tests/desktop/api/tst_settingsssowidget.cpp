#include "desktop/api/SSOConnectionManager.h"
#include "desktop/api/SSOWebDialogHelper.h"
#include "desktop/api/SettingsSsoWidget.h"
#include "desktop/widgets/ReaderNotice.h"
#include "desktop/widgets/controls/ClickableLabel.h"
#include "desktop/widgets/controls/CustomCheckBox.h"
#include "desktop/widgets/controls/CustomLineEdit.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/controls/NotificationInlineWidget.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/IdentityProvider.h"
#include "support/SecretStore.h"
#include "support/ShownText.h"
#include "support/UrlRecorder.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

// The single-sign-on settings page, down to a real login at a provider on loopback in the page's web dialog.
class TestSettingsSsoWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void buttonsFollowTheFields_data();
    void buttonsFollowTheFields();
    void managerErrorsShowAndResetTheFlow();
    void providerErrorsShowAsText();
    void enforcedSingleSignOnShowsTheStatus();
    void manualLinkOpensFromTheKeyboard();
    void saveTestsFirstThenLogsInAndAsksForRestart();

private:
    SettingsSsoWidget *page() const { return m_page.get(); }
    template<typename T> T *child(const char *name) const { return m_page->findChild<T *>(QLatin1String(name)); }
    void fill(const QString &port, bool acknowledge);

    IdentityProvider m_provider;
    quint16 m_replyPort = 0;
    std::unique_ptr<SettingsSsoWidget> m_page;
};

namespace {
const QString clientId = QStringLiteral("vrax-desktop-settings");
} // namespace

void TestSettingsSsoWidget::initTestCase()
{
    QVERIFY2(m_provider.start(clientId), qPrintable(m_provider.error()));
    m_replyPort = m_provider.replyPort();
}

void TestSettingsSsoWidget::cleanupTestCase()
{
    m_provider.stop();
    SecretStore::clear(
        QLatin1String(SSOConnectionManager::keychainService), QLatin1String(SSOConnectionManager::refreshTokenKey));
}

void TestSettingsSsoWidget::init()
{
    m_page = std::make_unique<SettingsSsoWidget>();
    m_page->show();
}

void TestSettingsSsoWidget::cleanup()
{
    m_page.reset();
}

void TestSettingsSsoWidget::fill(const QString &port, bool acknowledge)
{
    child<CustomLineEdit>("lineClientId")->setText(clientId);
    child<CustomLineEdit>("lineAuthorizationUrl")->setText(m_provider.issuer() + QStringLiteral("/auth"));
    child<CustomLineEdit>("lineTokenEndpoint")->setText(m_provider.issuer() + QStringLiteral("/token"));
    child<CustomLineEdit>("lineCallbackPath")->setText(QStringLiteral("callback"));
    child<CustomLineEdit>("linePort")->setText(port);
    child<CustomCheckBox>("cbAcknowledge")->setChecked(acknowledge);
}

void TestSettingsSsoWidget::buttonsFollowTheFields_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("acknowledge");
    QTest::addColumn<bool>("test");
    QTest::addColumn<bool>("save");
    QTest::newRow("1023") << "1023" << true << false << false;
    QTest::newRow("1024 acknowledged") << "1024" << true << true << true;
    QTest::newRow("1024 not acknowledged") << "1024" << false << true << false;
    QTest::newRow("not a number") << "80a" << true << false << false;
    QTest::newRow("empty") << "" << true << false << false;
}

void TestSettingsSsoWidget::buttonsFollowTheFields()
{
    QFETCH(QString, port);
    QFETCH(bool, acknowledge);
    QFETCH(bool, test);
    QFETCH(bool, save);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    QVERIFY(!child<CustomToolButton>("btnTestFlow")->isEnabled());
    fill(port, acknowledge);
    QCOMPARE(child<CustomToolButton>("btnTestFlow")->isEnabled(), test);
    QCOMPARE(child<CustomToolButton>("btnSave")->isEnabled(), save);
    // The labels tick their boxes.
    emit child<ClickableLabel>("lblAcknowledge")->clicked();
    QCOMPARE(child<CustomCheckBox>("cbAcknowledge")->isChecked(), !acknowledge);
}

void TestSettingsSsoWidget::managerErrorsShowAndResetTheFlow()
{
    auto *info = child<NotificationInlineWidget>("infoBoxWidget");
    QVERIFY(!info->isVisible());
    fill(QStringLiteral("1024"), true);
    // The page checks the port as a number only; the manager's own checks speak through its error.
    child<CustomLineEdit>("lineAuthorizationUrl")->setText(QStringLiteral("http://idp.example/auth"));
    child<CustomToolButton>("btnTestFlow")->click();
    QVERIFY(info->isVisible());
    QCOMPARE(SSOConnectionManager::instance()->error(), QStringLiteral("The authorization URL must use https."));
    SSOConnectionManager::instance()->setError(QString());
    QVERIFY(!info->isVisible());
}

// The identity provider's error and its description reach the box with the redirect: shown as the provider wrote
// them, never read as markup.
void TestSettingsSsoWidget::providerErrorsShowAsText()
{
    auto *info = child<NotificationInlineWidget>("infoBoxWidget");
    const QString error = QStringLiteral("access_denied <img src=file:///etc/hostname> <b>R&D</b> says no");
    SSOConnectionManager::instance()->setError(error);
    QVERIFY(info->isVisible());
    QCOMPARE(shownText(info->messageLabel()->text(), info->messageLabel()->textFormat()), error);
    SSOConnectionManager::instance()->setError(QString());
}

void TestSettingsSsoWidget::enforcedSingleSignOnShowsTheStatus()
{
    {
        AppSettings settings;
        settings.beginGroup(QStringLiteral("auth"));
        settings.setValue(QStringLiteral("authorizationUrl"), QString(m_provider.issuer() + QStringLiteral("/auth")));
        settings.setValue(QStringLiteral("tokenUrl"), QString(m_provider.issuer() + QStringLiteral("/token")));
        settings.setValue(QStringLiteral("clientID"), clientId);
        settings.setValue(QStringLiteral("port"), m_replyPort);
        settings.setValue(QStringLiteral("callbackPath"), QStringLiteral("callback"));
        settings.endGroup();
    }
    delete SSOConnectionManager::instance();
    QVERIFY(SSOConnectionManager::instance()->authorizationEnforced());
    m_page = std::make_unique<SettingsSsoWidget>();
    m_page->show();
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 2);
    const QList<QLabel *> labels = child<QWidget>("statusInfoCard")->findChildren<QLabel *>();
    QVERIFY(std::any_of(
        labels.cbegin(), labels.cend(), [](QLabel *label) { return label->text() == QLatin1String("Activated"); }));
    QVERIFY(child<QLabel>("statusLabel")->text().contains(QLatin1String("documentation")));

    // Back to a client without single sign-on for the tests that follow.
    AppSettings().remove(QStringLiteral("auth"));
    delete SSOConnectionManager::instance();
    QVERIFY(!SSOConnectionManager::instance()->authorizationEnforced());
}

void TestSettingsSsoWidget::saveTestsFirstThenLogsInAndAsksForRestart()
{
    SSOConnectionManager *manager = SSOConnectionManager::instance();
    fill(QString::number(m_replyPort), true);
    QSignalSpy tested(manager, &SSOConnectionManager::testSuccess);
    QSignalSpy opened(manager, &SSOConnectionManager::openConnectionPage);
    // No test before: Save runs the test, then the real login, without a second click. The provider's pages run in
    // the page's web dialog.
    child<CustomToolButton>("btnSave")->click();
    QTRY_COMPARE_WITH_TIMEOUT(tested.size(), 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(manager->ssoActive(), 60000);
    QCOMPARE(opened.size(), 2);
    QVERIFY2(manager->error().isEmpty(), qPrintable(manager->error()));
    QCOMPARE(manager->sub(), QLatin1String(IdentityProvider::account));
    QVERIFY(manager->authorizationEnforced());
    QCOMPARE(AppSettings().value(QStringLiteral("auth/clientID")).toString(), clientId);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    // The callback closed the login dialog.
    QTRY_VERIFY(!page()->findChild<SSOWebDialogHelper *>()->dialog());

    // Until the restart, the page shows the restart again.
    m_page = std::make_unique<SettingsSsoWidget>();
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
    manager->cancelCurrentAuth();
}

VRAX_APPLICATION_TEST_MAIN(TestSettingsSsoWidget)
// Tab goes from "Trust this device" to the text below it with the link to the manual, and on to the link, which a
// reader hears and Enter opens as a click does.
void TestSettingsSsoWidget::manualLinkOpensFromTheKeyboard()
{
    UrlRecorder browser;
    browser.handle(QStringLiteral("https"));
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    auto *trust = child<CustomCheckBox>("cbSaveRefreshToken");
    trust->setFocus(Qt::TabFocusReason);
    QTest::keyClick(trust, Qt::Key_Tab);
    auto *link = child<QLabel>("lblManualLink");
    QCOMPARE(QApplication::focusWidget(), link);
    // The next Tab goes to the link in the text, and Enter opens it.
    QTest::keyClick(link, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);
    // Qt keeps the focus on the text: a reader is told of the link as a notification.
    QTRY_VERIFY(m_page->findChild<ReaderNotice *>());
    QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(m_page->findChild<ReaderNotice *>());
    QTRY_COMPARE(notice->text(QAccessible::Name), QStringLiteral("Vrax Polyvane and Vrax app for Desktop Manual"));
    QCOMPARE(notice->role(), QAccessible::Notification);
    QVERIFY(!notice->state().invisible);
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(browser.urls,
        QList<QUrl>(
            { QUrl(QStringLiteral("https://docs.vraxcloud.com/manuals/vrax_polyvane_and_desktop_manual.pdf")) }));
}

#include "tst_settingsssowidget.moc"
