/*
 * Checks that removing an account leaves the open windows consistent, with real windows running
 * against one simulated server. Setup saves one account that stays for the whole run, and each
 * test adds a second one, removes it and looks at what the windows still show. The tests share the
 * database, the settings and one window manager, so each leaves only the first account behind and
 * deletes its Polyvane window at the end. The view a Polyvane window opens on is read from the
 * settings, which is why they are written before it is opened. Most removals go through the
 * settings page by a helper that answers the confirmation box.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/FilterDevicesModel.h"
#include "desktop/dashboard/NavigationMulticoreWidget.h"
#include "desktop/dashboard/PolyvaneDetailsView.h"
#include "desktop/dashboard/PolyvaneDevicesView.h"
#include "desktop/dashboard/PolyvaneListModel.h"
#include "desktop/dashboard/ServerListModel.h"
#include "desktop/dialogs/SettingsAccountWidget.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/storage/VraxDesktopDatabase.h"
#include "desktop/views/MainViews.h"
#include "desktop/windows/PolyvaneWindow.h"
#include "desktop/windows/SingleServerWindow.h"
#include "desktop/windows/WindowManager.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"
#include "support/SimulatedServer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>
#include <QtQuickWidgets/QQuickWidget>
#include <functional>
#include <memory>

namespace {

// Upper bound for each wait on loading or on a window's destruction; the waits end as soon as
// their condition holds, so a large value costs time only when a test fails.
constexpr int loadTimeoutMs = 60000;

// Returns the new account's id, or -1 when it could not be saved, so callers check for a value
// above 0. The account is deleted here only after a failed save; after a successful one it must
// stay alive, as it is registered.
int saveAccount(const SimulatedServer &server, const QString &name)
{
    auto *account = new Account;
    account->setName(name);
    account->setServer(server.url());
    account->setUsername(server.user());
    account->setPasshash(server.passhash());
    // All accounts share the server's address and login, so the GUID is built from the name to
    // tell them apart: "Kept" gives "{removal-Kept}". Two accounts present at once therefore need
    // different names.
    account->setServerGuid(QStringLiteral("{removal-%1}").arg(name));
    account->setValidity(true, VraxError::None);
    if (!CentralInformationManager::instance()->saveAndRegister(account)) {
        delete account;
        return -1;
    }
    return account->sqlId();
}

// The accounts the Polyvane view on show lists, or -1 for a view that lists none.
int accountRowsShown(PolyvaneWindow &window)
{
    // The window has one current page, so at most one of the two casts succeeds; a null page also
    // ends at -1. Callers must treat -1 as "nothing to count", which differs from 0, an empty
    // list.
    if (auto *devices = qobject_cast<PolyvaneDevicesView *>(window.currentPage()))
        return devices->proxy()->rowCount();
    if (auto *details = qobject_cast<PolyvaneDetailsView *>(window.currentPage()))
        return details->serverList()->rowCount();
    return -1;
}

} // namespace

// Removing an account in the settings while a server window and the Polyvane window show it: each view lets go
// of the account's device tree and syncs without touching what the account's registries already freed.
class tst_AccountRemoval : public QObject
{
    Q_OBJECT

private slots:
    // The order matters: the database must be open and the server running before an account can be
    // saved with the server's address, and the window manager is handed to the application only
    // once it exists.
    void initTestCase()
    {
        QVERIFY(LocalDatabaseFixture::openFresh());
        QVERIFY(m_server.start());
        m_kept = saveAccount(m_server, QStringLiteral("Kept"));
        QVERIFY(m_kept > 0);
        registerMainViews();
        m_windows = std::make_unique<WindowManager>();
        VraxDesktopApplication::instance()->setWindowManager(m_windows.get());
    }

    void cleanupTestCase()
    {
        // The application holds a plain pointer to the manager, so it is cleared before the
        // manager is destroyed; the other order would leave it dangling for as long as the windows
        // are torn down.
        VraxDesktopApplication::instance()->setWindowManager(nullptr);
        m_windows.reset();
    }

    // The table setting is true only in two rows that open the details view, so that view is
    // covered both as a tree and as a table.
    void removalWithBothWindowsOpen_data()
    {
        QTest::addColumn<int>("destination");
        QTest::addColumn<int>("polyvaneView");
        QTest::addColumn<bool>("detailsTable");

        // Each view of the server window once, beside each view of the Polyvane window.
        QTest::newRow("devices, overview") << int(Navigator::Devices) << int(PolyvaneWindow::DEVICES_VIEW) << false;
        QTest::newRow("favourites, details tree")
            << int(Navigator::FavoriteDevices) << int(PolyvaneWindow::DETAILS_VIEW) << false;
        QTest::newRow("sensors, details table") << int(Navigator::Sensors) << int(PolyvaneWindow::DETAILS_VIEW) << true;
        QTest::newRow("alarms, dashboard") << int(Navigator::Alarms) << int(PolyvaneWindow::DASHBOARD_VIEW) << false;
        QTest::newRow("logs, statistics") << int(Navigator::Logs) << int(PolyvaneWindow::STATISTICS_VIEW) << false;
        QTest::newRow("tickets, sets") << int(Navigator::Tickets) << int(PolyvaneWindow::SETS_VIEW) << false;
        QTest::newRow("libraries, overview") << int(Navigator::Libraries) << int(PolyvaneWindow::DEVICES_VIEW) << false;
        QTest::newRow("maps, details tree") << int(Navigator::Maps) << int(PolyvaneWindow::DETAILS_VIEW) << false;
        QTest::newRow("reports, details table") << int(Navigator::Reports) << int(PolyvaneWindow::DETAILS_VIEW) << true;
        QTest::newRow("tools, overview") << int(Navigator::Tools) << int(PolyvaneWindow::DEVICES_VIEW) << false;
    }

    void removalWithBothWindowsOpen()
    {
        QFETCH(int, destination);
        QFETCH(int, polyvaneView);
        QFETCH(bool, detailsTable);

        // The row's name goes into the account's name and so into its GUID, which keeps the
        // accounts of different rows distinct.
        const int removed = saveAccount(m_server, QStringLiteral("Removed %1").arg(QTest::currentDataTag()));
        QVERIFY(removed > 0);
        // The account's device tree as the windows' views hold it, read from the server before the removal.
        bool treeLoaded = false;
        // Context object of the connection below: it is declared after the flag and so destroyed
        // before it, which disconnects the lambda before its reference dangles, also when a failed
        // check returns early.
        QObject listening;
        // Connected before any window opens, so that a refresh the windows set off cannot complete
        // unnoticed.
        connect(SyncRegistry::deviceSync(removed), &DeviceSync::refreshComplete, &listening,
            [&treeLoaded] { treeLoaded = true; });

        AppSettings settings;
        settings.setValue(QStringLiteral("multiCore/view"), polyvaneView);
        settings.setValue(QStringLiteral("multiCore/showTable"), detailsTable);
        QVERIFY(m_windows->openPolyvaneWindow());
        QPointer<PolyvaneWindow> polyvane = qobject_cast<PolyvaneWindow *>(m_windows->polyvaneWindow());
        QVERIFY(polyvane);
        QCOMPARE(polyvane->currentView(), polyvaneView);
        m_windows->navigateServerWindow(removed, destination, nullptr);
        QPointer<SingleServerWindow> server = serverWindowOf(removed);
        QVERIFY(server);
        QTRY_VERIFY_WITH_TIMEOUT(treeLoaded, loadTimeoutMs);
        // The kept account and this row's own make 2; after the removal the same view must show 1.
        // Views that list no accounts give -1 and skip both counts.
        if (accountRowsShown(*polyvane) >= 0)
            QTRY_COMPARE_WITH_TIMEOUT(accountRowsShown(*polyvane), 2, loadTimeoutMs);

        removeInSettings(removed);

        QVERIFY(!CentralInformationManager::instance()->contains(removed));
        // The guarded pointer turns null only when the window object is destroyed, so this waits
        // for more than its closing.
        QTRY_VERIFY_WITH_TIMEOUT(!server, loadTimeoutMs);
        // Runs the deleteLater() calls still pending, so that the checks below meet the Polyvane
        // window after those objects are really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(polyvane);
        // Compares the whole set, so an account left over from an earlier row would fail here as
        // well as the one just removed.
        QCOMPARE(polyvane->trackedAccounts(), QSet<int> { m_kept });
        if (accountRowsShown(*polyvane) >= 0)
            QCOMPARE(accountRowsShown(*polyvane), 1);
        // The views of the Polyvane window open over the accounts left.
        for (auto page :
            { Navigator::PolyvaneDevicesPage, Navigator::PolyvaneDetailsPage, Navigator::PolyvaneDashboardPage })
            polyvane->navigationWidget()->button(page)->click();
        // The dashboard is the last page clicked in the loop above.
        QCOMPARE(polyvane->currentView(), int(PolyvaneWindow::DASHBOARD_VIEW));
        delete polyvane.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The remaining account's window opens behind the settings, where the user removed the other account, and the
    // settings keep the keyboard.
    void remainingAccountsWindowOpensBehindTheSettings()
    {
        const int removed = saveAccount(m_server, QStringLiteral("Removed behind"));
        QVERIFY(removed > 0);
        // The kept account must have no window at this point, or the wait after the removal would
        // be met by one that was open already.
        m_windows->closeServerWindow(m_kept);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_windows->openPolyvaneWindow());
        QPointer<QWidget> polyvane = m_windows->polyvaneWindow();
        QVERIFY(QTest::qWaitForWindowActive(polyvane, TestWaits::bound));
        // The checks run inside the helper, while its settings page still exists; the page is a
        // local there and is gone once the helper returns.
        removeInSettings(removed, [this](QWidget *page) {
            QTRY_VERIFY(serverWindowOf(m_kept));
            QVERIFY(serverWindowOf(m_kept)->isVisible());
            QTRY_COMPARE(QApplication::activeWindow(), page);
            // Also once the window system has dealt with the new window.
            QTest::qWait(200);
            QCOMPARE(QApplication::activeWindow(), page);
        });
        delete polyvane.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The Add Widget dialog of the dashboard offers an account added during the session, and lets go of it when it
    // is removed, without a restart.
    void addWidgetFollowsAccountsAddedMeanwhile()
    {
        AppSettings().setValue(QStringLiteral("multiCore/view"), int(PolyvaneWindow::DASHBOARD_VIEW));
        QVERIFY(m_windows->openPolyvaneWindow());
        QPointer<QWidget> polyvane = m_windows->polyvaneWindow();
        QQuickWidget *page = nullptr;
        // The assignment is part of the condition, so every retry searches afresh until the page
        // exists and its QML root has loaded.
        QTRY_VERIFY((page = polyvane->findChild<QQuickWidget *>(QStringLiteral("polyvaneDashboardPage")))
            && page->rootObject());
        QVERIFY(QMetaObject::invokeMethod(page->rootObject(), "openAddDialog"));
        QObject *dialog = page->rootObject()->findChild<QObject *>(QStringLiteral("addDialog"));
        QVERIFY(dialog);
        auto *servers = dialog->findChild<ServerListModel *>();
        QVERIFY(servers);
        // The count before serves as the expected row of the new account, which must be appended:
        // with 1 row before, it has to be row 1 of 2.
        const int before = servers->rowCount();
        QVERIFY(before >= 1);
        const int added = saveAccount(m_server, QStringLiteral("Added meanwhile"));
        QVERIFY(added > 0);
        QTRY_COMPARE(servers->rowCount(), before + 1);
        QCOMPARE(servers->index(before).data().toString(), QStringLiteral("Added meanwhile"));
        // Removed directly at the manager, with no settings page or message box, as only the
        // model's reaction matters here.
        CentralInformationManager::instance()->removeAccount(added);
        QTRY_COMPARE(servers->rowCount(), before);
        delete polyvane.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // Returns null when the account has no window. The cast is unchecked and relies on the
    // manager's list holding nothing but server windows. The caller does not own the result and
    // needs a QPointer to keep it across a removal.
    SingleServerWindow *serverWindowOf(int sqlId) const
    {
        for (QWidget *window : m_windows->serverWindows()) {
            auto *server = static_cast<SingleServerWindow *>(window);
            if (server->sqlId() == sqlId)
                return server;
        }
        return nullptr;
    }

    // As the user does it: the account's row chosen in the settings' account page, removed and "Yes" answered; then
    // the page is looked at while it is still open.
    void removeInSettings(int sqlId, const std::function<void(QWidget *page)> &afterwards = {})
    {
        MessageBoxAnswerer answerer;
        SettingsAccountWidget page;
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page, TestWaits::bound));
        auto *list = page.findChild<QAbstractItemView *>(QStringLiteral("listView"));
        QVERIFY(list);
        // The first column displays the account's id, which is matched exactly, so 3 does not find
        // 13. The search stops at the first hit, so the size checked below is 0 or 1 and tells
        // only whether the row was found.
        const QModelIndexList rows
            = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, sqlId, 1, Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        list->setCurrentIndex(rows.first());
        // The answer is set up before the click, because the box is expected to have been shown
        // and answered by the time click() returns.
        answerer.answerNext(QMessageBox::Yes);
        page.findChild<QPushButton *>(QStringLiteral("removeButton"))->click();
        QCOMPARE(answerer.shown().size(), 1);
        if (afterwards)
            afterwards(&page);
    }

    // Declared before the window manager and so destroyed after it: the windows never outlive the
    // server they talk to.
    SimulatedServer m_server;
    std::unique_ptr<WindowManager> m_windows;
    int m_kept = -1;
};

VRAX_APPLICATION_TEST_MAIN(tst_AccountRemoval)
#include "tst_accountremoval.moc"
