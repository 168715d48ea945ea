/*
 * Operates the accounts page as a user would and compares what it shows with the stored rows, the
 * account registry, the trusted certificates and the recorded window calls. Accounts have to be
 * added before makePage() for the page to list them, and an answer has to be queued in m_answerer
 * before the click that opens the question. Rows are addressed by number, in the order in which
 * the accounts were added. init() opens a fresh database and cleanup() empties the registry and
 * the trust store, which outlive a single test.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/SettingsAccountWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/storage/TrustManager.h"
#include "desktop/viewkit/VraxListView.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RecordingServices.h"
#include "support/SimulatedServer.h"
#include "support/TestCertificates.h"
#include "support/ThemedGallery.h"

#include <QAccessible>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlTableModel>

// The accounts page lists the stored accounts and deletes them with their server key, their window and, once no
// account uses the host any more, the host's trusted certificate.
class TestSettingsAccountWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void removeButtonFollowsSelectionAndCount_data();
    void removeButtonFollowsSelectionAndCount();
    void lastAccountIsNeverDeleted();
    void answeringNoChangesNothing_data();
    void answeringNoChangesNothing();
    void confirmationNamesTheAccount_data();
    void confirmationNamesTheAccount();
    void removeButtonIsNoCloseCross_data();
    void removeButtonIsNoCloseCross();
    void deletionRemovesRowAccountAndUnusedCertificate_data();
    void deletionRemovesRowAccountAndUnusedCertificate();
    void applicationKeyIsDeletedBeforeTheCertificate();
    void refusedRowRemovalKeepsTheAccount();
    void rowsInBothThemes_data();
    void rowsInBothThemes();
    void rowsReadAsTheirAccounts();
    void listIsReadAsItsAccountsWithTheFirstCurrent();
    void rowsTellTheirApiV2Marks_data();
    void rowsTellTheirApiV2Marks();

private:
    int addAccount(const QString &name, const QString &server, const APIkey::Token &key = {});
    void makePage();
    void selectRow(int row);
    // Finds the button by its object name, so renaming it in the page makes this return null and
    // the tests crash rather than fail.
    QPushButton *button(const char *name) const { return m_page->findChild<QPushButton *>(QLatin1String(name)); }
    VraxListView *list() const { return m_page->findChild<VraxListView *>(QStringLiteral("listView")); }
    // Counts in the table itself and not through the page's model, which could show a row as gone
    // although the database still has it.
    int storedRows() const
    {
        return LocalDatabaseFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM accounts")).toInt();
    }

    SimulatedServer m_server;
    QString m_apiUrl;
    // One certificate serves for several host names: the trust store is asked by host, and these
    // tests never compare the certificate with the name.
    QSslCertificate m_certificate;
    // The application object is given a plain pointer to this member, once for the whole run.
    // init() therefore clears the recorded calls instead of replacing the object.
    RecordingWindowManager m_windows;
    // Empty until makePage() runs, so button() and list() must not be called before.
    std::unique_ptr<SettingsAccountWidget> m_page;
    std::unique_ptr<MessageBoxAnswerer> m_answerer;
};

void TestSettingsAccountWidget::initTestCase()
{
    QVERIFY(m_server.start());
    // Address of the server's API v2 listener. Only the test that deletes a key on the server uses
    // it; the others work with example hosts that are not contacted.
    m_apiUrl = m_server.listenApiV2();
    QVERIFY(!m_apiUrl.isEmpty());
    m_certificate = createTestCertificate().certificate;
    QVERIFY(!m_certificate.isNull());
    VraxDesktopApplication::instance()->setWindowManager(&m_windows);
}

void TestSettingsAccountWidget::init()
{
    QVERIFY(LocalDatabaseFixture::openFresh());
    m_windows.calls.clear();
    m_server.clearRequests();
    // A new one for each test, so that neither shown boxes nor unused answers are carried over.
    m_answerer = std::make_unique<MessageBoxAnswerer>();
}

void TestSettingsAccountWidget::cleanup()
{
    // The page goes before the accounts, because its rows read the live account objects.
    m_page.reset();
    m_answerer.reset();
    CentralInformationManager *registry = CentralInformationManager::instance();
    for (int id : registry->sqlIds())
        registry->removeAccount(id);
    TrustManager *trust = TrustManager::instance();
    // keys() returns a list of its own, so removing entries inside the loop does not disturb the
    // iteration.
    for (const QString &host : trust->certificates().keys())
        trust->remove(host);
    // Completes queued deletions now, so that they do not run into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Stores the account in the database and registers it under the same id, which is returned. The
// username is "admin" throughout, and the expected row texts rely on that. Without a token
// argument the account has no key; an empty name is allowed.
int TestSettingsAccountWidget::addAccount(const QString &name, const QString &server, const APIkey::Token &key)
{
    auto *account = new Account;
    account->setName(name);
    account->setServer(server);
    account->setUsername(QStringLiteral("admin"));
    account->setApiKey(key);
    // The id comes from the database row and must be set before the registration, since the
    // registry finds accounts by it.
    account->setSqlId(VraxDesktopDatabase().saveAccount(account));
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    return account->sqlId();
}

void TestSettingsAccountWidget::makePage()
{
    m_page = std::make_unique<SettingsAccountWidget>();
    m_page->resize(700, 400);
    m_page->show();
    // Focus and painting need a window that is really on screen. If this fails, only the helper
    // returns and the test itself goes on.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestSettingsAccountWidget::selectRow(int row)
{
    // Makes the row current through the view, which also selects it. The keyboard test further
    // down shows that a row can be current without being selected.
    list()->setCurrentIndex(list()->model()->index(row, 0));
}

// The button needs a selected row and at least two accounts, since the last one has to stay.
void TestSettingsAccountWidget::removeButtonFollowsSelectionAndCount_data()
{
    QTest::addColumn<int>("accounts");
    QTest::addColumn<bool>("enabledAfterSelection");
    QTest::newRow("one account") << 1 << false;
    QTest::newRow("two accounts") << 2 << true;
    QTest::newRow("three accounts") << 3 << true;
}

void TestSettingsAccountWidget::removeButtonFollowsSelectionAndCount()
{
    QFETCH(int, accounts);
    QFETCH(bool, enabledAfterSelection);
    for (int i = 0; i < accounts; ++i)
        addAccount(QStringLiteral("Site %1").arg(i), QStringLiteral("https://site%1.example").arg(i));
    makePage();
    QCOMPARE(list()->model()->rowCount(), accounts);
    // Opening the page selects nothing, so the button starts disabled even with several accounts.
    QVERIFY(!button("removeButton")->isEnabled());
    selectRow(0);
    QCOMPARE(button("removeButton")->isEnabled(), enabledAfterSelection);
    // A change that selects nothing new disables the button again.
    list()->selectionModel()->clearSelection();
    QVERIFY(!button("removeButton")->isEnabled());
}

void TestSettingsAccountWidget::lastAccountIsNeverDeleted()
{
    addAccount(QStringLiteral("Only"), QStringLiteral("https://only.example"));
    makePage();
    selectRow(0);
    // click() does nothing on a disabled button. Emitting the signal directly reaches the slot
    // behind it and shows that it refuses the last account by itself.
    emit button("removeButton")->clicked();
    // Leaves time for a message box that would open with a delay.
    QTest::qWait(100);
    QVERIFY(m_answerer->shown().isEmpty());
    QCOMPARE(storedRows(), 1);
    QCOMPARE(CentralInformationManager::instance()->accountCount(), 1);
}

void TestSettingsAccountWidget::answeringNoChangesNothing_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    // NoButton is this test's sign for queueing no answer at all, which stands for a question
    // closed without a choice.
    QTest::newRow("no") << QMessageBox::No;
    QTest::newRow("closed") << QMessageBox::NoButton;
}

void TestSettingsAccountWidget::answeringNoChangesNothing()
{
    QFETCH(QMessageBox::StandardButton, answer);
    addAccount(QStringLiteral("One"), QStringLiteral("https://one.example"));
    addAccount(QStringLiteral("Two"), QStringLiteral("https://two.example"));
    makePage();
    selectRow(1);
    if (answer != QMessageBox::NoButton)
        m_answerer->answerNext(answer);
    // The question is opened and answered inside click(), so the results can be checked right
    // after it.
    button("removeButton")->click();
    QCOMPARE(m_answerer->shown().size(), 1);
    QCOMPARE(m_answerer->shown().first().icon, QMessageBox::Warning);
    QCOMPARE(m_answerer->shown().first().title, QStringLiteral("Delete Account"));
    QCOMPARE(m_answerer->shown().first().text, QStringLiteral("Are you sure you want to delete this account?"));
    QCOMPARE(storedRows(), 2);
    QCOMPARE(CentralInformationManager::instance()->accountCount(), 2);
    QVERIFY(m_windows.calls.isEmpty());
}

void TestSettingsAccountWidget::confirmationNamesTheAccount_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("other");
    // The name contains markup on purpose. Each row also gives the name of the account that was
    // not selected, which must not appear in the question.
    QTest::newRow("first") << 0 << QStringLiteral("Head <b>office</b>") << QStringLiteral("Branch");
    QTest::newRow("second") << 1 << QStringLiteral("Branch") << QStringLiteral("Head <b>office</b>");
}

// The question says which account goes, with the name as the user gave it: plain text, not markup.
void TestSettingsAccountWidget::confirmationNamesTheAccount()
{
    QFETCH(int, row);
    QFETCH(QString, named);
    QFETCH(QString, other);
    addAccount(QStringLiteral("Head <b>office</b>"), QStringLiteral("https://head.example"));
    addAccount(QStringLiteral("Branch"), QStringLiteral("https://branch.example"));
    makePage();
    selectRow(row);
    m_answerer->answerNext(QMessageBox::No);
    button("removeButton")->click();
    QCOMPARE(m_answerer->shown().size(), 1);
    const MessageBoxAnswerer::Shown &shown = m_answerer->shown().first();
    QCOMPARE(shown.text, QStringLiteral("Are you sure you want to delete this account?"));
    // The tags must arrive unchanged: neither stripped nor escaped. Together with the plain text
    // format checked below, the user then reads "Head <b>office</b>" literally.
    QVERIFY2(shown.informativeText.contains(named), qPrintable(shown.informativeText));
    QVERIFY2(!shown.informativeText.contains(other), qPrintable(shown.informativeText));
    QCOMPARE(shown.textFormat, Qt::PlainText);
    // Enter must not delete: the question opens on "No".
    QCOMPARE(shown.defaultButton, QMessageBox::No);
    // The default button alone does not settle what Enter does, because a focused push button
    // takes the key first.
    QCOMPARE(shown.focusedButton, QMessageBox::No);
    QCOMPARE(storedRows(), 2);
}

void TestSettingsAccountWidget::removeButtonIsNoCloseCross_data()
{
    ThemedGallery::addThemeRows();
}

// Beside the plus that adds an account, the button that removes one must not look like the cross that closes.
void TestSettingsAccountWidget::removeButtonIsNoCloseCross()
{
    QFETCH(bool, dark);
    ThemedGallery::useDesktopStyle();
    // The theme has to be in place before the page is built, and it stays in force until this
    // object goes out of scope at the end of the test.
    ThemedGallery::Run run(dark);
    addAccount(QStringLiteral("One"), QStringLiteral("https://one.example"));
    makePage();
    // Both icons are drawn at the same size and compared by their pixels, so a copy of the cross
    // under another resource name would be noticed too.
    const QImage shown = button("removeButton")->icon().pixmap(24).toImage();
    const QString cross = dark ? QStringLiteral(":/common/remove_icon_dark") : QStringLiteral(":/common/remove_icon");
    // An empty image would also differ from the cross, so it has to be ruled out first.
    QVERIFY(!shown.isNull());
    QVERIFY(shown != QIcon(cross).pixmap(24).toImage());
    QCOMPARE(button("removeButton")->accessibleName(), QStringLiteral("Remove an account"));
    QCOMPARE(button("removeButton")->toolTip(), QStringLiteral("Remove an account"));
}

void TestSettingsAccountWidget::deletionRemovesRowAccountAndUnusedCertificate_data()
{
    QTest::addColumn<QString>("otherServer");
    QTest::addColumn<bool>("certificateKept");
    QTest::newRow("host used only by the deleted account") << "https://other.example" << false;
    // The two accounts differ in the port, 9443 against 8443. Certificates are kept by host name
    // alone, so the other account still counts as a user of the host.
    QTest::newRow("host still used by another account") << "https://shared.example:9443" << true;
}

void TestSettingsAccountWidget::deletionRemovesRowAccountAndUnusedCertificate()
{
    QFETCH(QString, otherServer);
    QFETCH(bool, certificateKept);
    // Added first, so it is row 0 and the account to delete is row 1.
    const int kept = addAccount(QStringLiteral("Kept"), otherServer);
    const int removed = addAccount(QStringLiteral("Removed"), QStringLiteral("https://shared.example:8443"));
    TrustManager::instance()->add(QStringLiteral("shared.example"), m_certificate);
    makePage();
    selectRow(1);
    m_answerer->answerNext(QMessageBox::Yes);
    button("removeButton")->click();

    QCOMPARE(storedRows(), 1);
    QCOMPARE(list()->model()->rowCount(), 1);
    QVERIFY(!CentralInformationManager::instance()->contains(removed));
    // With the other account on other.example nobody uses the host any more and the certificate
    // goes; with shared.example:9443 it stays.
    QCOMPARE(TrustManager::instance()->contains(QStringLiteral("shared.example")), certificateKept);
    // The deleted account's window closes and the one left opens, behind the settings.
    QCOMPARE(m_windows.calls,
        (QStringList { QStringLiteral("closeServerWindow %1").arg(removed),
            QStringLiteral("openServerWindowBehind %1").arg(kept) }));
    // No key of the client's own: nothing was asked of the server.
    QVERIFY(m_server.requests().isEmpty());
}

// Follows the order of a deletion that needs the server: the account leaves the registry at once,
// then the key is deleted by request, then the certificate is dropped, and at last the account
// object is destroyed.
void TestSettingsAccountWidget::applicationKeyIsDeletedBeforeTheCertificate()
{
    // The trust store knows hosts without scheme and port, so the host is taken out of the
    // listener's address.
    const QString host = QUrl(m_apiUrl).host();
    addAccount(QStringLiteral("Kept"), QStringLiteral("https://kept.example"));
    APIkey::Token key;
    key.kind = 0;
    // The id ends up as the last part of the request path: "k-17" gives
    // /api/v2/users/api-keys/k-17, which is looked up below.
    key.id = QStringLiteral("k-17");
    key.key = QStringLiteral("secret-key");
    const int removed = addAccount(QStringLiteral("Keyed"), m_apiUrl, key);
    // A QPointer becomes null when its object is destroyed, so the test can watch the lifetime
    // without keeping the account alive.
    QPointer<Account> account = CentralInformationManager::instance()->account(removed);
    TrustManager::instance()->add(host, m_certificate);
    makePage();
    selectRow(1);
    m_answerer->answerNext(QMessageBox::Yes);
    // Set up before the click, so that the signal cannot be missed.
    QSignalSpy certificateRemoved(TrustManager::instance(), &TrustManager::certificateRemoved);
    button("removeButton")->click();
    QVERIFY(!CentralInformationManager::instance()->contains(removed));
    // The account's object outlives its removal while its key request runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(account);
    // The event loop has not run since the click, so the request cannot have been answered yet and
    // the host must still be trusted.
    QVERIFY(TrustManager::instance()->contains(host));

    // Waiting runs the event loop, and only that lets the key request proceed.
    QVERIFY(certificateRemoved.wait(TestWaits::bound));
    QCOMPARE(certificateRemoved.first().first().toString(), host);
    const QList<VraxSim::HttpRequest> deletes = m_server.requests(QStringLiteral("/api/v2/users/api-keys/k-17"));
    QCOMPARE(deletes.size(), 1);
    QCOMPARE(deletes.first().method, QByteArray("DELETE"));
    // The object is destroyed at some later turn of the event loop, so this is tried repeatedly
    // instead of once.
    QTRY_VERIFY(!account);
}

void TestSettingsAccountWidget::refusedRowRemovalKeepsTheAccount()
{
    addAccount(QStringLiteral("One"), QStringLiteral("https://one.example"));
    const int refused = addAccount(QStringLiteral("Two"), QStringLiteral("https://two.example"));
    TrustManager::instance()->add(QStringLiteral("two.example"), m_certificate);
    // The trigger makes SQLite abort each DELETE on the table, which gives a refused removal
    // without a broken database. It vanishes with the database when the next init() opens a fresh
    // one.
    QVERIFY(LocalDatabaseFixture::exec(QStringLiteral(
        "CREATE TRIGGER keep_accounts BEFORE DELETE ON accounts BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    makePage();
    selectRow(1);
    m_answerer->answerNext(QMessageBox::Yes);
    button("removeButton")->click();
    // The first box is the question, the second reports the failure. The second may appear after
    // click() has returned, hence the repeated try.
    QTRY_COMPARE(m_answerer->shown().size(), 2);
    QCOMPARE(m_answerer->shown().at(1).title, QStringLiteral("Delete Account"));
    QVERIFY(m_answerer->shown().at(1).text.startsWith(QStringLiteral("The account could not be deleted")));
    QCOMPARE(storedRows(), 2);
    // The row has to be back in the list as well, so that the page and the table agree again after
    // the refusal.
    QCOMPARE(list()->model()->rowCount(), 2);
    QVERIFY(CentralInformationManager::instance()->contains(refused));
    QVERIFY(TrustManager::instance()->contains(QStringLiteral("two.example")));
    // No window may have been closed for an account that stays.
    QVERIFY(m_windows.calls.isEmpty());
}

void TestSettingsAccountWidget::rowsInBothThemes_data()
{
    ThemedGallery::addThemeRows();
}

void TestSettingsAccountWidget::rowsInBothThemes()
{
    QFETCH(bool, dark);
    ThemedGallery::useDesktopStyle();
    ThemedGallery::Run run(dark);
    // An account without a name has to be drawn as well; it has neither a key nor API v2 and so
    // supplies the row with crosses only.
    addAccount(QString(), QStringLiteral("https://noname.example"));
    APIkey::Token key;
    key.kind = 1;
    key.key = QStringLiteral("token");
    const int keyed = addAccount(QStringLiteral("Head office"), QStringLiteral("https://head.example:8443"), key);
    // Set on the registry's object after the account was stored, because the marks follow the live
    // account.
    CentralInformationManager::instance()->account(keyed)->setAPIv2Enabled(true);
    makePage();
    selectRow(1);
    QTest::qWait(50);
    const QImage picture = m_page->grab().toImage();
    keepThemedPicture(picture, QStringLiteral("settings-accounts-rows"), dark);

    // The two APIv2 marks come from the live account: crosses for the account without, a check for "activated".
    const QPoint offset = list()->viewport()->mapTo(m_page.get(), QPoint(0, 0));
    // Counts the pixels of a row that come close to a colour. The row's rectangle is relative to
    // the viewport, so it is shifted to the position of the viewport inside the grabbed page.
    const auto marks = [&](int row, const QColor &colour) {
        const QRect rect = list()->visualRect(list()->model()->index(row, 0)).translated(offset);
        int count = 0;
        // bottom() and right() of a QRect are the last row and column inside it, hence the
        // comparison with <=.
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // The sum of the three channel differences is compared first, and the resulting 0
                // or 1 is added. For the cross colour (227, 6, 19), a pixel (230, 10, 25) differs
                // by 3 + 4 + 6 = 13 and counts, while (237, 16, 29) differs by 30 and does not.
                // Blended edge pixels further off are left out.
                count += qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green())
                        + qAbs(pixel.blue() - colour.blue())
                    < 30;
            }
        }
        return count;
    };
    // The same two colours are expected in the light and in the dark theme.
    const QColor cross(0xE3, 0x06, 0x13);
    const QColor check(0xB8, 0xC4, 0x19);
    // More than 20 pixels asks for a drawn mark, not for a few stray ones. The zero for the check
    // colour also means that nothing else in the row may use it.
    QVERIFY(marks(0, cross) > 20);
    QCOMPARE(marks(0, check), 0);
    // The second row is selected and has one mark of each kind, so both must stay recognisable on
    // the selection's background.
    QVERIFY(marks(1, cross) > 20);
    QVERIFY(marks(1, check) > 20);
    QCOMPARE(run.parseWarnings(), QStringList());
}

// The tests defined below this line run as well: QtTest finds them through the class declaration
// and the moc output, not through their place in the file.
VRAX_APPLICATION_TEST_MAIN(TestSettingsAccountWidget)
// A screen reader reads what the row shows, not the account's id that the row's item holds.
void TestSettingsAccountWidget::rowsReadAsTheirAccounts()
{
    addAccount(QStringLiteral("Head office"), QStringLiteral("https://head.example"));
    addAccount(QStringLiteral("Lab"), QStringLiteral("https://lab.example"));
    makePage();
    // Qt keeps and owns the accessible interface, so it is not deleted here.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(list());
    QVERIFY(read && read->tableInterface());
    // The text is built as name, username in brackets, server. "admin" is what addAccount() sets.
    QCOMPARE(read->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
        QStringLiteral("Head office (admin), https://head.example"));
    QCOMPARE(read->tableInterface()->cellAt(1, 0)->text(QAccessible::Name),
        QStringLiteral("Lab (admin), https://lab.example"));
}

// The list counts accounts, not the table's columns, and the Tab key lands on an account without selecting it.
void TestSettingsAccountWidget::listIsReadAsItsAccountsWithTheFirstCurrent()
{
    addAccount(QStringLiteral("Head office"), QStringLiteral("https://head.example"));
    addAccount(QStringLiteral("Lab"), QStringLiteral("https://lab.example"));
    makePage();
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(list());
    QCOMPARE(read->role(), QAccessible::List);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Accounts"));
    QCOMPARE(read->childCount(), 2);
    QCOMPARE(read->tableInterface()->columnCount(), 1);

    // Key events and focus need an active window; being exposed, as makePage() ensures, is not
    // enough.
    m_page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    // Starts on the button before the list in the tab order, so a single Tab has to reach the
    // list.
    button("addButton")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(list()->hasFocus());
    // The focused child is the row a screen reader announces when the list gets the focus. Without
    // a current row there would be nothing to read.
    QAccessibleInterface *current = read->focusChild();
    QVERIFY(current);
    QCOMPARE(current->text(QAccessible::Name), QStringLiteral("Head office (admin), https://head.example"));
    QVERIFY(current->state().focused);
    // Being current is not being selected. If Tab alone selected the account, the remove button
    // would become enabled without a choice by the user.
    QVERIFY(list()->selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(!button("removeButton")->isEnabled());

    // The cursor keys move on to the next account, still without selecting it.
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(read->focusChild()->text(QAccessible::Name), QStringLiteral("Lab (admin), https://lab.example"));
}

// The two API v2 marks are pictures beside the row's text: a screen reader hears them as the row's description, from
// the live account as the marks are painted.
void TestSettingsAccountWidget::rowsTellTheirApiV2Marks_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("keyed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("neither") << QStringLiteral("24.4.102") << false << false
                             << QStringLiteral("API v2 activated: No, API v2 enabled: No");
    QTest::newRow("activated") << QStringLiteral("24.4.102") << true << false
                               << QStringLiteral("API v2 activated: Yes, API v2 enabled: No");
    QTest::newRow("activated on a server too old")
        << QStringLiteral("24.4.101") << true << true << QStringLiteral("API v2 activated: No, API v2 enabled: Yes");
    QTest::newRow("both") << QStringLiteral("25.1.0") << true << true
                          << QStringLiteral("API v2 activated: Yes, API v2 enabled: Yes");
}

void TestSettingsAccountWidget::rowsTellTheirApiV2Marks()
{
    QFETCH(QString, version);
    QFETCH(bool, available);
    QFETCH(bool, keyed);
    QFETCH(QString, expected);
    APIkey::Token key;
    if (keyed) {
        key.kind = 1;
        key.key = QStringLiteral("token");
    }
    const int id = addAccount(QStringLiteral("Head office"), QStringLiteral("https://head.example"), key);
    Account *account = CentralInformationManager::instance()->account(id);
    // Version and flag are set on the live account before the page is made, so the first reading
    // already has to reflect them.
    account->setVersion(version);
    account->setAPIv2Enabled(available);
    makePage();
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(list())->tableInterface()->cellAt(0, 0);
    QVERIFY(row);
    // The marks belong to the description only; the name stays the same in all four cases.
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Head office (admin), https://head.example"));
    QCOMPARE(row->text(QAccessible::Description), expected);
}

#include "tst_settingsaccountwidget.moc"
