/*
 * Runs a MapsView against a simulated server and checks what it lists, selects, shows and sends.
 * One server lives as long as the test object and serves two registered accounts, one of them set
 * read-only. A test typically builds its own view on the stack, waits with the QTRY macros for the
 * replies that fill the list, then acts through named widgets or emitted signals and reads the
 * server's record of requests. init() clears that record and the stored settings beforehand, so
 * request counts start at zero. Changes made to the server's maps are not undone there, which is
 * why the order of the tests matters.
 */
#include "ViewTestSupport.h"
#include "desktop/api/BaseRequest.h"
#include "desktop/api/Map.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dialogs/ActionDelete.h"
#include "desktop/dialogs/ActionRename.h"
#include "desktop/pages/CommentsWidget.h"
#include "desktop/pages/LogsListWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/MapsNavigationParameters.h"
#include "desktop/viewkit/Navigator.h"
#include "desktop/views/MapsView.h"
#include "desktop/web/WebPage.h"
#include "desktop/web/WebWindow.h"
#include "shared/AppSettings.h"
#include "support/KeptPicture.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/StatusRoundTrip.h"
#include "support/TestEnvironment.h"
#include "support/UrlRecorder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The id finds the account in CentralInformationManager and also forms its settings group, here
// "single-server-window-41".
constexpr int adminAccountId = 41;
constexpr int readOnlyAccountId = 42;

// The simulated server's maps, in the order of its name-sorted reply.
constexpr int branchOffices = 812;
// The ids run against the name order (812, 811, 810), so a list sorted by ascending id would fail
// the comparison in firstUseListsMapsWithoutSelection().
constexpr int dataCentre = 811;
constexpr int networkOverview = 810;

// The lookup goes by object name, so the name must stay in step with the view; the helpers below
// use the result directly.
QListView *mapsList(MapsView &view)
{
    return view.findChild<QListView *>(QStringLiteral("mapsList"));
}

// Qt::UserRole + 4 is the role that holds a map's id; selectedIds() and rowOf() depend on the same
// number.
QList<int> listedIds(MapsView &view)
{
    return ViewTestSupport::listedIds(mapsList(view), Qt::UserRole + 4);
}

// Tests wait on this list after building a view, because a map can be selected only once the
// server's reply has filled the rows. An empty result means that no map is picked.
QList<int> selectedIds(MapsView &view)
{
    return ViewTestSupport::selectedIds(mapsList(view), Qt::UserRole + 4);
}

// Gives "mainContainerPage1" while one map is shown and "emptyPage" when none or several are
// selected.
QString shownPage(MapsView &view)
{
    return view.findChild<QStackedWidget *>(QStringLiteral("mainContainer"))->currentWidget()->objectName();
}

// Searches from the first row and stops at the first exact hit. Without a hit, value(0) gives an
// invalid index, whose data() is an empty QVariant. Tests look the row up again at each use
// instead of keeping the index, since the list is read anew during many of them.
QModelIndex rowOf(MapsView &view, int mapId)
{
    QAbstractItemModel *model = mapsList(view)->model();
    const QModelIndexList hits = model->match(model->index(0, 0), Qt::UserRole + 4, mapId, 1, Qt::MatchExactly);
    return hits.value(0);
}

// Opens the list's context menu on the row of a map and returns the menu the view popped up.
QMenu *contextMenuOn(MapsView &view, int mapId)
{
    QListView *list = mapsList(view);
    // visualRect() is in viewport coordinates, which is also what a scroll area's
    // customContextMenuRequested carries.
    const QPoint pos = list->visualRect(rowOf(view, mapId)).center();
    emit list->customContextMenuRequested(pos);
    // A menu from an earlier call may still be a child of the view, so the last one, the newest,
    // is taken. Menus deeper in the widget tree are left out. The result is null if no menu was
    // popped up, so callers check it first.
    const QList<QMenu *> menus = view.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    return menus.isEmpty() ? nullptr : menus.last();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows for its namesake. Moving a test that renames, clones or deletes a map changes
// what the later ones find on the server.
class tst_MapsView : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. If the server does not start, the QVERIFY fails here and
    // Qt Test skips the test functions.
    void initTestCase()
    {
        QVERIFY(m_server.start());
        RequestFixture::registeredAccount(m_server, adminAccountId);
        RequestFixture::registeredAccount(m_server, readOnlyAccountId, QStringLiteral("readonly"))->setReadOnly(true);
    }

    // Runs before each test function and again before each data row. The last viewed map is stored
    // under the first key, so a map saved by one row of opensTheRightMap() is not preselected in
    // the next view.
    void init()
    {
        AppSettings settings;
        settings.remove(QStringLiteral("single-server-window-%1").arg(adminAccountId));
        settings.remove(QStringLiteral("mapsview"));
        m_server.clearRequests();
    }

    // With neither navigation parameters nor a stored map, the view has nothing to preselect and
    // must leave the choice to the user.
    void firstUseListsMapsWithoutSelection()
    {
        MapsView view(account(adminAccountId), EventBus::instance(), nullptr);
        QTRY_COMPARE(listedIds(view), (QList<int> { branchOffices, dataCentre, networkOverview }));
        QVERIFY(selectedIds(view).isEmpty());
        QCOMPARE(shownPage(view), QStringLiteral("emptyPage"));
        // The record was emptied in init(), so a size of 1 shows that building the view reads the
        // list a single time.
        const QList<VraxSim::HttpRequest> requests = m_server.requests(QStringLiteral("/api/table.json"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().item(QStringLiteral("content")), QStringLiteral("maps"));
        QCOMPARE(requests.first().item(QStringLiteral("columns")), QStringLiteral("objid,name,comments"));
        QCOMPARE(requests.first().item(QStringLiteral("sortby")), QStringLiteral("name"));
        QCOMPARE(requests.first().item(QStringLiteral("count")), QStringLiteral("*"));
    }

    // In a fresh profile no map is shown until the user picks one; the first pick loads that map's page.
    void firstPickedMapIsShown()
    {
        MapsView view(account(adminAccountId), EventBus::instance(), nullptr);
        view.resize(800, 600);
        view.show();
        // The click below needs a window that is laid out and on screen, otherwise the row's
        // rectangle may not be where the click lands.
        QVERIFY(QTest::qWaitForWindowExposed(&view, TestWaits::bound));
        QTRY_COMPARE(listedIds(view).size(), 3);
        // Qt::UserRole + 3 holds the map's address. Its path alone identifies the page's requests;
        // the map's id travels in the query and is compared separately.
        const QString mapPath = rowOf(view, dataCentre).data(Qt::UserRole + 3).toUrl().path();
        // Collects the ids of all loads so far. Comparing them with the list holding just 811
        // shows both that the right map was loaded and that no other map was loaded before it.
        const auto mapLoads = [this, mapPath] {
            QStringList ids;
            for (const VraxSim::HttpRequest &request : m_server.requests(mapPath))
                ids.append(request.item(QStringLiteral("id")));
            return ids;
        };
        QListView *list = mapsList(view);
        // The mouse event goes to the viewport because that is the widget which receives clicks on
        // the rows and whose coordinates visualRect() uses.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rowOf(view, dataCentre)).center());
        QTRY_COMPARE(mapLoads(), QStringList { QString::number(dataCentre) });
        QCOMPARE(shownPage(view), QStringLiteral("mainContainerPage1"));
    }

    // A stored or requested value of -1 stands for no map, and 999 is an id that is not in the
    // list. For example, stored 999 with requested -1 falls back to 812, the first row by name,
    // while stored 811 with requested 810 opens 810.
    void opensTheRightMap_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("shown");

        QTest::newRow("last map") << dataCentre << -1 << dataCentre;
        QTest::newRow("last map gone: first of the list") << 999 << -1 << branchOffices;
        QTest::newRow("requested map wins") << dataCentre << networkOverview << networkOverview;
        QTest::newRow("requested map gone") << -1 << 999 << branchOffices;
    }

    void opensTheRightMap()
    {
        QFETCH(int, stored);
        QFETCH(int, requested);
        QFETCH(int, shown);

        // Must be written before the view is built and after init() has removed the group, or the
        // view would start without a last map.
        AppSettings().setValue(QStringLiteral("single-server-window-%1/lastviewMapId").arg(adminAccountId), stored);
        // Declared before the view, the pointer is destroyed after it, so the parameters exist for
        // as long as the view does.
        const NavigationParametersPointer parameters(MapsNavigationParameters::create()->setMapId(requested));
        MapsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        QTRY_COMPARE(selectedIds(view), QList<int> { shown });
        QCOMPARE(view.currentMapId(), shown);
        QCOMPARE(shownPage(view), QStringLiteral("mainContainerPage1"));
        const auto *title = view.findChild<QLabel *>(QStringLiteral("mapTitle"));
        QCOMPARE(title->text(), rowOf(view, shown).data().toString());
        QCOMPARE(title->textFormat(), Qt::PlainText); // the map's name comes from the server: never markup

        // Saving stores the map that is really shown. In the row with 999 stored, the setting
        // becomes 812 and the missing id is forgotten.
        view.saveSettings();
        QCOMPARE(
            AppSettings().value(QStringLiteral("single-server-window-%1/lastviewMapId").arg(adminAccountId)).toInt(),
            shown);
        // The returned parameters are handed to an owning pointer and compared by content with
        // isEqual(), as they are a different object from the expected ones.
        const NavigationParametersPointer active(view.activeParameters());
        const NavigationParametersPointer expected(MapsNavigationParameters::create()->setMapId(shown));
        QVERIFY(active->isEqual(expected.data()));
    }

    // Parameters without a map differ from parameters with an unknown one: they clear the
    // selection, where an unknown id such as 999 selects the first map of the list.
    void navigateWithoutMapClearsTheSelection()
    {
        const NavigationParametersPointer parameters(MapsNavigationParameters::create()->setMapId(dataCentre));
        MapsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        QTRY_COMPARE(selectedIds(view), QList<int> { dataCentre });
        const NavigationParametersPointer none(MapsNavigationParameters::create());
        view.navigate(none.data());
        QVERIFY(selectedIds(view).isEmpty());
        QCOMPARE(shownPage(view), QStringLiteral("emptyPage"));
    }

    void historyTabListsTheMapsChanges()
    {
        const NavigationParametersPointer parameters(MapsNavigationParameters::create()->setMapId(dataCentre));
        MapsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        view.show();
        QTRY_COMPARE(selectedIds(view), QList<int> { dataCentre });
        // Drops the list's own read, so the single table request counted below can only be the
        // history's.
        m_server.clearRequests();
        view.findChild<QTabBar *>(QStringLiteral("tabBar"))->setCurrentIndex(MapsView::HistoryTab);
        // The stack is hidden while the history list takes its place. That list is looked up
        // directly after the tab change, so it has to be created within the change itself.
        QVERIFY(view.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->isHidden());
        QVERIFY(view.findChild<LogsListWidget *>());
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/table.json")).size(), 1);
        const VraxSim::HttpRequest request = m_server.requests(QStringLiteral("/api/table.json")).first();
        QCOMPARE(request.item(QStringLiteral("content")), QStringLiteral("history"));
        QCOMPARE(request.item(QStringLiteral("id")), QString::number(dataCentre));
        // Without this item the request sets no start date, so the history is not cut to a period.
        QVERIFY(!request.rawQuery.contains("filter_dstart"));

        view.findChild<QTabBar *>(QStringLiteral("tabBar"))->setCurrentIndex(MapsView::ViewMapTab);
        QVERIFY(view.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->isVisible());
        // Waits, because the list may be removed only after control is back in the event loop.
        QTRY_VERIFY(!view.findChild<LogsListWidget *>());
    }

    void commentsTabSavesTheMapsComment()
    {
        const NavigationParametersPointer parameters(MapsNavigationParameters::create()->setMapId(dataCentre));
        MapsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        view.resize(1200, 900);
        view.show();
        QTRY_COMPARE(selectedIds(view), QList<int> { dataCentre });
        auto *tabs = view.findChild<QTabBar *>(QStringLiteral("tabBar"));
        QCOMPARE(tabs->tabText(MapsView::CommentsTab), QStringLiteral("Comments"));
        tabs->setCurrentIndex(MapsView::CommentsTab);
        QVERIFY(view.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->isHidden());
        auto *comments = view.findChild<CommentsWidget *>();
        QVERIFY(comments);
        keepPicture(view.grab().toImage(), QStringLiteral("maps-comments"));
        // Cleared just before saving, so that compareOnlyRequest() sees the save and nothing from
        // the view's start.
        m_server.clearRequests();
        // The ampersand separates fields in a form body. If it were sent unencoded, the server
        // would read the comment as "Rack 4 ".
        comments->editor()->setPlainText(QStringLiteral("Rack 4 & 5"));
        comments->buttonBox()->button(QDialogButtonBox::Save)->click();
        // The return to the map's tab is what tells the test that saving has finished, so the
        // request is examined after it. The cast gives both sides of the comparison the same type.
        QTRY_COMPARE(tabs->currentIndex(), int(MapsView::ViewMapTab));
        RequestFixture::compareOnlyRequest(m_server, QStringLiteral("/editsettings"), "POST",
            { { QStringLiteral("id"), QString::number(dataCentre) },
                { QStringLiteral("comments_"), QStringLiteral("Rack 4 & 5") } });
        // The tab's icon marks a map that has a comment, so it must be set once the text is saved.
        QVERIFY(!tabs->tabIcon(MapsView::CommentsTab).isNull());
        QTRY_VERIFY(!view.findChild<CommentsWidget *>());
    }

    // The read-only account may look at the map, its settings and its comments, while the
    // designer, HTML code and history tabs stay disabled.
    void readOnlyAccountOnlyOpensMaps()
    {
        MapsView view(account(readOnlyAccountId), EventBus::instance(), nullptr);
        view.show();
        QTRY_COMPARE(listedIds(view).size(), 3);
        auto *tabs = view.findChild<QTabBar *>(QStringLiteral("tabBar"));
        QVERIFY(tabs->isTabEnabled(MapsView::ViewMapTab));
        QVERIFY(!tabs->isTabEnabled(MapsView::MapDesignerTab));
        QVERIFY(tabs->isTabEnabled(MapsView::SettingsTab));
        QVERIFY(!tabs->isTabEnabled(MapsView::GetHtmlTab));
        QVERIFY(!tabs->isTabEnabled(MapsView::HistoryTab));
        QVERIFY(tabs->isTabEnabled(MapsView::CommentsTab));
        QVERIFY(view.findChild<QToolButton *>(QStringLiteral("addMapButton"))->isHidden());
        // All three maps are selected because several selected maps would bring rotation and
        // deletion into an ordinary account's menu. Here the menu still holds just the entry for
        // opening.
        mapsList(view)->selectAll();
        QMenu *menu = contextMenuOn(view, dataCentre);
        QVERIFY(menu);
        QCOMPARE(ViewTestSupport::actionTexts(menu), QStringList { QStringLiteral("Open in new window...") });
        // An open popup grabs mouse and keyboard input, so it is closed before the view goes away.
        menu->hide();
    }

    void severalMapsOfferTheRotation()
    {
        MapsView view(account(adminAccountId), EventBus::instance(), nullptr);
        view.show();
        QTRY_COMPARE(listedIds(view).size(), 3);
        QListView *list = mapsList(view);
        // The Select flag adds to the selection, so the second call leaves two maps picked instead
        // of replacing the first.
        list->selectionModel()->select(rowOf(view, dataCentre), QItemSelectionModel::Select);
        list->selectionModel()->select(rowOf(view, networkOverview), QItemSelectionModel::Select);
        QCOMPARE(shownPage(view), QStringLiteral("emptyPage"));
        QMenu *menu = contextMenuOn(view, dataCentre);
        QVERIFY(menu);
        // The number in the delete entry is that of the selected maps, here 2. Entries for a
        // single map, such as "Rename...", are absent.
        QCOMPARE(ViewTestSupport::actionTexts(menu),
            (QStringList { QStringLiteral("Map Rotation"), QStringLiteral("Delete 2 Object(s)...") }));
        menu->hide();
    }

    void renameGoesThroughTheRenameAction()
    {
        MapsView view(account(adminAccountId), EventBus::instance(), nullptr);
        view.show();
        QTRY_COMPARE(listedIds(view).size(), 3);
        QMenu *menu = contextMenuOn(view, branchOffices);
        QVERIFY(menu);
        ViewTestSupport::trigger(menu, QStringLiteral("Rename..."));
        ActionRename *dialog = nullptr;
        // The assignment inside the macro is intended: it is repeated while events are processed,
        // until the dialog exists, and leaves the pointer set for the lines below.
        QTRY_VERIFY(dialog = view.findChild<ActionRename *>());
        QCOMPARE(dialog->lineEdit()->text(), rowOf(view, branchOffices).data().toString());
        // As in the comment test, an unencoded ampersand would cut the value short on its way to
        // the server.
        dialog->lineEdit()->setText(QStringLiteral("Branches & outposts"));
        dialog->okClicked();
        // The new text comes from the list's model, so this waits until the row itself has changed
        // and not merely until the request was sent.
        QTRY_COMPARE(rowOf(view, branchOffices).data().toString(), QStringLiteral("Branches & outposts"));
        const QList<VraxSim::HttpRequest> sent = m_server.requests(QStringLiteral("/editsettings"));
        QCOMPARE(sent.size(), 1);
        RequestFixture::compareItems(
            sent.first(), { { "id", QString::number(branchOffices) }, { "name_", "Branches & outposts" } });
    }

    // The server refuses: both maps stay listed, and the refusal is reported once.
    void refusedDeleteOfSeveralMapsKeepsThem()
    {
        MapsView view(account(adminAccountId), EventBus::instance(), nullptr);
        view.show();
        QTRY_COMPARE(listedIds(view).size(), 3);
        QListView *list = mapsList(view);
        list->selectionModel()->select(rowOf(view, dataCentre), QItemSelectionModel::Select);
        list->selectionModel()->select(rowOf(view, networkOverview), QItemSelectionModel::Select);
        m_server.setFault(QStringLiteral("/api/deleteobject.htm"), VraxSim::Fault::httpStatus(500));
        // The spy must exist before the deletion starts, as it counts only signals emitted after
        // its construction.
        QSignalSpy toasts(EventBus::instance(), &EventBus::showToast);
        MessageBoxAnswerer answerer;
        // The answer is prepared before the entry is triggered. The question is modal, so
        // trigger() does not return until somebody has answered it.
        answerer.answerNext(QMessageBox::Yes);
        QMenu *menu = contextMenuOn(view, dataCentre);
        QVERIFY(menu);
        ViewTestSupport::trigger(menu, QStringLiteral("Delete 2 Object(s)..."));
        QCOMPARE(answerer.shown().size(), 1);
        QCOMPARE(answerer.shown().first().text, QStringLiteral("Are you sure you want to delete 2 map(s)?"));
        ActionDelete *dialog = nullptr;
        QTRY_VERIFY(dialog = view.findChild<ActionDelete *>());
        dialog->okClicked();
        // Each map is deleted by a request of its own, so two selected maps give two requests, yet
        // the two refusals are gathered into one toast.
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/deleteobject.htm")).size(), 2);
        QTRY_COMPARE(toasts.size(), 1);
        m_server.clearFaults();
        // The list is read again from the server, and still holds both. (The delete dialog's check for dependent
        // objects reads the device tree from the same path.)
        const auto mapListReads = [this] {
            // Reads with the content "sensorxref" are left out, being the dialog's check. What
            // remains is one read when the view was built and one after the refusal, 2 in all.
            const QList<VraxSim::HttpRequest> reads = m_server.requests(QStringLiteral("/api/table.json"));
            return int(std::count_if(reads.cbegin(), reads.cend(), [](const VraxSim::HttpRequest &request) {
                return request.item(QStringLiteral("content")) != QLatin1String("sensorxref");
            }));
        };
        QTRY_COMPARE(mapListReads(), 2);
        QTRY_COMPARE(listedIds(view).size(), 3);
    }

    // The delete entry asks its question while the popped-up menu is still handling the click that chose it. Refused:
    // nothing is deleted, and the menu outlives the question and is gone once back in the event loop.
    // The map's name from the server is shown as plain text.
    void deleteRefusedFromThePoppedUpMenu()
    {
        // The view shows map 810 while the menu is opened on 811, so the row clicked and the map
        // shown differ.
        const NavigationParametersPointer parameters(MapsNavigationParameters::create()->setMapId(networkOverview));
        MapsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        view.show();
        QTRY_COMPARE(selectedIds(view), QList<int> { networkOverview });
        MessageBoxAnswerer answerer;
        answerer.answerNext(QMessageBox::No);
        // QPointer turns null when the menu is destroyed, which lets the test tell a living menu
        // from a deleted one without touching it.
        const QPointer<QMenu> menu = contextMenuOn(view, dataCentre);
        QVERIFY(menu);
        // The click is aimed at a position inside the menu, so the menu has to be on screen before
        // its geometry is used.
        QVERIFY(QTest::qWaitForWindowExposed(menu, TestWaits::bound));
        const QList<QAction *> entries = menu->actions();
        const auto entry = std::find_if(entries.cbegin(), entries.cend(),
            [](const QAction *action) { return action->text() == QLatin1String("Delete..."); });
        QVERIFY(entry != entries.cend());
        // A real click is sent instead of triggering the action, so the question is asked from
        // inside the menu's own mouse handling. The call returns only after the question was
        // answered, so the result can be checked directly.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*entry).center());
        QCOMPARE(answerer.shown().size(), 1);
        QCOMPARE(answerer.shown().first().textFormat, Qt::PlainText);
        // Destroying the menu before its mouse handling has returned would leave that code working
        // on a deleted object. It therefore has to exist here and may vanish only in the wait that
        // follows.
        QVERIFY(menu);
        QTRY_VERIFY(menu.isNull());
        // A later exchange with the server comes first, so that a delete request, had one been
        // sent, would already be in the record when it is checked.
        QVERIFY(statusAnsweredAfterwards(m_server));
        QVERIFY(m_server.requests(QStringLiteral("/api/deleteobject.htm")).isEmpty());
        QCOMPARE(listedIds(view).size(), 3);
    }

    // The rotation's window logs every change of map; the map addresses carry the user's credentials.
    void slideShowRotatesTheSelectedMapsWithoutLoggingCredentials()
    {
        MapsView view(account(adminAccountId), EventBus::instance(), nullptr);
        view.show();
        QTRY_COMPARE(listedIds(view).size(), 3);
        QItemSelectionModel *selection = mapsList(view)->selectionModel();
        // The maps are picked against the list's order, 810 and then 812, so the rotation can be
        // seen to follow the selection and not the rows.
        selection->select(rowOf(view, networkOverview), QItemSelectionModel::Select);
        selection->select(rowOf(view, branchOffices), QItemSelectionModel::Select);
        QMenu *menu = contextMenuOn(view, branchOffices);
        QVERIFY(menu);
        // Queued before the trigger because the speed dialog runs its own event loop inside
        // trigger(); code placed after that call would run too late to answer it.
        QTimer::singleShot(0, this, [] { answerRotationDialog(5); });
        ViewTestSupport::trigger(menu, QStringLiteral("Map Rotation"));

        WebWindow *window = nullptr;
        // The rotation's window is a top-level window, so it is searched among the application's
        // windows instead of the view's children.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *candidate = qobject_cast<WebWindow *>(widget))
                window = candidate;
        }
        QVERIFY(window);
        QCOMPARE(window->currentIndex(), 0);
        // The handler is installed just around the two rotations and put back afterwards, so that
        // s_logged holds their messages and little else.
        s_logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        window->rotateUrl();
        window->rotateUrl();
        qInstallMessageHandler(previous);
        window->close();

        // The window starts at index 0, map 810. The first call moves on to 812 and the second
        // wraps round to 810, which gives the two lines checked below.
        const QStringList rotations = s_logged.filter(QStringLiteral("rotateUrl"));
        QCOMPARE(rotations.size(), 2);
        // Selection order: back to the first map after the second.
        QVERIFY(rotations.at(0).contains(QStringLiteral("id=%1").arg(branchOffices)));
        QVERIFY(rotations.at(1).contains(QStringLiteral("id=%1").arg(networkOverview)));
        const QString passhash = m_server.passhash();
        // Confirms that the map's address does contain the passhash. Without this, its absence
        // from the log would prove nothing.
        QVERIFY(rowOf(view, networkOverview).data(Qt::UserRole + 3).toUrl().toString().contains(passhash));
        for (const QString &line : std::as_const(s_logged))
            QVERIFY2(!line.contains(passhash), qPrintable(line));
    }

    // Every periodic refresh reads the list again; neither its request nor its records may stay behind.
    void refreshesLeaveNoRecordsBehind()
    {
        const NavigationParametersPointer parameters(MapsNavigationParameters::create()->setMapId(dataCentre));
        MapsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        QTRY_COMPARE(selectedIds(view), QList<int> { dataCentre });
        // The refreshes are fired without waiting in between, so their requests can overlap. With
        // the read made when the view was built, the server must count 1 + 3 = 4.
        for (int refresh = 0; refresh < 3; ++refresh)
            emit EventBus::instance()->refresh(adminAccountId, true);
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/table.json")).size(), 4);
        // Requests are children of the view until they are deleted, so an empty search shows that
        // none has piled up. The Map records are checked after this, when no reply is outstanding
        // that could create more.
        QTRY_VERIFY(view.findChildren<BaseRequest *>().isEmpty());
        QVERIFY(view.findChildren<Map *>().isEmpty());
        // Reading the list anew must not lose the user's selection.
        QCOMPARE(selectedIds(view), QList<int> { dataCentre });
    }

    void backNavigationRestoresTheMap()
    {
        // Factories are registered for the whole process, so both are removed at the end of the
        // test. The navigator uses this one to build the view again on the way back.
        Navigator::registerViewFactory(Navigator::Maps,
            [](Account *account, EventBus *bus, BaseNavigationParameters *parameters, QWidget *parent) {
                return new MapsView(account, bus, parameters, parent);
            });
        ViewTestSupport::registerOtherView(Navigator::Logs);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        Navigator navigator(adminAccountId, EventBus::instance(), layout, &window);
        navigator.navigateTo(Navigator::Maps, MapsNavigationParameters::create()->setMapId(networkOverview));
        auto *maps = qobject_cast<MapsView *>(navigator.currentView());
        QVERIFY(maps);
        QTRY_COMPARE(selectedIds(*maps), QList<int> { networkOverview });
        // The user picks another map; the navigator records it.
        mapsList(*maps)->selectionModel()->select(rowOf(*maps, dataCentre), QItemSelectionModel::ClearAndSelect);
        // This signal makes the navigator note the view's current parameters. The history then
        // reads 810, 811, Logs, and the two steps back below return to 811 and then to 810.
        emit maps->internalNavigation(Navigator::Maps);
        navigator.navigateTo(Navigator::Logs, nullptr);
        QVERIFY(dynamic_cast<ViewTestSupport::OtherView *>(navigator.currentView()));

        navigator.goBack();
        // Going to the logs replaced the maps view, so the pointer is fetched again. The second
        // step back goes from one map to another, and the test expects the same view to stay in
        // place for it.
        maps = qobject_cast<MapsView *>(navigator.currentView());
        QVERIFY(maps);
        QTRY_COMPARE(selectedIds(*maps), QList<int> { dataCentre });
        navigator.goBack();
        QTRY_COMPARE(selectedIds(*maps), QList<int> { networkOverview });
        Navigator::unregisterViewFactory(Navigator::Maps);
        Navigator::unregisterViewFactory(Navigator::Logs);
    }

    // What the shown page reports: validation, a saved form, a redirect to another map.
    void pageReportsDriveTheView()
    {
        const NavigationParametersPointer parameters(MapsNavigationParameters::create()->setMapId(dataCentre));
        MapsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        QTRY_COMPARE(selectedIds(view), QList<int> { dataCentre });
        // The test emits the signals of the view's own page itself, so the view's reactions can be
        // checked without a page that produces them.
        WebPage *page = view.findChild<WebPage *>();
        QVERIFY(page);
        auto *tabs = view.findChild<QTabBar *>(QStringLiteral("tabBar"));
        tabs->setCurrentIndex(MapsView::SettingsTab);
        // The page reapplies its changes after Ajax updates while the settings are shown; at the
        // end of the test the history tab must have switched this off.
        QVERIFY(page->reappliesAfterAjax());
        auto *save = view.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        emit page->checkedValidation(true);
        QVERIFY(save->isEnabled());
        emit page->checkedValidation(false);
        QVERIFY(!save->isEnabled());

        m_server.clearRequests();
        // The two kinds of submission differ: the first leaves the settings tab in front, while
        // SubmittedObject returns to the map's tab and reads the list again.
        emit page->changedObject(WebPage::SubmittedToHomePath);
        QCOMPARE(tabs->currentIndex(), int(MapsView::SettingsTab));
        emit page->changedObject(WebPage::SubmittedObject);
        QCOMPARE(tabs->currentIndex(), int(MapsView::ViewMapTab));
        QTRY_VERIFY(!m_server.requests(QStringLiteral("/api/table.json")).isEmpty());
        QTRY_COMPARE(selectedIds(view), QList<int> { dataCentre });

        emit page->redirectToOtherObj(networkOverview);
        // Compared without waiting, since a redirect selects the other map from the rows already
        // present and needs no reply from the server.
        QCOMPARE(selectedIds(view), QList<int> { networkOverview });
        QCOMPARE(view.currentMapId(), networkOverview);
        tabs->setCurrentIndex(MapsView::HistoryTab);
        QVERIFY(!page->reappliesAfterAjax());
    }

    // The tab and the link's target decide together. On the first tab, an object of the server
    // leads to the devices view, and a foreign http link goes to the browser while the map is
    // loaded again. A file link only reloads the map. On the HTML code tab, a web address opens in
    // a window of its own and a file link does nothing. "%1" is filled with a sensor's id.
    void followedLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("toDevices");
        QTest::addColumn<bool>("toBrowser");
        QTest::addColumn<bool>("mapReloaded");
        QTest::addColumn<bool>("webWindow");

        QTest::newRow("object of the server") << "/sensor.htm?id=%1" << 0 << true << false << false << false;
        QTest::newRow("object the server cannot place")
            << "/sensor.htm?id=987654" << 0 << false << false << false << false;
        QTest::newRow("other site") << "http://other.invalid/page" << 0 << false << true << true << false;
        QTest::newRow("other site, not a web address") << "file:///etc/passwd" << 0 << false << false << true << false;
        QTest::newRow("from the HTML code tab")
            << "/sensor.htm?id=%1" << int(MapsView::GetHtmlTab) << false << false << false << true;
        QTest::newRow("from the HTML code tab, not a web address")
            << "file:///etc/passwd" << int(MapsView::GetHtmlTab) << false << false << false << false;
    }

    void followedLinks()
    {
        QFETCH(QString, link);
        QFETCH(int, tab);
        QFETCH(bool, toDevices);
        QFETCH(bool, toBrowser);
        QFETCH(bool, mapReloaded);
        QFETCH(bool, webWindow);

        const VraxSim::Node sensor = m_server.firstNode(VraxSim::NodeKind::Sensor);
        // Links beginning with a slash are completed with the simulated server's address; the
        // others are used as they stand.
        const QUrl url(link.startsWith(QLatin1Char('/')) ? m_server.url() + link.arg(sensor.id) : link);
        UrlRecorder browser;
        browser.handle(QStringLiteral("http"));
        // The file scheme is recorded as well, so a file link that was wrongly passed on would
        // show up in browser.urls instead of opening a program.
        browser.handle(QStringLiteral("file"));
        const NavigationParametersPointer parameters(MapsNavigationParameters::create()->setMapId(dataCentre));
        MapsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        QTRY_COMPARE(selectedIds(view), QList<int> { dataCentre });
        view.findChild<QTabBar *>(QStringLiteral("tabBar"))->setCurrentIndex(tab);
        QList<QPair<int, int>> targets;
        connect(&view, &BaseView::navigateTo, this,
            [&targets](Navigator::Destination destination, BaseNavigationParameters *parameters) {
                auto *devices = dynamic_cast<DevicesNavigationParameters *>(parameters);
                QCOMPARE(destination, Navigator::Devices);
                // Parameters of another type are recorded as -1, so the comparison below fails
                // visibly instead of reading a wrong object. The receiver of the signal has to
                // delete the parameters, which the next line does.
                targets.append({ devices ? devices->objId() : -1, devices ? devices->fallbackObjId() : -1 });
                delete parameters;
            });
        const QString mapPath = rowOf(view, dataCentre).data(Qt::UserRole + 3).toUrl().path();
        // The map has already been selected, so its page may have been loaded before. Only a rise
        // above this count shows a reload.
        const qsizetype mapLoads = m_server.requests(mapPath).size();
        const QSet<QWidget *> windowsBefore = topLevelWebWindows();

        emit view.findChild<WebPage *>()->clickedBreadcrumb(url);

        if (toDevices)
            QTRY_COMPARE(targets, (QList<QPair<int, int>> { { sensor.id, m_server.parentId(sensor) } }));
        // Most rows expect something not to happen. The pause gives a late navigation, browser
        // call or window the time to appear before the counts are taken.
        QTest::qWait(300);
        QCOMPARE(targets.size(), toDevices ? 1 : 0);
        QCOMPARE(browser.urls, toBrowser ? QList<QUrl> { url } : QList<QUrl>());
        if (mapReloaded)
            QTRY_VERIFY(m_server.requests(mapPath).size() > mapLoads);
        // Windows left by earlier tests are subtracted, so only those opened by this link are
        // counted and deleted.
        const QSet<QWidget *> opened = topLevelWebWindows() - windowsBefore;
        QCOMPARE(opened.size(), webWindow ? 1 : 0);
        qDeleteAll(opened);
        // Once the link is dealt with, the page's loads are shown again.
        auto *webStack = view.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        // Another page of the stack is put in front first, so finding "MapView" afterwards shows
        // that pageLoaded brought it back.
        webStack->setCurrentIndex(1);
        emit view.findChild<WebPage *>()->pageLoaded(false);
        QCOMPARE(webStack->currentWidget()->objectName(), QStringLiteral("MapView"));
        // URL handlers hold for the whole process, so they are removed while the recorder they
        // were set up for still exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    // The server's form of a new map; once it is saved the list is read again and shows the new map on its first
    // tab. The new map leaves the server again at the end.
    void addButtonAddsAMapAndShowsIt()
    {
        const NavigationParametersPointer parameters(MapsNavigationParameters::create()->setMapId(dataCentre));
        MapsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        view.resize(1200, 800);
        view.show();
        QTRY_COMPARE(selectedIds(view), QList<int> { dataCentre });
        auto *tabs = view.findChild<QTabBar *>(QStringLiteral("tabBar"));
        // Starting from the settings tab makes the final check meaningful: the view itself must
        // change to the map's tab for the new map.
        tabs->setCurrentIndex(MapsView::SettingsTab);
        auto *button = view.findChild<QToolButton *>(QStringLiteral("addMapButton"));
        QCOMPARE(button->toolTip(), QStringLiteral("Add a map"));
        // The ampersand and the angle brackets must survive the form, the reply and the title
        // label unchanged. Read as markup, "<west>" would disappear from the title.
        const QString name = QStringLiteral("Floor 3 & roof <west>");
        int added = -1;
        ViewTestSupport::addThroughServerForm(m_server, button, QStringLiteral("Add Map"), name, &added);
        // A failed check inside a helper leaves only that helper, so the test has to ask for the
        // failure itself and stop before it uses the id.
        if (QTest::currentTestFailed())
            return;
        // Created once the id is known and holding its own copy of it. The guard also runs when
        // one of the checks below fails and returns early, so the later tests do not find the
        // added map.
        const auto removed = qScopeGuard([this, added] { ViewTestSupport::removeServerItem(m_server, added); });
        QTRY_COMPARE_WITH_TIMEOUT(selectedIds(view), QList<int> { added }, TestWaits::bound);
        QCOMPARE(view.currentMapId(), added);
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("mapTitle"))->text(), name);
        QCOMPARE(tabs->currentIndex(), int(MapsView::ViewMapTab));
        QCOMPARE(shownPage(view), QStringLiteral("mainContainerPage1"));
    }

    // The menu's actions concern the row that was clicked, which need not be the map shown.
    // Changes the server's maps: the last test.
    void menuActionsWorkOnTheClickedRow_data()
    {
        // NoButton in the answer column means that the action asks no question; sent tells whether
        // a request to path must reach the server. The confirmed delete comes last because the
        // other rows still need map 811.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sent");

        // In this order: the server keeps the changes of one row for the next.
        QTest::newRow("delete refused") << "Delete..." << QMessageBox::No << "/api/deleteobject.htm" << false;
        QTest::newRow("clone") << "Clone" << QMessageBox::NoButton << "/api/duplicateobject.htm" << true;
        QTest::newRow("delete confirmed") << "Delete..." << QMessageBox::Yes << "/api/deleteobject.htm" << true;
    }

    void menuActionsWorkOnTheClickedRow()
    {
        QFETCH(QString, action);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QString, path);
        QFETCH(bool, sent);

        // Map 810 is shown while the menu is opened on 811. A request carrying id 811 therefore
        // shows that the action followed the click and not the selection.
        const NavigationParametersPointer parameters(MapsNavigationParameters::create()->setMapId(networkOverview));
        MapsView view(account(adminAccountId), EventBus::instance(), parameters.data());
        view.show();
        QTRY_COMPARE(selectedIds(view), QList<int> { networkOverview });
        MessageBoxAnswerer answerer;
        // An answer is prepared only where a question is expected, so the clone row runs without
        // one.
        if (answer != QMessageBox::NoButton)
            answerer.answerNext(answer);
        QMenu *menu = contextMenuOn(view, dataCentre);
        QVERIFY(menu);
        ViewTestSupport::trigger(menu, action);
        if (answer != QMessageBox::NoButton) {
            QCOMPARE(answerer.shown().size(), 1);
            QCOMPARE(answerer.shown().first().title, QStringLiteral("Delete Object"));
            QCOMPARE(answerer.shown().first().text, QStringLiteral("Are you sure you want to delete \"Data Centre\"?"));
        }
        if (!sent) {
            // As nothing is expected to arrive, a later exchange with the server is awaited before
            // the record is found empty.
            QVERIFY(statusAnsweredAfterwards(m_server));
            QVERIFY(m_server.requests(path).isEmpty());
            return;
        }
        QTRY_COMPARE(m_server.requests(path).size(), 1);
        // Each data row starts with an empty record, so the first request to this path is the one
        // just triggered. The two table reads below are the view's start and the one after the
        // change.
        QCOMPARE(m_server.requests(path).first().item(QStringLiteral("id")), QString::number(dataCentre));
        // The list is read again from the server once the server has taken the change.
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/table.json")).size(), 2);
    }

private:
    // Closes the rotation's speed dialog with the given number of seconds.
    static void answerRotationDialog(int seconds)
    {
        // While no input dialog is the active modal widget, the cast gives null and the function
        // queues itself again after 20 ms. This goes on inside whichever event loop is running,
        // including the dialog's own.
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(20, [seconds] { answerRotationDialog(seconds); });
            return;
        }
        // The dialog must offer 30 seconds at first. Accepting it ends its event loop and lets the
        // waiting trigger() call go on to open the window.
        QCOMPARE(dialog->intValue(), 30);
        dialog->setIntValue(seconds);
        dialog->accept();
    }

    // Has the signature of a QtMessageHandler. Messages are collected and not passed on, so they
    // do not reach the previous handler while this one is installed.
    static void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        s_logged.append(message);
    }

    // Static because a message handler is a plain function pointer and gets no object to store
    // into.
    static inline QStringList s_logged;

    static Account *account(int sqlId) { return CentralInformationManager::instance()->account(sqlId); }

    // Returned as a set, so that the windows opened since an earlier call can be found by
    // subtraction.
    static QSet<QWidget *> topLevelWebWindows()
    {
        QSet<QWidget *> windows;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<WebWindow *>(widget))
                windows.insert(widget);
        }
        return windows;
    }

    // Shared by all tests: it holds the maps, whose changes last, the faults set by a test, and
    // the request record that init() clears.
    SimulatedServer m_server;
};

// The moc file is included after the class because a class with Q_OBJECT that is declared in a
// source file needs its generated code in the same translation unit.
VRAX_TEST_MAIN(tst_MapsView)
#include "tst_mapsview.moc"
