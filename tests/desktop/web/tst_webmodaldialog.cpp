/*
 * Opens WebModalDialog on forms of a simulated server and follows each one to its end: saved,
 * cancelled, closed or deleted. The server and account are made once, while faults and recorded
 * requests are cleared before each case, so request counts belong to that case alone. Dialogs that
 * delete themselves live on the heap under a QPointer, and its turning null is the sign that they
 * closed. What a save did is read from the dialog's signals and from the request the server
 * recorded.
 */
#include "WebTestSupport.h"
#include "desktop/api/UrlFactory.h"
#include "desktop/web/WebModalDialog.h"
#include "desktop/web/WebPage.h"
#include "support/ApplicationTestMain.h"
#include "support/BusyPage.h"
#include "support/KeptPicture.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>

using PageUrl = std::function<QUrl(const Account *, int, int)>;
// Lets a test table carry a function as a column. A row names the UrlFactory call, and the test
// function makes it with the same account and ids it gave the dialog.
Q_DECLARE_METATYPE(PageUrl)

// The dialog around a server form: which form an action opens, when it lets the user save and what a save does.
class tst_WebModalDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::account(m_server);
        m_sensorId = m_server.firstNode(VraxSim::NodeKind::Sensor).id;
        // The cases open forms for this sensor, so a failure here stops the run before any of them
        // starts.
        QVERIFY(m_sensorId > 0);
    }

    // Runs before every data row as well as every test function. Without it a fault set by one
    // case would also answer the next one's requests.
    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
    }

    void actionsOpenTheirForm_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("subId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<PageUrl>("url");

        // The sub id matters in this row, where 3 is the channel; the other rows pass -1 and their
        // URL calls leave it out.
        QTest::newRow("edit channel") << 5 << 3 << "Edit Channel" << PageUrl([](const Account *a, int id, int sub) {
            return UrlFactory::channelEditPageUrl(a, id, sub);
        });
        QTest::newRow("edit notification")
            << 15 << -1 << "Edit Notification"
            << PageUrl([](const Account *a, int id, int) { return UrlFactory::editNotificationPageUrl(a, id); });
        // The views' add buttons: the forms of a new object, whatever object is given.
        QTest::newRow("add map") << 6 << -1 << "Add Map"
                                 << PageUrl([](const Account *a, int, int) { return UrlFactory::addMapPageUrl(a); });
        QTest::newRow("add library") << 7 << -1 << "Add Library" << PageUrl([](const Account *a, int, int) {
            return UrlFactory::addLibraryPageUrl(a);
        });
        QTest::newRow("clone device") << 11 << -1 << "Clone Device" << PageUrl([](const Account *a, int id, int) {
            return UrlFactory::duplicateDevicePageUrl(a, id);
        });
        QTest::newRow("clone group") << 12 << -1 << "Clone Group" << PageUrl([](const Account *a, int id, int) {
            return UrlFactory::duplicateGroupPageUrl(a, id);
        });
        QTest::newRow("add toplist") << 16 << -1 << "Add Toplist" << PageUrl([](const Account *a, int id, int) {
            return UrlFactory::toplistAddPageUrl(a, id);
        });
    }

    void actionsOpenTheirForm()
    {
        QFETCH(int, action);
        QFETCH(int, subId);
        QFETCH(QString, title);
        QFETCH(PageUrl, url);

        // The dialog is not deleted here: closing it does that, and the watched pointer shows when
        // it happened.
        auto *dialog = new WebModalDialog;
        QPointer<WebModalDialog> watched(dialog);
        QVERIFY(WebModalDialog::openForAction(dialog, m_account.get(), action, m_sensorId, subId, 0));
        QCOMPARE(dialog->windowTitle(), title);
        // The spy may come after the call that starts the load, because the page reports the load
        // from the event loop, which first runs in the wait below.
        QSignalSpy loaded(dialog->page(), &WebPage::pageLoaded);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, TestWaits::bound);
        QCOMPARE(dialog->page()->url(), url(m_account.get(), m_sensorId, subId));
        // The form's own buttons are the dialog's business.
        QCOMPARE(displayOf(dialog->page(), QStringLiteral(".submitbuttonbox")), QStringLiteral("none"));
        dialog->close();
        // Deletion on close is deferred to the event loop, so the pointer is not null right after
        // close() returns.
        QTRY_VERIFY(!watched);
    }

    void unknownActionsAndMissingAccountsLoadNothing_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("withAccount");

        QTest::newRow("unknown action") << 99 << true;
        QTest::newRow("negative action") << -1 << true;
        QTest::newRow("no account") << 15 << false;
    }

    void unknownActionsAndMissingAccountsLoadNothing()
    {
        QFETCH(int, action);
        QFETCH(bool, withAccount);

        WebModalDialog dialog;
        // This dialog lives on the stack, so it must not delete itself when closed.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        // A refused action must leave the dialog untouched: no title and no address asked for,
        // rather than an empty form.
        QVERIFY(!WebModalDialog::openForAction(
            &dialog, withAccount ? m_account.get() : nullptr, action, m_sensorId, -1, 0));
        QVERIFY(dialog.windowTitle().isEmpty());
        QVERIFY(dialog.page()->requestedUrl().isEmpty());
        // The remaining arguments are valid here, so the refusal comes from the null dialog alone.
        QVERIFY(!WebModalDialog::openForAction(nullptr, m_account.get(), 15, m_sensorId, -1, 0));
    }

    void saveSubmitsTheFormOnceItValidates()
    {
        auto *dialog = new WebModalDialog;
        QPointer<WebModalDialog> watched(dialog);
        QSignalSpy added(dialog, &WebModalDialog::addedNewVraxObject);
        QVERIFY(WebModalDialog::openForAction(dialog, m_account.get(), 15, m_sensorId, -1, 0));
        dialog->show();
        QPushButton *save = dialog->buttonBox()->button(QDialogButtonBox::Save);
        // Save starts disabled and is enabled only after the form has loaded and reported itself
        // valid; nothing can be submitted before that.
        QVERIFY(!save->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), TestWaits::bound);

        setFormName(dialog->page(), QString());
        QTRY_VERIFY(!save->isEnabled());
        // The ampersand, percent sign, plus and blanks all have a meaning in an encoded form body.
        // Sent unescaped, the ampersand would end the value after "Disk " and the plus would be
        // read as a blank.
        const QString name = QStringLiteral("Disk & Memory 100% + more");
        setFormName(dialog->page(), name);
        QTRY_VERIFY(save->isEnabled());
        keepPicture(dialog->grab().toImage(), QStringLiteral("web-modal-dialog"));

        save->click();
        // Checked before the event loop runs again, so the buttons are locked by the click itself
        // and a second click cannot submit the form twice.
        QVERIFY(!dialog->buttonBox()->isEnabled());
        // The dialog is gone after this line and must not be used. The spy stays valid, as it
        // holds its own copies of the signal's arguments.
        QTRY_VERIFY_WITH_TIMEOUT(!watched, TestWaits::bound);
        QCOMPARE(added.size(), 1);
        // The server's answer to a save names no object: there is no new one.
        QCOMPARE(added.first().first().toInt(), -1);
        const QList<VraxSim::HttpRequest> posts = m_server.requests(QStringLiteral("/editsettings"));
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.first().method, QByteArray("POST"));
        // The body is decoded by a separate program, so an encoding mistake cannot cancel itself
        // out in the comparison.
        const QList<QPair<QString, QString>> items = formItems(posts.first().body);
        QVERIFY(items.contains({ QStringLiteral("id"), QString::number(m_sensorId) }));
        QVERIFY(items.contains({ QStringLiteral("name_"), name }));
    }

    void cancelClosesWithoutSaving()
    {
        auto *dialog = new WebModalDialog;
        QPointer<WebModalDialog> watched(dialog);
        QSignalSpy added(dialog, &WebModalDialog::addedNewVraxObject);
        QVERIFY(WebModalDialog::openForAction(dialog, m_account.get(), 15, m_sensorId, -1, 0));
        dialog->show();
        QSignalSpy loaded(dialog->page(), &WebPage::pageLoaded);
        // Cancel is pressed on a loaded form, so the missing request shows that nothing was
        // submitted and not that the form was still on its way.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, TestWaits::bound);
        dialog->buttonBox()->button(QDialogButtonBox::Cancel)->click();
        QTRY_VERIFY(!watched);
        QVERIFY(added.isEmpty());
        QVERIFY(m_server.requests(QStringLiteral("/editsettings")).isEmpty());
    }

    // Escape closes the dialog while a field of the form holds the focus, as in every other dialog.
    void escapeInAFieldOfTheFormCloses()
    {
        auto *dialog = new WebModalDialog;
        QPointer<WebModalDialog> watched(dialog);
        QVERIFY(WebModalDialog::openForAction(dialog, m_account.get(), 15, m_sensorId, -1, 0));
        dialog->show();
        dialog->activateWindow();
        // Keyboard focus needs an active window; without it the focus checks below could not hold.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QPushButton *save = dialog->buttonBox()->button(QDialogButtonBox::Save);
        // An enabled Save also tells that the form is loaded, so its name field exists for the
        // script.
        QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), TestWaits::bound);
        auto *view = dialog->findChild<QWidget *>(QStringLiteral("webView"));
        view->setFocus();
        QVERIFY(runScript(dialog->page(),
            QStringLiteral("var n = document.getElementById('name_'); n.focus(); document.activeElement === n"))
                    .toBool());
        // The focus sits on a child widget of the view that belongs to the engine. The key is sent
        // there, as a real key press would be, and has to find its way from there to the dialog.
        QTRY_VERIFY(QApplication::focusWidget() && view->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!watched);
        QVERIFY(m_server.requests(QStringLiteral("/editsettings")).isEmpty());
    }

    // After a save the template form's checked templates are read through a script; the engine answers a script
    // still running from the page's destructor, when the dialog that owns the page is half gone. A dialog closed
    // before the answer starts no discovery.
    void dialogClosedBeforeTheTemplatesAreReadStartsNoDiscovery()
    {
        // The server's answer to the save keeps the renderer busy, so the script cannot answer first.
        m_server.setFault(QStringLiteral("/editsettings"), VraxSim::Fault::cannedBody(busyPage("saved")));
        auto *dialog = new WebModalDialog;
        QSignalSpy discoveries(dialog, &WebModalDialog::triggeredDiscoverNow);
        QVERIFY(WebModalDialog::openForAction(
            dialog, m_account.get(), WebModalDialog::RunAutoDiscoveryWithTemplate, m_sensorId, -1, 0));
        dialog->show();
        QPushButton *save = dialog->buttonBox()->button(QDialogButtonBox::Save);
        QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), 30000);
        // Made before the click, so the report of the submission cannot be missed.
        QSignalSpy submitted(dialog->page(), &WebPage::changedObject);

        save->click();
        // At this signal the save has been answered and the template script is waiting behind the
        // busy page. The wait must end here, because more time could let the script answer while
        // the dialog is whole.
        QTRY_COMPARE_WITH_TIMEOUT(submitted.size(), 1, 30000);
        // Deletes directly instead of closing, so the page's destructor, and with it the late
        // answer, runs inside this statement. The check below therefore needs no wait.
        delete dialog;
        QVERIFY(discoveries.isEmpty());
    }

private:
    // Declared before the account, so the account is destroyed first and the server outlives it.
    SimulatedServer m_server;
    std::unique_ptr<Account> m_account;
    int m_sensorId = -1;
};

VRAX_APPLICATION_TEST_MAIN(tst_WebModalDialog)
#include "tst_webmodaldialog.moc"
