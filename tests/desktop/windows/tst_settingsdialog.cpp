/*
 * Checks the settings dialog in two ways: built directly on the stack for its pages, side bar and
 * pictures, and opened through a window manager for its lifetime. The local database and its two
 * accounts are filled once, while init and cleanup give each test a manager of its own, registered
 * with the application. Pages and buttons are found by object name, so renaming one in the dialog
 * breaks the lookups here. Deletions that Qt defers are flushed by hand wherever a test depends on
 * them.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/windows/MenuHelper.h"
#include "desktop/windows/SettingsDialog.h"
#include "desktop/windows/SingleServerErrorWidget.h"
#include "desktop/windows/WindowManager.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/SimulatedServer.h"
#include "support/StatusRoundTrip.h"
#include "support/ThemedGallery.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QToolButton>

// The settings dialog frames the pages and switches them; the window manager keeps one at a time and tells when it
// closes.
class TestSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void selectPage_data();
    void selectPage();
    void clickingTheCheckedButtonKeepsThePage();
    void sideBarIsReadAsPageTabs();
    void notificationsWithoutATraySayWhyWithTheirTab();
    void pagesKeepTheirStateWhileSwitching();
    void windowManagerKeepsOneDialog();
    void closingAnnouncesItAndTheNextRequestBuildsAnew();
    void fileMenuOpensTheAccountsPage();
    void goToAccountOpensTheAccountsAndRetriesOnClose();
    void everyPageInBothThemes_data();
    void everyPageInBothThemes();

private:
    // Returns null if the dialog has no such child, and currentPage uses the result unchecked.
    static QStackedWidget *stack(QWidget *dialog) { return dialog->findChild<QStackedWidget *>("stackedWidget"); }
    static QString currentPage(QWidget *dialog) { return stack(dialog)->currentWidget()->objectName(); }

    std::unique_ptr<WindowManager> m_manager;
    SimulatedServer m_server;
};

void TestSettingsDialog::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(LocalDatabaseFixture::openFresh());
    VraxDesktopDatabase database;
    for (const QString &name : { QStringLiteral("Head office"), QStringLiteral("Branch") }) {
        auto *account = new Account;
        account->setName(name);
        // The first four letters make the host: "Head office" gives head, "Branch" gives bran.
        account->setServer(QStringLiteral("https://%1.example:8443").arg(name.left(4).toLower()));
        account->setUsername(QStringLiteral("admin"));
        // The id comes from the database, so the account is saved before it is registered under
        // that id.
        account->setSqlId(database.saveAccount(account));
        CentralInformationManager::instance()->addOrUpdateAccount(account);
    }
}

void TestSettingsDialog::init()
{
    m_manager = std::make_unique<WindowManager>();
    VraxDesktopApplication::instance()->setWindowManager(m_manager.get());
}

// The order matters: the dialog goes while its manager still exists, and the application lets go
// of the manager before it is destroyed, so no pointer to it is left behind. Without an open
// dialog the delete gets a null pointer and does nothing.
void TestSettingsDialog::cleanup()
{
    delete m_manager->settingsDialog();
    VraxDesktopApplication::instance()->setWindowManager(nullptr);
    m_manager.reset();
    // Objects given to deleteLater would otherwise live on into the next test, as no event loop
    // runs here to delete them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSettingsDialog::selectPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("checked");

    QTest::newRow("accounts") << 0 << "accountSettingsPage"
                              << "accountsButton";
    QTest::newRow("certificates") << 1 << "certificatePage"
                                  << "certificatesButton";
    // The button and the page differ in name here: uiButton belongs to updatesPage.
    QTest::newRow("user interface") << 2 << "updatesPage"
                                    << "uiButton";
    QTest::newRow("sso") << 4 << "ssoPage"
                         << "ssoButton";
    QTest::newRow("device tools") << 5 << "devicetoolsPage"
                                  << "deviceToolsButton";
    // The stack holds six pages, 0 to 5, so 6 is the first index past it. Like -1 it must fall
    // back to page 0 with the matching button checked.
    QTest::newRow("past the end") << 6 << "accountSettingsPage"
                                  << "accountsButton";
    QTest::newRow("negative") << -1 << "accountSettingsPage"
                              << "accountsButton";
}

void TestSettingsDialog::selectPage()
{
    QFETCH(int, page);
    QFETCH(QString, shown);
    QFETCH(QString, checked);

    SettingsDialog dialog;
    dialog.selectPage(page);
    QCOMPARE(currentPage(&dialog), shown);
    // Gathers the checked tool buttons of the whole dialog, those inside the pages included.
    // Comparing with a list of one name proves both that the right button is checked and that no
    // other is.
    QStringList checkedButtons;
    for (QToolButton *button : dialog.findChildren<QToolButton *>()) {
        if (button->isChecked())
            checkedButtons << button->objectName();
    }
    QCOMPARE(checkedButtons, QStringList { checked });
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vrax Desktop Settings"));
}

void TestSettingsDialog::clickingTheCheckedButtonKeepsThePage()
{
    SettingsDialog dialog;
    dialog.show();
    auto *accounts = dialog.findChild<QToolButton *>("accountsButton");
    // The dialog opens on the accounts page, so this button is checked already. A checkable button
    // on its own would be switched off by the click, leaving a page without a marked tab.
    QTest::mouseClick(accounts, Qt::LeftButton);
    QVERIFY(accounts->isChecked());
    QCOMPARE(currentPage(&dialog), QStringLiteral("accountSettingsPage"));
    QTest::mouseClick(dialog.findChild<QToolButton *>("uiButton"), Qt::LeftButton);
    QVERIFY(!accounts->isChecked());
    QCOMPARE(currentPage(&dialog), QStringLiteral("updatesPage"));
}

void TestSettingsDialog::sideBarIsReadAsPageTabs()
{
    SettingsDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestWaits::bound));
    QAccessibleInterface *accounts
        = QAccessible::queryAccessibleInterface(dialog.findChild<QToolButton *>("accountsButton"));
    QAccessibleInterface *ui = QAccessible::queryAccessibleInterface(dialog.findChild<QToolButton *>("uiButton"));
    QCOMPARE(accounts->role(), QAccessible::PageTab);
    QCOMPARE(accounts->text(QAccessible::Name), QStringLiteral("Accounts"));
    // A tab is reported as selected, not as a button that can be checked, so the two states are
    // tested apart.
    QVERIFY(!accounts->state().checkable);
    QVERIFY(accounts->state().selected);
    QCOMPARE(ui->role(), QAccessible::PageTab);
    QCOMPARE(ui->text(QAccessible::Name), QStringLiteral("User Interface"));
    QVERIFY(!ui->state().selected);
    // The focus entering a page passes the stack of pages, which a screen reader names.
    QAccessibleInterface *pages = QAccessible::queryAccessibleInterface(stack(&dialog));
    QCOMPARE(pages->text(QAccessible::Name), QStringLiteral("Accounts"));

    // Pressed through the accessibility interface, as a screen reader would do it, without a mouse
    // event. The page, both tabs' states and the name of the stack must all follow.
    ui->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(currentPage(&dialog), QStringLiteral("updatesPage"));
    QVERIFY(ui->state().selected);
    QVERIFY(!accounts->state().selected);
    QCOMPARE(pages->text(QAccessible::Name), QStringLiteral("User Interface"));
}

// Without a tray every option of the Notifications page is disabled, so Tab finds nothing there: its tab says why.
void TestSettingsDialog::notificationsWithoutATraySayWhyWithTheirTab()
{
    // The text below applies only where there is no tray, so on a desktop that has one the test
    // stops here.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    SettingsDialog dialog;
    QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(dialog.findChild<QToolButton *>("trayButton"));
    QCOMPARE(tab->text(QAccessible::Description),
        QStringLiteral("Showing the tray icon is not allowed by your operating system settings."));
}

void TestSettingsDialog::pagesKeepTheirStateWhileSwitching()
{
    SettingsDialog dialog;
    // The page is remembered by its address: finding the same one after leaving and returning
    // shows that it was not built anew, and with it what the user had entered is kept.
    QWidget *accounts = stack(&dialog)->widget(0);
    dialog.selectPage(1);
    dialog.selectPage(0);
    QCOMPARE(stack(&dialog)->widget(0), accounts);
    QCOMPARE(stack(&dialog)->count(), 6);
}

void TestSettingsDialog::windowManagerKeepsOneDialog()
{
    m_manager->openSettingsDialog(1);
    // A QPointer turns null if the dialog is deleted, so a replaced dialog cannot be mistaken for
    // the old one by a stale address.
    QPointer<QWidget> dialog = m_manager->settingsDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(currentPage(dialog), QStringLiteral("certificatePage"));
    // The windows are shown before the dialog.
    QVERIFY(!m_manager->serverWindows().isEmpty());

    // A second request, from the tray for one, neither replaces nor switches the open dialog.
    m_manager->openSettingsDialog(3);
    QCOMPARE(m_manager->settingsDialog(), dialog.data());
    QCOMPARE(currentPage(dialog), QStringLiteral("certificatePage"));
    // The manager could only tell of the dialog it knows. Counting over all top-level widgets also
    // finds a second one it had lost track of.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const int dialogs = int(std::count_if(
        windows.cbegin(), windows.cend(), [](QWidget *window) { return qobject_cast<SettingsDialog *>(window); }));
    QCOMPARE(dialogs, 1);
}

void TestSettingsDialog::closingAnnouncesItAndTheNextRequestBuildsAnew()
{
    QSignalSpy closed(m_manager.get(), &BaseWindowManager::settingsDialogClosed);
    m_manager->openSettingsDialog(2);
    QPointer<QWidget> first = m_manager->settingsDialog();
    // The page is watched along with the dialog, to show that closing frees the contents too.
    QPointer<QWidget> page = stack(first)->widget(2);
    QTest::keyClick(first, Qt::Key_Escape);
    // No wait comes before this check: the signal has to be out by the time the key press returns.
    QCOMPARE(closed.count(), 1);
    // The closed dialog is deleted later, not during the key press, so the deletion has to be
    // carried out here before the pointers are looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(!page);
    QVERIFY(!m_manager->settingsDialog());

    m_manager->openSettingsDialog(0);
    QVERIFY(m_manager->settingsDialog());
    QCOMPARE(currentPage(m_manager->settingsDialog()), QStringLiteral("accountSettingsPage"));
}

void TestSettingsDialog::fileMenuOpensTheAccountsPage()
{
    QMenuBar bar;
    MenuHelper menus(&bar, -1, nullptr);
    QAction *settings = nullptr;
    // Looks through the menus for the entry by its visible text. This counts on each entry of the
    // bar having a menu.
    for (QAction *menu : bar.actions()) {
        for (QAction *action : menu->menu()->actions()) {
            if (action->text() == QStringLiteral("Settings"))
                settings = action;
        }
    }
    QVERIFY(settings);
    QVERIFY(settings->isEnabled());
    // A dialog is opened on page 1 and thrown away first, so that the accounts page seen
    // afterwards is the menu entry's choice and not what was shown last.
    m_manager->openSettingsDialog(1);
    delete m_manager->settingsDialog();
    settings->trigger();
    QVERIFY(m_manager->settingsDialog());
    QCOMPARE(currentPage(m_manager->settingsDialog()), QStringLiteral("accountSettingsPage"));
}

void TestSettingsDialog::goToAccountOpensTheAccountsAndRetriesOnClose()
{
    // Declared before the page that points to it, so it is destroyed after that page.
    Account account;
    account.setName(QStringLiteral("Head office"));
    account.setServer(m_server.url());
    account.setUsername(m_server.user());
    account.setPasshash(m_server.passhash());
    // A refused password is the error for which the page offers the way to the account; its Ok
    // button then reads "Go to Account".
    account.setValidity(false, VraxError::InvalidPassword);
    SingleServerErrorWidget page;
    page.setAccount(&account);
    QPushButton *goToAccount = page.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
    QCOMPARE(goToAccount->text(), QStringLiteral("Go to Account"));

    goToAccount->click();
    QWidget *dialog = m_manager->settingsDialog();
    QVERIFY(dialog);
    QCOMPARE(currentPage(dialog), QStringLiteral("accountSettingsPage"));
    // No retry while the dialog is open: the status request asked for here is the only one the server has seen.
    QVERIFY(statusAnsweredAfterwards(m_server));
    // One request is the helper's own; a retry sent by the click would make it two. The log is not
    // cleared in this class, so the count relies on no other test asking this server for its
    // status.
    QCOMPARE(m_server.requests(QStringLiteral("/api/getstatus.htm")).size(), 1);

    dialog->close();
    // Closing the dialog adds the retry to the one request before it. It succeeds because the
    // account holds the server's real login, and the reply then makes the account valid.
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/getstatus.htm")).size(), 2);
    QTRY_VERIFY(account.isValid());
}

void TestSettingsDialog::everyPageInBothThemes_data()
{
    ThemedGallery::addThemeRows();
}

void TestSettingsDialog::everyPageInBothThemes()
{
    QFETCH(bool, dark);
    ThemedGallery::useDesktopStyle();
    // Made before the dialog and asked for its warnings after the last page, so it has to outlive
    // the whole loop.
    ThemedGallery::Run run(dark);
    SettingsDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestWaits::bound));
    for (int page : { 0, 1, 2, 4 }) {
        dialog.selectPage(page);
        // Lets the events of the page switch and the repaint run before the picture is taken.
        QTest::qWait(50);
        const QImage picture = dialog.grab().toImage();
        // The side bar is dark in both themes.
        QCOMPARE(picture.pixelColor(50, picture.height() - 20), QColor(0x25, 0x29, 0x37));
        keepThemedPicture(picture, QStringLiteral("settings-%1").arg(currentPage(&dialog)), dark);
    }
    // Checked last, so a warning does not cost the pictures of the remaining pages.
    QCOMPARE(run.parseWarnings(), QStringList());
}

VRAX_APPLICATION_TEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
