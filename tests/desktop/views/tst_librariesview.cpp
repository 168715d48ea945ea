/*
 * Drives a LibrariesView against a simulated server and checks both what the user sees and which
 * requests arrive. Each test builds a view, waits for the worker thread's first read to show, then
 * acts through the tree, tabs, buttons, menus or a Navigator. The helpers find widgets by object
 * name and rows by the server's object id. One server with two accounts serves the whole run; its
 * request log is emptied before each test, so request counts are per test, while changes made to
 * its libraries stay. That is why a test that adds a library removes it again, and why the test
 * that renames and deletes comes last.
 */
#include "ViewTestSupport.h"
#include "desktop/api/GetPGDTreeRequest.h"
#include "desktop/core/EventBus.h"
#include "desktop/dialogs/GenericRenameDialog.h"
#include "desktop/model/LibrarySync.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/CommentsWidget.h"
#include "desktop/pages/DeviceWidget.h"
#include "desktop/pages/ObjectTriggerWidget.h"
#include "desktop/pages/TriggersAndNotifications.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/LibrariesNavigationParameters.h"
#include "desktop/viewkit/Navigator.h"
#include "desktop/views/LibrariesView.h"
#include "desktop/views/VraxTreeView.h"
#include "shared/AppSettings.h"
#include "support/KeptPicture.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/StatusRoundTrip.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QScopeGuard>
#include <QSemaphore>
#include <QStackedWidget>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QtTest>

namespace {

// The ids under which initTestCase registers the two accounts and by which account() finds them
// again.
constexpr int adminAccountId = 61;
constexpr int readOnlyAccountId = 62;

// The simulated server's libraries, in the order of its reply.
constexpr int allPings = 800;
constexpr int coreNetwork = 801;
constexpr int certificates = 802;

// The object name is the link to the view's form: findChild gives null for a name that matches
// nothing.
VraxTreeView *tree(LibrariesView &view)
{
    return view.findChild<VraxTreeView *>(QStringLiteral("treeView"));
}

// The page of libraries and nodes; the device and sensor pages beside it have tabs of their own.
QWidget *libraryPage(LibrariesView &view)
{
    return view.findChild<QWidget *>(QStringLiteral("page_2"));
}

// Pages are told apart by object name: "page_2" shows a library, "devicePage" a device, and "page"
// is what remains when no library can be shown.
QString shownPage(LibrariesView &view)
{
    return view.findChild<QStackedWidget *>(QStringLiteral("mainStackedWidget"))->currentWidget()->objectName();
}

// A label that is not set to plain text yields a marker string instead of its text, so the
// caller's comparison fails and its output tells why.
QString shownTitle(LibrariesView &view)
{
    const auto *title = view.findChild<QLabel *>(QStringLiteral("libTitle"));
    // The library's name comes from the server: shown as typed, never as markup.
    return title->textFormat() == Qt::PlainText ? title->text() : QStringLiteral("(not plain text)");
}

// Searches the top-level rows only, which are the libraries. An id that is not there gives an
// invalid index, which menuActsOnTheClickedLibrary uses to see that a deleted library is gone.
QModelIndex libraryRow(LibrariesView &view, int libraryId)
{
    QAbstractItemModel *model = tree(view)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(ObjectRoles::ObjIdRole).toInt() == libraryId)
            return index;
    }
    return {};
}

// Gives the ids of the selected rows, an empty list while nothing is selected. Many tests wait for
// this to become { allPings }, the sign that the first load has ended.
QList<int> selectedIds(LibrariesView &view)
{
    QList<int> ids;
    for (const QModelIndex &index : tree(view)->selectionModel()->selectedIndexes())
        ids.append(index.data(ObjectRoles::ObjIdRole).toInt());
    return ids;
}

// The caller owns what activeParameters() returns, so it is held in a unique_ptr. The cast relies
// on this view handing out LibrariesNavigationParameters. The id is -1 when no library is shown.
int libraryIdOf(LibrariesView &view)
{
    std::unique_ptr<BaseNavigationParameters> parameters(view.activeParameters());
    return static_cast<LibrariesNavigationParameters *>(parameters.get())->libraryId();
}

// Stands for the user's click on a row.
void clickRow(LibrariesView &view, int libraryId)
{
    // ClearAndSelect replaces the old selection, so one row stays selected, as after a plain
    // click.
    tree(view)->selectionModel()->select(libraryRow(view, libraryId), QItemSelectionModel::ClearAndSelect);
}

// Right-clicks the row as the user does, once the tree shows it: a row the model holds may not be laid out in the
// tree yet on a busy machine, and has no place to be clicked then.
QMenu *contextMenuOn(LibrariesView &view, const QModelIndex &row)
{
    // The wait below runs the event loop, in which the model may insert or remove rows. A
    // persistent index follows its row through that; a plain one could point at another row
    // afterwards.
    const QPersistentModelIndex clicked(row);
    QRect place;
    // The condition stores the rectangle it tests, so the one that ended the wait is the one
    // clicked. An empty rectangle means the row has no place in the tree yet.
    if (!QTest::qWaitFor([&] { return !(place = tree(view)->visualRect(clicked)).isEmpty(); }, TestWaits::bound))
        return nullptr;
    // Nothing is waited for after the signal: the view has to build its menu while the signal is
    // being handled.
    emit tree(view)->customContextMenuRequested(place.center());
    // A menu from an earlier call may still be a child of the view. Children are listed in the
    // order they were added, so the last one belongs to this click.
    const QList<QMenu *> menus = view.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    return menus.isEmpty() ? nullptr : menus.last();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and that order matters here: most tests
// expect the three libraries 800, 801 and 802 that menuActsOnTheClickedLibrary changes.
class tst_LibrariesView : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. The server has to be started before the accounts are
    // registered on it.
    void initTestCase()
    {
        QVERIFY(m_server.start());
        // Stored objects are keyed by the server's GUID.
        RequestFixture::registeredAccount(m_server, adminAccountId, QString(), QStringLiteral("{lib-server}"));
        // Both accounts get the same GUID and so meet the same stored objects; they differ in
        // their rights.
        RequestFixture::registeredAccount(
            m_server, readOnlyAccountId, QStringLiteral("readonly"), QStringLiteral("{lib-server}"))
            ->setReadOnly(true);
    }

    // Runs before each test. Settings left by an earlier view could change what the next one
    // shows, and without an empty request log a check such as "exactly one /editsettings" would
    // count the requests of earlier tests too.
    void init()
    {
        AppSettings().remove(QStringLiteral("librariesview"));
        m_server.clearRequests();
    }

    // The view reads the libraries on its own thread and shows the first one with its overview; the settings page
    // is a tab away.
    void firstLoadShowsTheFirstLibrary()
    {
        // No navigation parameters are passed, so the view has to choose a library by itself.
        LibrariesView view(account(adminAccountId), EventBus::instance(), nullptr);
        // The rows arrive from another thread, so this first check has to wait. The library page
        // appears once they are there, which lets the checks after it compare at once.
        QTRY_COMPARE(shownPage(view), QStringLiteral("page_2"));
        QCOMPARE(tree(view)->model()->rowCount(), 3);
        QCOMPARE(shownTitle(view), QStringLiteral("All Ping Sensors"));
        QCOMPARE(selectedIds(view), QList<int> { allPings });
        QCOMPARE(libraryIdOf(view), allPings);
        const QList<VraxSim::HttpRequest> tables = m_server.requests(QStringLiteral("/api/table.json"));
        // Guards the first() below, which must not be called on an empty list.
        QVERIFY(!tables.isEmpty());
        QCOMPARE(tables.first().item(QStringLiteral("content")), QStringLiteral("library"));

        auto *tabs = libraryPage(view)->findChild<QTabBar *>(QStringLiteral("tabBar"));
        // Each tab carries its LibrariesView value as tab data. The tests also use these values as
        // tab indexes, so the order of the tabs has to follow the enum.
        QCOMPARE(tabs->tabData(tabs->currentIndex()).toInt(), int(LibrariesView::OverviewTab));
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Overview"));
        QCOMPARE(libraryPage(view)
                     ->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))
                     ->currentWidget()
                     ->objectName(),
            QStringLiteral("librariesOverViewPage"));
        // The path expected below spells out 800, the value of allPings, so the two have to change
        // together.
        tabs->setCurrentIndex(int(LibrariesView::SettingsTab));
        // The server's settings form of the library, in the web view.
        QTRY_VERIFY(pageRequested(QStringLiteral("/controls/objectdata.htm?android=true&id=800&objecttype=library")));
        // The view is never shown in this test, so isVisible() would be false for every widget.
        // isHidden() tells whether the box itself was hidden.
        QVERIFY(!libraryPage(view)->findChild<QWidget *>(QStringLiteral("buttonBox"))->isHidden());
    }

    // A device a library lists is read from the server and shown on its page; an answer for a device the user has
    // left since changes nothing.
    void devicesOfALibraryShowTheirPage()
    {
        LibrariesView view(account(adminAccountId), EventBus::instance(), nullptr);
        QTRY_COMPARE(shownPage(view), QStringLiteral("page_2"));
        QAbstractItemModel *model = tree(view)->model();
        // Devices lie two levels below the library: library, node, device. Each level is fetched
        // and awaited before the next one is asked for.
        const QModelIndex node = firstChild(model, libraryRow(view, allPings));
        QVERIFY(node.isValid());
        const QModelIndex device = firstChild(model, node);
        QVERIFY(device.isValid());
        // Read now because the server's log is searched by this id, both here and after the second
        // visit.
        const int deviceId = device.data(ObjectRoles::ObjIdRole).toInt();

        tree(view)->selectionModel()->select(device, QItemSelectionModel::ClearAndSelect);
        QTRY_COMPARE(shownPage(view), QStringLiteral("devicePage"));
        QCOMPARE(ViewTestSupport::objectLookups(m_server, deviceId), 1);
        auto *devicePage = view.findChild<DeviceWidget *>(QStringLiteral("devicePage"));
        // The page keeps a storage id, not the server's object id, so it is translated before the
        // two are compared.
        QCOMPARE(RAMObjectDataStorage::instance()->objectId(devicePage->deviceId()), deviceId);

        auto *sensorPage = view.findChild<SensorWidget *>(QStringLiteral("sensorPage"));
        ViewTestSupport::checkBreadcrumbOpensDevices(&view, sensorPage, adminAccountId);

        // The device again, answered late, while the user has gone on to the library.
        clickRow(view, allPings);
        // The delay has to be set before the device is selected, so that the device's second
        // lookup is the one held back. No event loop runs between the two selections, so the user
        // has left the device before any answer can be handled.
        m_server.setFault(QStringLiteral("/api/table.json"), VraxSim::Fault::delay(1000));
        tree(view)->selectionModel()->select(device, QItemSelectionModel::ClearAndSelect);
        clickRow(view, allPings);
        // One lookup from the first visit and one from this visit make 2. Without this wait the
        // test could pass before the late request had even been sent.
        QTRY_COMPARE_WITH_TIMEOUT(ViewTestSupport::objectLookups(m_server, deviceId), 2, TestWaits::bound);
        // Until the late answer has come and been handled: the view's lookup ends with its answer.
        QTRY_VERIFY(view.findChildren<GetPGDTreeRequest *>().isEmpty());
        // init() does not lift faults, so a delay left in place would slow the table reads of the
        // tests that follow.
        m_server.clearFaults();
        QCOMPARE(shownPage(view), QStringLiteral("page_2"));
    }

    void parametersAtConstructionChooseTheLibrary_data()
    {
        QTest::addColumn<int>("libraryId");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        // Certificates is not the first library, so a view that ignored its parameters would show
        // "All Ping Sensors" and fail here.
        QTest::newRow("known") << certificates << "page_2"
                               << "Certificates";
        // The server's libraries are 800 to 802, so 999 stands for one that no longer exists: the
        // view shows the page without a library and leaves the title empty.
        QTest::newRow("gone") << 999 << "page"
                              << "";
    }

    void parametersAtConstructionChooseTheLibrary()
    {
        QFETCH(int, libraryId);
        QFETCH(QString, page);
        QFETCH(QString, title);
        // Declared before the view and owned by the test, so the parameters outlive the view that
        // was given the plain pointer.
        std::unique_ptr<BaseNavigationParameters> parameters(
            LibrariesNavigationParameters::create()->setLibrary(libraryId, false));
        LibrariesView view(account(adminAccountId), EventBus::instance(), parameters.get());
        // Waits for the rows first: that a library is unknown can only be judged once the list has
        // been read.
        QTRY_COMPARE(tree(view)->model()->rowCount(), 3);
        QTRY_COMPARE(shownPage(view), page);
        QCOMPARE(shownTitle(view), title);
    }

    // Each row the user picks is a step back; going back selects the rows again.
    void backNavigationRestoresThePreviousLibrary()
    {
        // The Navigator creates its views through registered factories, so the test has to supply
        // one for each place it visits.
        Navigator::registerViewFactory(Navigator::Libraries,
            [](Account *account, EventBus *bus, BaseNavigationParameters *parameters, QWidget *parent) {
                return new LibrariesView(account, bus, parameters, parent);
            });
        ViewTestSupport::registerOtherView(Navigator::Logs);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        Navigator navigator(adminAccountId, EventBus::instance(), layout, &window);
        navigator.navigateTo(Navigator::Libraries, nullptr);
        auto *view = qobject_cast<LibrariesView *>(navigator.currentView());
        QVERIFY(view);
        QTRY_COMPARE(selectedIds(*view), QList<int> { allPings });
        // Together with the library chosen on loading this makes three steps: 800, 801, 802.
        clickRow(*view, coreNetwork);
        clickRow(*view, certificates);
        QCOMPARE(shownTitle(*view), QStringLiteral("Certificates"));
        // Leaving for another view checks that the steps inside the libraries survive a change of
        // view.
        navigator.navigateTo(Navigator::Logs, nullptr);

        navigator.goBack();
        // The current view is asked for again, because the pointer from before the visit to Logs
        // need not be the view shown now. Its rows may still have to load, hence the waiting
        // comparison below.
        view = qobject_cast<LibrariesView *>(navigator.currentView());
        QVERIFY(view);
        QTRY_COMPARE(selectedIds(*view), QList<int> { certificates });
        // This step stays inside the same loaded view, so its result is compared without waiting:
        // first 801, then 800.
        navigator.goBack();
        QCOMPARE(selectedIds(*view), QList<int> { coreNetwork });
        QCOMPARE(shownTitle(*view), QStringLiteral("Core Network"));
        navigator.goBack();
        QCOMPARE(selectedIds(*view), QList<int> { allPings });
        // The factories are registered through static functions and outlive this navigator, so
        // they are taken out again for the tests that follow.
        Navigator::unregisterViewFactory(Navigator::Libraries);
        Navigator::unregisterViewFactory(Navigator::Logs);
    }

    void navigationToAMissingLibraryChangesNothing()
    {
        LibrariesView view(account(adminAccountId), EventBus::instance(), nullptr);
        QTRY_COMPARE(selectedIds(view), QList<int> { allPings });
        std::unique_ptr<BaseNavigationParameters> parameters(
            LibrariesNavigationParameters::create()->setItemId(999)->setLibrary(999, false));
        // Has to be announced before navigate() runs. The text must match exactly, including the
        // two spaces, and the test fails if the message never comes.
        QTest::ignoreMessage(QtDebugMsg, "Could not find library  999");
        // Selection and active library both have to stay at 800: an unknown target must not clear
        // what is shown.
        view.navigate(parameters.get());
        QCOMPARE(selectedIds(view), QList<int> { allPings });
        QCOMPARE(libraryIdOf(view), allPings);
    }

    // The account's periodic refresh reloads the tree in place: no row and no request piles up per refresh.
    void refreshesKeepOneRowPerLibrary()
    {
        LibrariesView view(account(adminAccountId), EventBus::instance(), nullptr);
        QTRY_COMPARE(selectedIds(view), QList<int> { allPings });
        // A refresh that comes while a reload still runs joins that reload, so each one waits for the end of the
        // reload before it, not merely for its first read.
        int reloads = 0;
        // Serves as the connection's context. It is destroyed before the view and before the
        // number it counts in, so the lambda cannot run with a dead reference.
        QObject counter;
        connect(view.sync(), &LibrarySync::refreshComplete, &counter, [&reloads] { ++reloads; });
        for (int refresh = 1; refresh <= 3; ++refresh) {
            // The event bus is shared by the whole program; the account id tells the view that
            // this refresh is meant for it.
            emit EventBus::instance()->refresh(adminAccountId, true);
            QTRY_COMPARE(reloads, refresh);
        }
        // One read from the first load and one for each of the three refreshes: 1 + 3 = 4.
        QCOMPARE(libraryListReads(), 4);
        QCOMPARE(tree(view)->model()->rowCount(), 3);
        QCOMPARE(selectedIds(view), QList<int> { allPings });
    }

    // A worker held up by a slow server does not hold up the window that closes.
    void closingDoesNotWaitForeverForTheWorker()
    {
        // Created on the heap because the test deletes the view itself while the worker is still
        // busy.
        auto *view = new LibrariesView(account(adminAccountId), EventBus::instance(), nullptr);
        QTRY_COMPARE(selectedIds(*view), QList<int> { allPings });
        // The thread outlives the view here. The QPointer turns null when the thread object is
        // deleted, which is how the end of the test sees that it has cleaned itself up.
        QPointer<QThread> thread = view->workerThread();
        QSemaphore blocked;
        QSemaphore release;
        auto *blocker = new QObject;
        // Once the object lives in the worker thread, invokeMethod queues the call there instead
        // of running it in this thread, where it would block the test.
        blocker->moveToThread(thread);
        connect(thread, &QThread::finished, blocker, &QObject::deleteLater);
        // The lambda uses the two semaphores on this function's stack, so the worker has to be
        // past them before the function returns; the last wait of the test sees to that.
        QMetaObject::invokeMethod(blocker, [&] {
            blocked.release();
            release.acquire();
        });
        // Makes sure the worker is really stuck inside the lambda. Otherwise the view could find
        // it idle and stop it in time, and the expected warning would not come.
        QVERIFY(blocked.tryAcquire(1, 5000));
        QTest::ignoreMessage(QtWarningMsg, "The libraries' worker thread did not stop in time; it ends on its own");
        // Has to return although the worker is still blocked; the checks below find the thread
        // alive and running.
        delete view;
        QVERIFY(thread);
        QVERIFY(thread->isRunning());
        // Lets the worker go on. It then finishes and its thread object is deleted, without the
        // view that started it.
        release.release();
        QTRY_VERIFY(!thread);
    }

    void triggersAndCommentsTabs()
    {
        LibrariesView view(account(adminAccountId), EventBus::instance(), nullptr);
        view.resize(1200, 900);
        view.show();
        QTRY_COMPARE(shownPage(view), QStringLiteral("page_2"));
        auto *tabs = libraryPage(view)->findChild<QTabBar *>(QStringLiteral("tabBar"));
        QCOMPARE(tabs->tabText(int(LibrariesView::TriggersTab)), QStringLiteral("Notification Triggers"));
        QVERIFY(tabs->isTabEnabled(int(LibrariesView::TriggersTab)));

        // A library's triggers: its own list only, without inheritance or library sections.
        tabs->setCurrentIndex(int(LibrariesView::TriggersTab));
        auto *triggers = libraryPage(view)->findChild<TriggersAndNotifications *>();
        QVERIFY(triggers);
        QTRY_COMPARE(triggers->findChild<QWidget *>(QStringLiteral("objectTriggersWidget"))
                         ->findChildren<ObjectTriggerWidget *>(QString(), Qt::FindDirectChildrenOnly)
                         .size(),
            2);
        QVERIFY(triggers->findChild<QWidget *>(QStringLiteral("widget"))->isHidden());
        // The last triggers request has to carry the id of the library shown, 800.
        QCOMPARE(m_server.requests(QStringLiteral("/api/triggers.json")).last().item(QStringLiteral("id")),
            QString::number(allPings));
        keepPicture(view.grab().toImage(), QStringLiteral("libraries-triggers"));

        // The comment goes to the account's sync, and the view returns to the overview.
        tabs->setCurrentIndex(int(LibrariesView::CommentsTab));
        auto *comments = libraryPage(view)->findChild<CommentsWidget *>();
        QVERIFY(comments);
        keepPicture(view.grab().toImage(), QStringLiteral("libraries-comments"));
        // "&", "+" and "%" have a meaning of their own in form data: unescaped, "&" would cut the
        // comment short and "+" would arrive as a space.
        comments->editor()->setPlainText(QStringLiteral("Pings & more + 100%"));
        comments->buttonBox()->button(QDialogButtonBox::Save)->click();
        // The view changes back to the overview at once, without waiting for the server; the
        // request itself arrives later and is awaited below.
        QCOMPARE(tabs->currentIndex(), int(LibrariesView::OverviewTab));
        QVERIFY(!tabs->tabIcon(int(LibrariesView::CommentsTab)).isNull());
        QTRY_COMPARE(m_server.requests(QStringLiteral("/editsettings")).size(), 1);
        RequestFixture::compareItems(m_server.requests(QStringLiteral("/editsettings")).first(),
            { { QStringLiteral("id"), QString::number(allPings) },
                { QStringLiteral("comments_"), QStringLiteral("Pings & more + 100%") } });
    }

    void readOnlyUsersGetNoMenuAndNoManagement()
    {
        LibrariesView view(account(readOnlyAccountId), EventBus::instance(), nullptr);
        QTRY_COMPARE(selectedIds(view), QList<int> { allPings });
        auto *tabs = libraryPage(view)->findChild<QTabBar *>(QStringLiteral("tabBar"));
        // A tab has to be enabled exactly when it is neither management nor history. The tab data
        // is compared rather than the index, so each tab is judged by what it stands for.
        for (int index = 0; index < tabs->count(); ++index)
            QCOMPARE(tabs->isTabEnabled(index),
                tabs->tabData(index).toInt() != LibrariesView::ManagementTab
                    && tabs->tabData(index).toInt() != LibrariesView::HistoryTab);
        QVERIFY(libraryPage(view)->findChild<QWidget *>(QStringLiteral("buttonBox"))->isHidden());
        QVERIFY(view.findChild<QToolButton *>(QStringLiteral("btnAddLibrary"))->isHidden());
        // No menu may come up for this account, so the helper has to return null.
        QVERIFY(!contextMenuOn(view, libraryRow(view, coreNetwork)));
    }

    // The server's form of a new library; once it is saved the tree is read again, and the new library is selected
    // and opens on its management. The new library leaves the server again at the end.
    void addButtonAddsALibraryAndOpensItsManagement()
    {
        LibrariesView view(account(adminAccountId), EventBus::instance(), nullptr);
        view.resize(1200, 800);
        view.show();
        QTRY_COMPARE(selectedIds(view), QList<int> { allPings });
        auto *button = view.findChild<QToolButton *>(QStringLiteral("btnAddLibrary"));
        QCOMPARE(button->toolTip(), QStringLiteral("Add a library"));
        // "&" could be taken for a shortcut mark and "<links>" for markup, so the title check
        // below proves that the name is shown as typed.
        const QString name = QStringLiteral("Edge & WAN <links>");
        int added = -1;
        ViewTestSupport::addThroughServerForm(m_server, button, QStringLiteral("Add Library"), name, &added);
        // A check that fails inside the helper only ends the helper, so this test has to stop by
        // itself before it uses an id that was never set.
        if (QTest::currentTestFailed())
            return;
        // Runs on each way out from here on, failed checks included, so later tests find three
        // libraries again. The id is copied because it is final by now.
        const auto removed = qScopeGuard([this, added] { ViewTestSupport::removeServerItem(m_server, added); });
        QTRY_COMPARE_WITH_TIMEOUT(selectedIds(view), QList<int> { added }, TestWaits::bound);
        QCOMPARE(shownTitle(view), name);
        QCOMPARE(libraryIdOf(view), added);
        auto *tabs = libraryPage(view)->findChild<QTabBar *>(QStringLiteral("tabBar"));
        QCOMPARE(tabs->tabData(tabs->currentIndex()).toInt(), int(LibrariesView::ManagementTab));
        // The web view loads its page on its own time, so the request for the new library's
        // management is awaited.
        QTRY_VERIFY_WITH_TIMEOUT(
            pageRequested(QStringLiteral("/controls/libmanage.htm?id=%1").arg(added)), TestWaits::bound);
    }

    // The entries act on the row that was clicked, not on the library shown. Changes the server: the last test.
    void menuActsOnTheClickedLibrary()
    {
        // Has to exist before the first question comes up: the answers are set in advance, since a
        // modal box holds up the test until it is closed.
        MessageBoxAnswerer answerer;
        LibrariesView view(account(adminAccountId), EventBus::instance(), nullptr);
        view.resize(900, 600);
        view.show();
        QTRY_COMPARE(selectedIds(view), QList<int> { allPings });
        QMenu *menu = contextMenuOn(view, libraryRow(view, coreNetwork));
        QVERIFY(menu);
        // Both the entries and their order are checked; the steps below find their entry by the
        // same texts.
        QCOMPARE(ViewTestSupport::actionTexts(menu), QStringList({ "Rename...", "Edit", "Clone", "Delete..." }));

        // The rename question runs modally; the user types the name once it is up.
        QTimer user;
        // The trigger call below does not return while the dialog is open, so the answer has to
        // come from the dialog's own event loop. The timer polls until the dialog is the active
        // modal window, and stops before the click so that it answers once.
        connect(&user, &QTimer::timeout, &view, [&user] {
            auto *dialog = qobject_cast<GenericRenameDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            user.stop();
            dialog->renameLineEdit()->setText(QStringLiteral("Core & Edge"));
            dialog->buttonBox()->button(QDialogButtonBox::Ok)->click();
        });
        user.start(20);
        ViewTestSupport::trigger(contextMenuOn(view, libraryRow(view, coreNetwork)), QStringLiteral("Rename..."));
        QTRY_COMPARE(m_server.requests(QStringLiteral("/editsettings")).size(), 1);
        RequestFixture::compareItems(m_server.requests(QStringLiteral("/editsettings")).first(),
            { { "id", QString::number(coreNetwork) }, { "name_", "Core & Edge" } });
        // The tree shows the new name only after the server has taken it and the row was updated,
        // hence the wait.
        QTRY_COMPARE(libraryRow(view, coreNetwork).data().toString(), QStringLiteral("Core & Edge"));

        answerer.answerNext(QMessageBox::No);
        ViewTestSupport::trigger(contextMenuOn(view, libraryRow(view, coreNetwork)), QStringLiteral("Delete..."));
        // The question names the clicked library by its new name, with a single "&".
        QCOMPARE(answerer.shown().last().text, QStringLiteral("Are you sure you want to delete \"Core & Edge\"?"));
        // That a request is absent cannot be waited for. The status exchange gives a delete
        // request, had one been sent, time to arrive before the log is found empty.
        QVERIFY(statusAnsweredAfterwards(m_server));
        QVERIFY(m_server.requests(QStringLiteral("/api/deleteobject.htm")).isEmpty());

        ViewTestSupport::trigger(contextMenuOn(view, libraryRow(view, coreNetwork)), QStringLiteral("Clone"));
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/duplicateobject.htm")).size(), 1);
        QCOMPARE(m_server.requests(QStringLiteral("/api/duplicateobject.htm")).first().item(QStringLiteral("id")),
            QString::number(coreNetwork));
        // The clone comes as a row of its own: 3 + 1 = 4.
        QTRY_COMPARE(tree(view)->model()->rowCount(), 4);

        answerer.answerNext(QMessageBox::Yes);
        ViewTestSupport::trigger(contextMenuOn(view, libraryRow(view, certificates)), QStringLiteral("Delete..."));
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/deleteobject.htm")).size(), 1);
        QCOMPARE(m_server.requests(QStringLiteral("/api/deleteobject.htm")).first().item(QStringLiteral("id")),
            QString::number(certificates));
        // Once the library is deleted the view has no active library: its id is -1, and the page
        // is the one an unknown library gets.
        QTRY_VERIFY(!libraryRow(view, certificates).isValid());
        QCOMPARE(libraryIdOf(view), -1);
        QCOMPARE(shownPage(view), QStringLiteral("page"));
    }

private:
    // The first row below parent, once its rows are read.
    static QModelIndex firstChild(QAbstractItemModel *model, const QModelIndex &parent)
    {
        // Children are loaded on demand. While they are on their way the parent may hold a single
        // placeholder row, so a row count above zero is not enough and the row's type is checked
        // too. An invalid index is returned if nothing arrives in time.
        if (model->canFetchMore(parent))
            model->fetchMore(parent);
        const auto loaded = [model, parent] {
            return model->rowCount(parent) > 0
                && model->index(0, 0, parent).data(ObjectRoles::ObjectTypeRole).toInt() != Vrax::LoadingRowType;
        };
        return QTest::qWaitFor(loaded, TestWaits::bound) ? model->index(0, 0, parent) : QModelIndex();
    }

    // The web view's page is found as the value of a request's "action" item, not as the request's
    // own path, so that item is compared in full.
    bool pageRequested(const QString &page) const
    {
        const QList<VraxSim::HttpRequest> requests = m_server.requests();
        return std::any_of(requests.begin(), requests.end(),
            [&page](const VraxSim::HttpRequest &request) { return request.item(QStringLiteral("action")) == page; });
    }

    // Counts the reads of the whole library list. Requests about a single library carry its
    // positive id, such as 800, and are left out; a missing id converts to 0 and is counted.
    int libraryListReads() const
    {
        int reads = 0;
        for (const VraxSim::HttpRequest &request : m_server.requests(QStringLiteral("/api/table.json"))) {
            if (request.item(QStringLiteral("content")) == QLatin1String("library")
                && request.item(QStringLiteral("id")).toInt() <= 0)
                ++reads;
        }
        return reads;
    }

    static Account *account(int sqlId) { return CentralInformationManager::instance()->account(sqlId); }

    // Lives as long as the test object, so its libraries carry over from test to test.
    SimulatedServer m_server;
};

VRAX_TEST_MAIN(tst_LibrariesView)
#include "tst_librariesview.moc"
