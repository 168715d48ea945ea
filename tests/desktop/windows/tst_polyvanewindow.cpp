/*
 * Opens real PolyvaneWindow objects and checks what they show, store and pass on when they are
 * clicked, typed into or called directly. The accounts live in the shared
 * CentralInformationManager and two of them stay registered for the whole run, while the stored
 * view and geometry live in the multiCore settings, which init() empties before each test. A test
 * that needs a certain view stores it first and constructs the window afterwards, because the
 * window takes its view from the settings. Accounts and dashboard widgets outlast a window, so the
 * tests that add one remove it again before they end.
 */
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/dashboard/NavigationMulticoreWidget.h"
#include "desktop/dashboard/PolyvaneDetailsView.h"
#include "desktop/dashboard/PolyvaneDevicesView.h"
#include "desktop/dashboard/PolyvaneGlobals.h"
#include "desktop/dashboard/PolyvaneQuickSearchResultsPopup.h"
#include "desktop/dashboard/PolyvaneSearchController.h"
#include "desktop/dashboard/SensorsReportWidget.h"
#include "desktop/dashboard/StatusFilterMenuWidget.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/records/VraxObject.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/views/VraxTreeView.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/widgets/controls/AppMessageContainerWidget.h"
#include "desktop/widgets/controls/AppMessageWidget.h"
#include "desktop/widgets/controls/SearchLineEdit.h"
#include "desktop/windows/PolyvaneWindow.h"
#include "desktop/windows/StatusBar.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/RecordingServices.h"

#include <QApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QToolButton>
#include <QtQuickWidgets/QQuickWidget>
#include <QtTest/qtestspontaneevent.h>

namespace {

// The first two ids are registered for the whole run. The third exists only inside
// accountsAreTrackedOnceAndQueuedForAStatus(), which removes it again.
constexpr int firstId = 31;
constexpr int secondId = 32;
constexpr int laterId = 33;

// Id 31 gives {polyvane-guid-31}. The account, its status replies and the expected window manager
// calls all take the text from here, so they agree with each other.
QString guidOf(int sqlId)
{
    return QStringLiteral("{polyvane-guid-%1}").arg(sqlId);
}

// Adds the account, or updates it when the id is already known. The result is looked up again by
// id instead of returning the object handed in, so callers work on the account that the manager
// itself gives out.
Account *registerAccount(int sqlId)
{
    auto *account = new Account;
    account->setSqlId(sqlId);
    account->setName(QStringLiteral("Server %1").arg(sqlId));
    // The address is this machine on a port where normally nothing listens. The counts in these
    // tests come from applyDownCount(), not from a server.
    account->setServer(QStringLiteral("http://127.0.0.1:1"));
    account->setServerGuid(guidOf(sqlId));
    // Objects are stored under the server's identity and the user.
    account->setUsername(QStringLiteral("vraxadmin"));
    CentralInformationManager::instance()->addOrUpdateAccount(account);
    return CentralInformationManager::instance()->account(sqlId);
}

// A status reply as the server sends it, with that many down sensors.
void applyDownCount(int sqlId, int down)
{
    // The counts travel as strings: a call with 31 and 3 sends Alarms "3" and UpSens "1" under the
    // GUID of account 31. UpSens is fixed, so two replies for one account differ in the down count
    // alone. The account has to be registered before this is called.
    const QJsonObject reply { { QStringLiteral("Alarms"), QString::number(down) },
        { QStringLiteral("UpSens"), QStringLiteral("1") }, { QStringLiteral("VraxHost"), guidOf(sqlId) } };
    CentralInformationManager::instance()->account(sqlId)->applyStatus(
        Status(QJsonDocument(reply).toJson(QJsonDocument::Compact)), true);
}

// Reads the count from the overall status bar. A hidden widget gives the word "hidden", so a stale
// number behind it cannot pass for a shown one. A widget counts as visible only when its window is
// shown, so show the window first.
QString shownDownCount(const PolyvaneWindow &window)
{
    const auto *down = window.overallStatusBar()->findChild<StatusWidget *>(QStringLiteral("downStatus"));
    return down->isVisible() ? down->countText() : QStringLiteral("hidden");
}

void clearWindowSettings()
{
    // Removing the group's name removes the keys below it as well: the view, the window state and
    // the maximised flag.
    AppSettings settings;
    settings.remove(QStringLiteral("multiCore"));
}

// Takes a plain int rather than the window's enum, so that a test can also store a number that is
// no view, such as 7.
void storeView(int view)
{
    AppSettings settings;
    settings.setValue(QStringLiteral("multiCore/view"), view);
}

// The share of the widget's own pixels, inside its rounded edge, that the window shows in its place.
double shownShare(QWidget &window, QWidget *widget)
{
    // Eight pixels are left out on each side: a widget of 300 by 60 is compared on the inner 284
    // by 44.
    const QRect inner = widget->rect().adjusted(8, 8, -8, -8);
    const QImage own = widget->grab(inner).toImage();
    // The first image is the widget drawn alone, this one is the window drawn at the same place.
    // Whatever is stacked over the widget appears only here and lowers the share. The widget must
    // be a descendant of the window for mapTo() to work.
    const QImage shown = window.grab(QRect(widget->mapTo(&window, inner.topLeft()), inner.size())).toImage();
    int same = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            const QColor a = own.pixelColor(x, y);
            const QColor b = shown.pixelColor(x, y);
            // The three channel differences are added up: 7, 8 and 8 make 23 and still match, 8, 8
            // and 8 make 24 and do not. Small rendering differences are tolerated, another
            // widget's colours are not.
            if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 24)
                ++same;
        }
    }
    return double(same) / (own.width() * own.height());
}

// The title bar's close arrives from the window system, which a test cannot send.
class ClosableWindow : public PolyvaneWindow
{
public:
    using PolyvaneWindow::closeEvent;
};

} // namespace

// Qt Test runs initTestCase() and cleanupTestCase() once each, and init() before every test and
// every data row. A slot ending in _data fills the table for the slot of the same name without
// that ending.
class tst_PolyvaneWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Status replies may store account fields in the local database.
        QVERIFY(LocalDatabaseFixture::openFresh());
        // Both accounts exist before any window does, so each window has to pick them up by itself
        // when it is made.
        registerAccount(firstId);
        registerAccount(secondId);
        // Jumps that leave the window go to this recorder, which keeps them as text for
        // dashboardJumps() to compare.
        VraxDesktopApplication::instance()->setWindowManager(&m_windowManager);
    }

    // The recorder is a member of this test object, so the application has to let go of it before
    // the object is destroyed.
    void cleanupTestCase() { VraxDesktopApplication::instance()->setWindowManager(nullptr); }

    // Makes both accounts valid again, as a test may have failed while one was invalid. The down
    // counts are not reset, so a test that checks totals applies its own counts first.
    void init()
    {
        clearWindowSettings();
        m_windowManager.calls.clear();
        for (int sqlId : { firstId, secondId })
            CentralInformationManager::instance()->account(sqlId)->setValidity(true, VraxError::None);
    }

    // The settings have just been emptied, so the size, the view and the state of the buttons
    // checked here are the defaults.
    void firstOpeningShowsTheDashboardOfAllServers()
    {
        PolyvaneWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, TestWaits::bound));
        QCOMPARE(window.size(), QSize(884, 609));
        QVERIFY(!window.isMaximized());
        QCOMPARE(window.windowTitle(), QStringLiteral("Polyvane"));
        QCOMPARE(window.currentView(), int(PolyvaneWindow::DASHBOARD_VIEW));
        QCOMPARE(window.currentPage()->objectName(), QStringLiteral("polyvaneDashboardPage"));
        NavigationMulticoreWidget *navigation = window.navigationWidget();
        QVERIFY(navigation->button(Navigator::PolyvaneDashboardPage)->isChecked());
        QVERIFY(navigation->button(Navigator::PolyvaneDetailsPage)->isEnabled());
        QVERIFY(navigation->button(Navigator::PolyvaneStatisticsPage)->isEnabled());
        QVERIFY(navigation->button(Navigator::PolyvaneSetsPage)->isEnabled());
        QVERIFY(navigation->button(Navigator::PolyvaneDevicesPage)->isEnabled());
        QVERIFY(!window.findChild<SearchLineEdit *>(QStringLiteral("searchInput"))->isVisible());
        // The bar is the overall one: no back button and no search field of its own.
        QVERIFY(!window.overallStatusBar()->findChild<QToolButton *>(QStringLiteral("backButton"))->isVisible());
    }

    void aFullSearchTakesTheCentralAreaUntilItEnds()
    {
        storeView(PolyvaneWindow::DETAILS_VIEW);
        PolyvaneWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, TestWaits::bound));
        // The pointer is kept so that the checks below prove the very same page comes back after
        // the search, not a new one of the same kind.
        QWidget *details = window.currentPage();
        PolyvaneSearchController *search = window.searchController();
        // The quick-search popup belongs to the window's own search field.
        QCOMPARE(search->popup()->parentWidget(), static_cast<QWidget *>(&window));
        search->startFullSearch({ QStringLiteral("core"), {} });
        QTRY_COMPARE(window.currentPage()->objectName(), QStringLiteral("polyvaneSearchPage"));
        search->exitSearch();
        QTRY_COMPARE(window.currentPage(), details);
        // Another view chosen while the search is shown ends the search.
        search->startFullSearch({ QStringLiteral("core"), {} });
        QTRY_COMPARE(window.currentPage()->objectName(), QStringLiteral("polyvaneSearchPage"));
        // The signal is emitted directly in place of a click on the navigation button. The search
        // must be over as soon as the emit returns, whereas the change of page is waited for.
        emit window.navigationWidget()->navigationChanged(Navigator::PolyvaneDetailsPage);
        QVERIFY(!search->isSearchActive());
        QTRY_COMPARE(window.currentPage(), details);
    }

    // Enter in the search field opens the results and the keyboard goes on there, at the page's first stop: the field
    // gave the focus up as its popup closed, and it rested on no control, so a screen reader said nothing of the page.
    void aSearchStartedFromTheFieldTakesTheKeyboardToTheResults()
    {
        // The devices view is the one that comes with the window's search field, and the shortcut
        // below needs that field to be visible.
        storeView(PolyvaneWindow::DEVICES_VIEW);
        PolyvaneWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, TestWaits::bound));
        auto *field = window.findChild<SearchLineEdit *>(QStringLiteral("searchInput"));
        QTest::keySequence(&window, QKeySequence::Find);
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, QStringLiteral("ab"));
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(window.currentPage()->objectName(), QStringLiteral("polyvaneSearchPage"));
        auto *page = qobject_cast<QQuickWidget *>(window.currentPage());
        QTRY_VERIFY(page->hasFocus());
        QQuickItem *content = page->quickWindow()->contentItem();
        // The first item after the content item in the focus chain is the page's first tab stop.
        // Comparing it with the active item shows that the keyboard rests on a control, which
        // focus on the surrounding widget alone would not prove.
        QTRY_COMPARE(page->quickWindow()->activeFocusItem(), content->nextItemInFocusChain(true));
    }

    // A result opened from the keyboard on the full search's page goes to the devices tree, and the keyboard goes
    // with it: the page it was on is gone, and the focus fell to the control after it, the status filter.
    void anOpenedResultTakesTheKeyboardToTheTree()
    {
        storeView(PolyvaneWindow::DEVICES_VIEW);
        PolyvaneWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, TestWaits::bound));
        PolyvaneSearchController *search = window.searchController();
        search->startFullSearch({ QStringLiteral("core"), {} });
        QTRY_COMPARE(window.currentPage()->objectName(), QStringLiteral("polyvaneSearchPage"));
        // The keyboard is put on the results page first, so that the jump takes away the very page
        // that holds the focus.
        window.currentPage()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(window.currentPage()->hasFocus());
        VraxObject opened;
        opened.setAccountSqlId(firstId);
        opened.setObjId(2001);
        // Stands for picking a result. The object carries nothing but its account and its object
        // id.
        emit search->jumpTo(opened);
        auto *devices = qobject_cast<PolyvaneDevicesView *>(window.view(PolyvaneWindow::DEVICES_VIEW));
        QVERIFY(devices);
        QTRY_COMPARE(window.currentPage(), devices);
        // The focus must arrive in the tree inside the devices view, not merely on the view around
        // it.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(devices->treeView()));
    }

    void countersSumTheValidAccounts()
    {
        // The counts are applied before the window exists, so the first total of 3 + 4 = 7 must
        // come from what the accounts already hold.
        applyDownCount(firstId, 3);
        applyDownCount(secondId, 4);
        PolyvaneWindow window;
        window.show();
        QCOMPARE(shownDownCount(window), QStringLiteral("7"));
        Account *second = CentralInformationManager::instance()->account(secondId);
        // The invalid account drops out at once, leaving 3: the comparison follows directly,
        // without waiting.
        second->setValidity(false, VraxError::CouldNotConnect);
        QCOMPARE(shownDownCount(window), QStringLiteral("3"));
        // Valid again, its counts return only with its next status.
        second->setValidity(true, VraxError::None);
        QCOMPARE(shownDownCount(window), QStringLiteral("3"));
        applyDownCount(secondId, 4);
        QCOMPARE(shownDownCount(window), QStringLiteral("7"));
        // A new status replaces the account's earlier count and is not added to it: 1 + 4 = 5.
        applyDownCount(firstId, 1);
        QCOMPARE(shownDownCount(window), QStringLiteral("5"));
    }

    void accountsAreTrackedOnceAndQueuedForAStatus()
    {
        PolyvaneWindow window;
        window.show();
        // Accounts known before the window was made are tracked and wait for a status, in the
        // order they were registered.
        QCOMPARE(window.trackedAccounts(), (QSet<int> { firstId, secondId }));
        QCOMPARE(window.updateQueue()->waitingIds(), (QList<int> { firstId, secondId }));
        registerAccount(laterId);
        QCOMPARE(window.trackedAccounts(), (QSet<int> { firstId, secondId, laterId }));
        QCOMPARE(window.updateQueue()->waitingIds(), (QList<int> { firstId, secondId, laterId }));
        // An update of a known account neither tracks it twice nor queues it again.
        registerAccount(laterId)->setValidity(true, VraxError::None);
        QCOMPARE(window.updateQueue()->waitingIds(), (QList<int> { firstId, secondId, laterId }));
        // All three accounts count: 2 + 0 + 5 = 7. The zero shows that an account without down
        // sensors does no harm to the sum.
        applyDownCount(firstId, 2);
        applyDownCount(secondId, 0);
        applyDownCount(laterId, 5);
        QCOMPARE(shownDownCount(window), QStringLiteral("7"));
        // Also restores the two accounts that the other tests expect. Of the total of 7, the
        // removed account's 5 go at once and 2 + 0 remain.
        CentralInformationManager::instance()->removeAccount(laterId);
        QCOMPARE(window.trackedAccounts(), (QSet<int> { firstId, secondId }));
        // A removed account leaves the totals at once, not with the next status of another account.
        QCOMPARE(shownDownCount(window), QStringLiteral("2"));
        applyDownCount(firstId, 3);
        QCOMPARE(shownDownCount(window), QStringLiteral("3"));
    }

    // The first four columns are the arguments of jumpTo(), the last two the expected outcome. In
    // the arguments, 0 stands for no set or no account and -1 for no state or no sensor.
    void dashboardJumps_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("account");
        QTest::addColumn<int>("statusType");
        QTest::addColumn<int>("sensorId");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("filter");

        QTest::newRow("server widget without state opens its devices")
            << 0 << firstId << -1 << -1 << QStringList { QStringLiteral("openObject %1 -1 6").arg(guidOf(firstId)) }
            << 316;
        // The rows without a set all expect the filter 316, even with a state given: a server's
        // state goes to the window manager and must not change the filter of the details.
        QTest::newRow("server widget with a state opens its sensors")
            << 0 << secondId << 5 << -1
            << QStringList { QStringLiteral("openSensorsOfType %1 5").arg(guidOf(secondId)) } << 316;
        // No account with the id 99 is ever registered, so the jump finds nothing to open and no
        // call is recorded.
        QTest::newRow("removed server does nothing") << 0 << 99 << 5 << -1 << QStringList() << 316;
        QTest::newRow("nothing to jump to") << 0 << 0 << -1 << -1 << QStringList() << 316;
        // A sensor opens on the details' sensor page, not in the server's window.
        QTest::newRow("a sensor stays in this window") << 0 << firstId << -1 << 2044 << QStringList() << 316;
        // For a set, the same state 5 that opens a server's sensors above ends up as the Down
        // filter in this window, with no call to the window manager.
        QTest::newRow("a state of a set filters the details")
            << 4 << 0 << 5 << -1 << QStringList() << int(Vrax::SensorsRequestType::Down);
        QTest::newRow("acknowledged of a set")
            << 4 << 0 << 13 << -1 << QStringList() << int(Vrax::SensorsRequestType::DownAcknowledged);
    }

    void dashboardJumps()
    {
        QFETCH(int, set);
        QFETCH(int, account);
        QFETCH(int, statusType);
        QFETCH(int, sensorId);
        QFETCH(QStringList, calls);
        QFETCH(int, filter);

        storeView(PolyvaneWindow::DETAILS_VIEW);
        PolyvaneWindow window;
        // The window is never shown in this test: a jump must work on a window that is still
        // hidden.
        window.jumpTo(set, account, statusType, sensorId);
        QCOMPARE(m_windowManager.calls, calls);
        QCOMPARE(window.currentView(), int(PolyvaneWindow::DETAILS_VIEW));
        const auto *details = qobject_cast<PolyvaneDetailsView *>(window.view(PolyvaneWindow::DETAILS_VIEW));
        QCOMPARE(int(details->statusFilter()->requestTypes()), filter);
        const StorageId shown = details->sensorPage()->storageId();
        // A sensor page that shows nothing has an invalid storage id and is read as -1, which
        // matches the rows without a sensor. The row with 2044 needs a valid id that leads back to
        // 2044.
        QCOMPARE(shown.isValid() ? RAMObjectDataStorage::instance()->objectId(shown) : -1, sensorId);
    }

    // The first window lives in a block of its own, so it is gone before the second is made and
    // the size can only come from the settings. Only the size is compared, as a window system may
    // shift the position.
    void viewAndGeometryAreKept()
    {
        {
            PolyvaneWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window, TestWaits::bound));
            window.setGeometry(60, 70, 700, 500);
            window.saveSettings();
        }
        PolyvaneWindow window;
        QCOMPARE(window.size(), QSize(700, 500));
        QCOMPARE(window.currentView(), int(PolyvaneWindow::DASHBOARD_VIEW));
    }

    // Maximised at its close, the window comes back maximised: its first show, still at the normal size, must not
    // store the window as not maximised. No longer maximised, it takes the normal geometry it had.
    void maximisedWindowComesBackMaximised()
    {
        {
            PolyvaneWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window, TestWaits::bound));
            // The normal geometry is set before maximising, because it is what showNormal() must
            // bring back at the end.
            window.setGeometry(60, 70, 700, 500);
            window.showMaximized();
            QTRY_VERIFY(window.isMaximized());
            window.saveSettings();
        }
        PolyvaneWindow window;
        window.show();
        // The flag is read twice: right after show(), when the window may still have its normal
        // size, and again once it is maximised. A first resize that overwrote the flag would show
        // in one of the two.
        QVERIFY(AppSettings().value(QStringLiteral("multiCore/polyvaneWindowMaximized")).toBool());
        QTRY_VERIFY(window.isMaximized());
        QVERIFY(AppSettings().value(QStringLiteral("multiCore/polyvaneWindowMaximized")).toBool());
        window.showNormal();
        QTRY_COMPARE(window.size(), QSize(700, 500));
    }

    void storedViewsOpenWhatThisBuildShows_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("opened");
        QTest::addColumn<bool>("detailsChecked");
        QTest::addColumn<bool>("searchShown");

        // The stored numbers are written out on purpose beside the enum values. They are what
        // users' settings hold, so renumbering the views makes a row fail here.
        QTest::newRow("dashboard") << 0 << int(PolyvaneWindow::DASHBOARD_VIEW) << false << false;
        QTest::newRow("statistics") << 2 << int(PolyvaneWindow::STATISTICS_VIEW) << false << false;
        QTest::newRow("sets") << 3 << int(PolyvaneWindow::SETS_VIEW) << false << false;
        // The overview of the device trees comes with the window's search field.
        QTest::newRow("overview") << 4 << int(PolyvaneWindow::DEVICES_VIEW) << false << true;
        // A value edited by hand is reported and shows no view until the user picks one.
        QTest::newRow("no such view") << 7 << 7 << false << false;
    }

    void storedViewsOpenWhatThisBuildShows()
    {
        QFETCH(int, stored);
        QFETCH(int, opened);
        QFETCH(bool, detailsChecked);
        QFETCH(bool, searchShown);

        storeView(stored);
        // The message has to be announced before the window is made. Qt Test also fails the test
        // if an announced message never comes, so the row with 7 proves that the value is
        // reported.
        if (stored > PolyvaneWindow::DEVICES_VIEW)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^ViewType not supported: ")));
        PolyvaneWindow window;
        window.show();
        // For the unknown value, the current view is the stored number itself, 7, and not a
        // fallback to the dashboard.
        QCOMPARE(window.currentView(), opened);
        QCOMPARE(window.navigationWidget()->button(Navigator::PolyvaneDetailsPage)->isChecked(), detailsChecked);
        QCOMPARE(window.findChild<SearchLineEdit *>(QStringLiteral("searchInput"))->isVisible(), searchShown);
    }

    // The page asks for a fresh status of every account through the window's queue, which spaces the polls.
    void statisticsPageAsksTheQueueForEveryAccount()
    {
        PolyvaneWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, TestWaits::bound));
        UpdateQueue *queue = window.updateQueue();
        // The window queues the accounts itself when it opens. The queue is emptied by hand here,
        // so that the ids found in it after the click can only have come from the page.
        while (!queue->waitingIds().isEmpty())
            queue->onUpdateTimeout();
        QTest::mouseClick(window.navigationWidget()->button(Navigator::PolyvaneStatisticsPage), Qt::LeftButton);
        QCOMPARE(window.currentView(), int(PolyvaneWindow::STATISTICS_VIEW));
        auto *page = qobject_cast<SensorsReportWidget *>(window.currentPage());
        QVERIFY(page);
        QCOMPARE(queue->waitingIds(), CentralInformationManager::instance()->sqlIds());
        QVERIFY(queue->isDraining());
        // The page lists one row for each account.
        QCOMPARE(page->model()->rowCount(), CentralInformationManager::instance()->sqlIds().size());
    }

    void qmlPagesLieUnderNoticesAndTheSearchPopup_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("dashboard") << int(PolyvaneWindow::DASHBOARD_VIEW);
        QTest::newRow("details tree") << int(PolyvaneWindow::DETAILS_VIEW);
        QTest::newRow("sets") << int(PolyvaneWindow::SETS_VIEW);
        // The full search is not one of the window's views, so -1 marks it. The test then starts a
        // search instead of clicking a navigation button.
        QTest::newRow("search") << -1;
    }

    // A notice shown before the page is made, and the quick search's popup, are drawn above the QML pages: no page
    // is a window of its own that the window system would place over them.
    void qmlPagesLieUnderNoticesAndTheSearchPopup()
    {
        QFETCH(int, view);
        // The window opens on the devices view, and the page under test is made only after the
        // notice is already up.
        storeView(PolyvaneWindow::DEVICES_VIEW);
        PolyvaneWindow window;
        window.resize(1100, 760);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, TestWaits::bound));
        AppMessageWidget *notice
            = window.messageContainer()->showMessage(Vrax::Information, QStringLiteral("Notice over the page"),
                QStringLiteral("Shown while the page is made"), QString(), QString(), 1, 0);
        QVERIFY(notice);
        if (view >= 0) {
            // The destinations follow the order of the views, so the view's number is the offset
            // from the first one: the sets view, 3, gives the destination three after the
            // dashboard. Reordering either enum alone would click the wrong button.
            QTest::mouseClick(
                window.navigationWidget()->button(Navigator::Destination(Navigator::PolyvaneDashboardPage + view)),
                Qt::LeftButton);
        } else {
            window.searchController()->startFullSearch({ QStringLiteral("Probe"), {} });
        }
        // The current page is either a QQuickWidget itself or a widget that contains one. The
        // result is null until one exists, which is why the caller asks repeatedly.
        const auto shownPage = [&window]() -> QQuickWidget * {
            if (auto *page = qobject_cast<QQuickWidget *>(window.currentPage()))
                return page;
            return window.currentPage()->findChild<QQuickWidget *>();
        };
        QQuickWidget *page = nullptr;
        QTRY_VERIFY((page = shownPage()) != nullptr);
        QTRY_COMPARE(page->status(), QQuickWidget::Ready);
        // A child with a window handle of its own would be placed by the window system, whatever
        // the stacking order of the widgets. internalWinId() only reads the handle, whereas
        // winId() would create the very thing being tested for.
        for (const QWidget *child : window.findChildren<QWidget *>())
            QVERIFY2(child->isWindow() || !child->internalWinId(), qPrintable(child->metaObject()->className()));
        QVERIFY(notice->isVisible());
        // More than 97 of 100 compared pixels must be the notice's own. A page drawn over it, even
        // in part, would push the share below that.
        QVERIFY2(shownShare(window, notice) > 0.97, qPrintable(QString::number(shownShare(window, notice))));
        if (view >= 0)
            return;
        auto *popup = window.findChild<PolyvaneQuickSearchResultsPopup *>();
        QVERIFY(popup);
        auto *field = window.findChild<SearchLineEdit *>(QStringLiteral("searchInput"));
        QVERIFY(field && field->isVisible());
        // The event is sent to the field directly, so the popup opens without the window having to
        // be the active one.
        QFocusEvent focused(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(field, &focused);
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(popup->height() > 6);
        // Without an overlap the comparison below would prove nothing, since a popup beside the
        // page is visible in any stacking order.
        QVERIFY(page->geometry().intersects(popup->geometry()));
        QVERIFY2(shownShare(window, popup) > 0.97, qPrintable(QString::number(shownShare(window, popup))));
    }

    void dashboardRequestsReachTheWidgetStorage()
    {
        PolyvaneWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, TestWaits::bound));
        auto *page = qobject_cast<QQuickWidget *>(window.currentPage());
        QVERIFY(page && page->rootObject());
        DashboardWidgetStorage *storage = DashboardWidgetStorage::instance();
        // The storage is shared and may already hold widgets, so the counts are compared with this
        // starting value and not with zero.
        const int before = storage->count();
        QSignalSpy added(storage, &DashboardWidgetStorage::itemAdded);
        // The functions of the QML page are called by name, so the name, the number of arguments
        // and their types must match those in the QML code. A mismatch shows up only at run time,
        // as a false result.
        QVERIFY(QMetaObject::invokeMethod(page->rootObject(), "addStatusCountWidget",
            Q_ARG(QString, QStringLiteral("From the dialog")), Q_ARG(int, 2), Q_ARG(QVariant, QVariantList()),
            Q_ARG(QVariant, QVariantList { firstId })));
        QCOMPARE(added.size(), 1);
        QCOMPARE(storage->count(), before + 1);
        // The signal's first argument is the index of the new widget, needed to read its title and
        // to remove it again.
        const int index = added.first().at(0).toInt();
        QCOMPARE(storage->widgetTitle(index), QStringLiteral("From the dialog"));
        QVERIFY(QMetaObject::invokeMethod(page->rootObject(), "removeWidget", Q_ARG(int, index)));
        QCOMPARE(storage->count(), before);

        // The sensor-channel page's requests.
        QVERIFY(QMetaObject::invokeMethod(page->rootObject(), "addSensorChannelWidget",
            Q_ARG(QString, QStringLiteral("Channels")), Q_ARG(int, firstId), Q_ARG(int, 1002),
            Q_ARG(QVariant, QVariantList({ 1, 2 }))));
        // The spy goes on counting from the first widget: two in all, one for this request.
        QCOMPARE(added.size(), 2);
        const int channels = added.last().at(0).toInt();
        QCOMPARE(storage->widgetType(channels), int(PolyvaneGlobals::WidgetType::SensorChannel));
        QSignalSpy updated(storage, &DashboardWidgetStorage::itemUpdated);
        QVERIFY(QMetaObject::invokeMethod(page->rootObject(), "updateSensorChannelWidget", Q_ARG(int, channels),
            Q_ARG(QString, QStringLiteral("Renamed")), Q_ARG(int, firstId), Q_ARG(int, 1002),
            Q_ARG(QVariant, QVariantList({ 3 }))));
        // The update must change the existing widget in place: one update signal, and the new
        // title under the same index.
        QCOMPARE(updated.size(), 1);
        QCOMPARE(storage->widgetTitle(channels), QStringLiteral("Renamed"));
        QVERIFY(QMetaObject::invokeMethod(page->rootObject(), "removeWidget", Q_ARG(int, channels)));
        QCOMPARE(storage->count(), before);
    }

    void closingSavesAndAnnouncesOnce_data()
    {
        QTest::addColumn<bool>("spontaneous");
        QTest::newRow("Ctrl+W") << false;
        QTest::newRow("title bar") << true;
    }

    void closingSavesAndAnnouncesOnce()
    {
        QFETCH(bool, spontaneous);

        ClosableWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, TestWaits::bound));
        QSignalSpy closing(&window, &PolyvaneWindow::windowClosing);
        if (spontaneous) {
            // As the window system delivers the title bar's close.
            QCloseEvent event;
            // A QCloseEvent made by a program is not spontaneous. The flag has to be set before
            // the event is delivered, as it is what tells the two ways of closing apart.
            QSpontaneKeyEvent::setSpontaneous(&event);
            window.closeEvent(&event);
            QVERIFY(event.isAccepted());
        } else {
            // The shortcut is a close by the program itself. The window stays visible, but it has
            // to save and announce just as the title bar's close does.
            QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
            // The program's own close is left to the window manager, which deletes the window either way.
            QVERIFY(window.isVisible());
        }
        QCOMPARE(closing.count(), 1);
        AppSettings settings;
        // The settings were emptied before this row, so a window state found here was written
        // during it.
        QVERIFY(settings.contains(QStringLiteral("multiCore/polyvaneWindowState")));
        QCOMPARE(settings.value(QStringLiteral("multiCore/view")).toInt(), int(PolyvaneWindow::DASHBOARD_VIEW));
    }

private:
    // The windows are local to the tests, so the recorder outlives every one of them.
    RecordingWindowManager m_windowManager;
};

VRAX_APPLICATION_TEST_MAIN(tst_PolyvaneWindow)
#include "tst_polyvanewindow.moc"
