/*
 * Puts the main views and the toplist widgets on screen with simulated data and saves a picture of
 * them per theme. A typical test fetches its theme, sets up a ThemedGallery::Run, opens a window
 * with openWindow(), waits until rows or a page have arrived, selects something and ends in
 * keepPicture(), which also fails on style sheet warnings. The toplist test does these steps by
 * hand, as its widgets are not server windows. All tests share one server, whose favourites are
 * set before any window opens. Waits poll a condition where one can be seen, and fixed pauses
 * cover what is still being drawn.
 */
#include "desktop/charts/ChordDiagramWidget.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/ToplistDialog.h"
#include "desktop/dialogs/ToplistsSensorWidget.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/MapsNavigationParameters.h"
#include "desktop/viewkit/ReportsNavigationParameters.h"
#include "desktop/viewkit/SensorsNavigationParameters.h"
#include "desktop/viewkit/TicketNavigationParameters.h"
#include "desktop/views/LibraryTableSectionWidget.h"
#include "desktop/views/MainViews.h"
#include "desktop/views/MapsView.h"
#include "desktop/views/NavigationWidget.h"
#include "desktop/views/ReportsView.h"
#include "desktop/views/SensorsView.h"
#include "desktop/views/VraxTreeView.h"
#include "desktop/windows/SingleServerWindow.h"
#include "support/ApplicationTestMain.h"
#include "support/LoadedRows.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QWebEngineView>

namespace {

constexpr int accountId = 71;

} // namespace

// The main views in a server window against the simulated server, in both themes, as the user sees them.
// VRAX_GALLERY_SECONDS keeps each window open for a screenshot; the pictures are also saved beside the binary.
class tst_MainViewScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        // A handful of favourites, as a user keeps them, before the first device tree is read.
        m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
            // Counts the living devices looked at, not the ones switched: the increment sits
            // behind the alive and kind checks but before the favourite check. If two of the first
            // six devices are favourites already, four are toggled and the two stay, where a
            // toggle would have removed them.
            int favourites = 0;
            for (const VraxSim::Node &node : data.nodes()) {
                if (node.alive && node.kind == VraxSim::NodeKind::Device && favourites++ < 6 && !node.favorite)
                    data.toggleFavorite(node.id);
            }
        });
        RequestFixture::registeredAccount(m_server, accountId, QString(), QStringLiteral("{screens-server}"))
            ->setTimeZone(QStringLiteral("UTC"));
        // Has to come before the first window, whose navigator builds its views from what is
        // registered here.
        registerMainViews();
        ThemedGallery::useDesktopStyle();
    }

    // Gives the test its "dark" column, which it fetches first; the other data functions with this
    // body do the same.
    void mapsViewShowsTheMap_data() { ThemedGallery::addThemeRows(); }

    void mapsViewShowsTheMap()
    {
        QFETCH(bool, dark);
        // Declared before the window and so destroyed after it: the theme holds from the window's
        // construction until it is gone. The other tests keep the same order.
        ThemedGallery::Run run(dark);
        const auto window = openWindow(Navigator::Maps, MapsNavigationParameters::create()->setMapId(810));
        auto *list = window->findChild<QAbstractItemView *>(QStringLiteral("mapsList"));
        QVERIFY(list);
        QTRY_COMPARE(list->model()->rowCount(), 3);
        auto *web = window->findChild<QWebEngineView *>();
        QTRY_VERIFY_WITH_TIMEOUT(web->isVisible(), TestWaits::bound);
        // The title comes from the loaded page, so it tells that map 810 itself has arrived, which
        // a visible web view alone does not.
        QTRY_COMPARE(web->title(), QStringLiteral("Network Overview"));
        keepPicture(run, *window, QStringLiteral("maps-view"), dark);
    }

    void mapsViewShowsTheHistory_data() { ThemedGallery::addThemeRows(); }

    void mapsViewShowsTheHistory()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        const auto window = openWindow(Navigator::Maps, MapsNavigationParameters::create()->setMapId(810));
        auto *list = window->findChild<QAbstractItemView *>(QStringLiteral("mapsList"));
        // The map is selected once the list has loaded; switching the tab after that gives the
        // history a map to belong to.
        QTRY_COMPARE(list->selectionModel()->selectedRows().size(), 1);
        window->findChild<QTabBar *>(QStringLiteral("tabBar"))->setCurrentIndex(MapsView::HistoryTab);
        auto *history = window->findChild<QAbstractItemView *>(QStringLiteral("tableView"));
        QVERIFY(history);
        // Checked at once: the three columns have to be there whatever entries have come in.
        QCOMPARE(history->model()->columnCount(), 3);
        keepPicture(run, *window, QStringLiteral("maps-history"), dark);
    }

    void logsViewListsEntries_data() { ThemedGallery::addThemeRows(); }

    void logsViewListsEntries()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        const auto window = openWindow(Navigator::Logs, nullptr);
        auto *table = window->findChild<QAbstractItemView *>(QStringLiteral("tableView"));
        QVERIFY(table);
        QTRY_VERIFY(hasLoadedRows(table->model(), 11));
        // The first entry picked: its sensor's page beside the list.
        QTest::mouseClick(
            table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
        waitForSensorPage(*window, QStringLiteral("sensorPage"));
        keepPicture(run, *window, QStringLiteral("logs-view"), dark);
    }

    void favouritesViewListsDevices_data() { ThemedGallery::addThemeRows(); }

    void favouritesViewListsDevices()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        const auto window = openWindow(Navigator::FavoriteDevices, nullptr);
        auto *table = window->findChild<QTableView *>(QStringLiteral("tableView"));
        QVERIFY(table);
        // Rows 0, 1 and 2 are selected below, so three is the least that will do.
        QTRY_VERIFY(table->model()->rowCount() >= 3);
        table->selectRow(1);
        // The device's page beside the table, loaded.
        QTest::qWait(2000);
        keepPicture(run, *window, QStringLiteral("favourites-view"), dark);
        table->selectRow(0);
        // Select without Clear adds row 2 to row 0, so the second picture shows the view with two
        // devices picked that are not neighbours.
        table->selectionModel()->select(
            table->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::qWait(2000);
        keepPicture(run, *window, QStringLiteral("favourites-several"), dark);
    }

    void alarmsViewShowsTheSelectedSensor_data() { ThemedGallery::addThemeRows(); }

    void alarmsViewShowsTheSelectedSensor()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        const auto window = openWindow(Navigator::Alarms, nullptr);
        auto *list = window->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        QVERIFY(list);
        QTRY_VERIFY(hasLoadedRows(list->model(), 6));
        // Selects through the model instead of a click, so the row need not be in sight;
        // ClearAndSelect leaves row 1 as the one selected row.
        list->selectionModel()->select(
            list->model()->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        waitForSensorPage(*window, QStringLiteral("sensorWidget"));
        keepPicture(run, *window, QStringLiteral("alarms-view"), dark);
    }

    void librariesViewShowsTheLibrary_data() { ThemedGallery::addThemeRows(); }

    void librariesViewShowsTheLibrary()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        const auto window = openWindow(Navigator::Libraries, nullptr);
        auto *tree = window->findChild<VraxTreeView *>(QStringLiteral("treeView"));
        QVERIFY(tree);
        QTRY_COMPARE(tree->model()->rowCount(), 3);
        // The first library opened, with its node below it.
        tree->expand(tree->model()->index(0, 0));
        // Until the child has been loaded its index is invalid and yields an empty text, so the
        // condition stays false and the wait goes on.
        QTRY_VERIFY(tree->model()->index(0, 0, tree->model()->index(0, 0)).data().toString() == QStringLiteral("All"));
        // Its overview: a section per device and filter, the first one opened.
        // The tree's own refreshes hand the node in again; the open section is looked for anew each time.
        QTRY_VERIFY_WITH_TIMEOUT(firstSectionOpen(*window), TestWaits::bound);
        keepPicture(run, *window, QStringLiteral("libraries-view"), dark);
        // A device the library lists, read from the server and shown on its page.
        const QModelIndex node = tree->model()->index(0, 0, tree->model()->index(0, 0));
        // The node's index was fetched again after the long wait above, since a refresh of the
        // tree in the meantime can make an older index stale.
        tree->expand(node);
        // A child alone does not end the wait: as long as the first one has type 1 it is not
        // selected, and the test waits for a row of another type to take its place.
        QTRY_VERIFY(tree->model()->rowCount(node) > 0
            && tree->model()->index(0, 0, node).data(ObjectRoles::ObjectTypeRole).toInt() != 1);
        tree->selectionModel()->select(tree->model()->index(0, 0, node), QItemSelectionModel::ClearAndSelect);
        auto *pages = window->findChild<QStackedWidget *>(QStringLiteral("mainStackedWidget"));
        // The page is recognised by its object name, so the order of the pages in the stack does
        // not matter here.
        QTRY_COMPARE(pages->currentWidget()->objectName(), QStringLiteral("devicePage"));
        QTest::qWait(2000);
        keepPicture(run, *window, QStringLiteral("libraries-device"), dark);
    }

    void sensorsViewListsSensors_data()
    {
        // With "table" false the test stays on the list; with true it switches to the table first,
        // which makes the view load its rows again.
        ThemedGallery::addThemedRows<bool>("table", { { "list", false }, { "table", true } });
    }

    void sensorsViewListsSensors()
    {
        QFETCH(bool, dark);
        QFETCH(bool, table);
        ThemedGallery::Run run(dark);
        // All sensors, with one of them selected.
        const auto window = openWindow(Navigator::Sensors,
            SensorsNavigationParameters::create()->setPrimarySelection(0)->setSecondarySelection(0));
        auto *view = qobject_cast<SensorsView *>(window->navigator()->currentView());
        QVERIFY(view);
        QTRY_VERIFY(!view->findChild<QComboBox *>(QStringLiteral("comboBox"))->isHidden());
        // A round trip to the server, which a machine busy with the whole suite can hold up for seconds.
        QTRY_VERIFY_WITH_TIMEOUT(
            listed(*view->findChild<QAbstractItemView *>(QStringLiteral("listView"))), TestWaits::bound);
        // Both cases have waited for the finished list by now. The table case relies on it: rows
        // still arriving could otherwise be mixed up with the reload that the switch sets off.
        auto *rows
            = view->findChild<QAbstractItemView *>(table ? QStringLiteral("tableView") : QStringLiteral("listView"));
        if (table) {
            // The table sorts by its header: the list's rows go, and the rows of that sort replace them. Until
            // the rows have gone the list's may look finished, and a moment later be emptied by the reload.
            bool cleared = false;
            // Removing a single row does not count: with first and last both 50 the flag stays
            // false, while a removal of rows 0 to 49 sets it. A lone trailing row that goes when a
            // page has loaded is therefore not taken for the reload.
            const auto clearing = [&cleared](const QModelIndex &, int first, int last) { cleared |= last > first; };
            // Connected before the click, because the model may drop its rows while the click is
            // still being handled.
            connect(rows->model(), &QAbstractItemModel::rowsRemoved, this, clearing);
            connect(rows->model(), &QAbstractItemModel::modelReset, this, [&cleared] { cleared = true; });
            view->findChild<QToolButton *>(QStringLiteral("viewButton"))->click();
            QTRY_VERIFY_WITH_TIMEOUT(cleared, TestWaits::bound);
            // The lambdas hold a reference to the local flag, which ends with this block; the
            // connections must be gone before that, or a later reset would write to a dead
            // variable.
            disconnect(rows->model(), nullptr, this, nullptr);
            QTRY_VERIFY_WITH_TIMEOUT(listed(*rows), TestWaits::bound);
        }
        // Row 1 exists, as listed() has asked for more than five rows.
        rows->selectionModel()->select(
            rows->model()->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        keepPicture(run, *window, table ? QStringLiteral("sensors-table") : QStringLiteral("sensors-list"), dark);
    }

    void ticketsViewListsTickets_data() { ThemedGallery::addThemeRows(); }

    void ticketsViewListsTickets()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        const auto window = openWindow(Navigator::Tickets, TicketNavigationParameters::create()->setStatus(0));
        auto *table = window->findChild<QTableView *>(QStringLiteral("tableView"));
        QVERIFY(table);
        QTRY_VERIFY(hasLoadedRows(table->model(), 4));
        table->selectRow(1);
        keepPicture(run, *window, QStringLiteral("tickets-view"), dark);
    }

    // A window too low for the full pane, with more open tickets than the badge counts.
    void compactPaneWithTicketBadge_data() { ThemedGallery::addThemeRows(); }

    void compactPaneWithTicketBadge()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        const auto window = openWindow(Navigator::Alarms, nullptr);
        // Shrinks the window after it was shown at 720 px, so the pane has to change over to its
        // compact form while open, not just start in it.
        window->resize(1100, 640);
        CentralInformationManager::instance()->account(accountId)->setTicketCount(120);
        QTRY_VERIFY(window->navigationWidget()->height() <= 700);
        // The text beside the icon is the mark of the compact form; the picture must not be taken
        // before the buttons have changed.
        QTRY_COMPARE(
            window->navigationWidget()->button(Navigator::Sensors)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        keepPicture(run, *window, QStringLiteral("pane-compact"), dark);
    }

    void reportsViewShowsEveryTab_data()
    {
        ThemedGallery::addThemeColumn();
        QTest::addColumn<int>("tab");
        // Two themes by five tabs give ten rows. The tab values are cast to int because a test row
        // accepts just the type its column was declared with.
        for (bool dark : { false, true }) {
            for (int tab : { int(ReportsView::RunNowTab), int(ReportsView::StoredReportsTab),
                     int(ReportsView::SettingsTab), int(ReportsView::ManualSensorsTab), int(ReportsView::CommentsTab) })
                ThemedGallery::themedRow(dark, "%s tab %d", tab) << tab;
        }
    }

    void reportsViewShowsEveryTab()
    {
        QFETCH(bool, dark);
        QFETCH(int, tab);
        ThemedGallery::Run run(dark);
        const auto window = openWindow(Navigator::Reports, ReportsNavigationParameters::create()->setReportId(820));
        auto *list = window->findChild<QAbstractItemView *>(QStringLiteral("reportListView"));
        QVERIFY(list);
        // The report has to be selected before the tab is switched, so that the tab has report 820
        // to show.
        QTRY_COMPARE(list->selectionModel()->selectedIndexes().size(), 1);
        window->findChild<QTabBar *>(QStringLiteral("tabBar"))->setCurrentIndex(tab);
        // One row is not enough to end this wait; the list of stored reports has to hold at least
        // two.
        if (tab == ReportsView::StoredReportsTab)
            QTRY_VERIFY(
                window->findChild<QTableView *>(QStringLiteral("storedReportTableView"))->model()->rowCount() > 1);
        // These two tabs share one wrapper widget, so the same wait serves both; the short pause
        // after it lets the contents settle before the grab.
        if (tab == ReportsView::SettingsTab || tab == ReportsView::ManualSensorsTab) {
            QTRY_VERIFY_WITH_TIMEOUT(
                window->findChild<QWidget *>(QStringLiteral("reportSettingsWrapper"))->isVisible(), TestWaits::bound);
            QTest::qWait(300);
        }
        keepPicture(run, *window, QStringLiteral("reports-view-tab%1").arg(tab), dark);
    }

    void toplistWindowAndThumbnails_data() { ThemedGallery::addThemeRows(); }

    void toplistWindowAndThumbnails()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        // The result is kept as a copy, so the ids can be used later without going back to the
        // simulation's data.
        const VraxSim::Item toplist = m_server.simulation().withState(
            [](VraxSim::DataSet &data, auto &, auto &) { return data.toplists().first(); });
        auto *window = new ToplistDialog;
        window->resize(1180, 690);
        window->show();
        window->setToplist(QStringLiteral("Top Talkers"), 3, accountId, toplist.sensorId, toplist.id);
        // The diagram widget is looked up anew on each poll, as it need not exist yet when the
        // toplist is set.
        QTRY_VERIFY_WITH_TIMEOUT(window->findChild<ChordDiagramWidget *>(), TestWaits::bound);
        QTRY_COMPARE(window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_2"))->currentIndex(), 0);
        QTest::qWait(200);
        QVERIFY(run.parseWarnings().isEmpty());
        QVERIFY(ThemedGallery::saveBesideBinary(window->grab().toImage(), QStringLiteral("toplist-window"), dark));
        window->switchView(1);
        // Page 0 went into the first picture; after switchView(1) the same window gives the
        // second.
        QVERIFY(ThemedGallery::saveBesideBinary(window->grab().toImage(), QStringLiteral("toplist-data"), dark));
        ThemedGallery::lingerIfAsked();
        window->close();

        ToplistsSensorWidget thumbnails;
        thumbnails.resize(700, 220);
        QJsonArray flows;
        // Remainders spread eight flows over four sources and three destinations without repeating
        // a pair, so the diagram has several ribbons per end. Rank 8 has source ending 0,
        // destination ending 2 and size 9000000 / 8 = 1125000; sizes fall as the rank rises.
        for (int rank = 1; rank <= 8; ++rank) {
            flows.append(QJsonObject { { "position", QString::number(rank) },
                { "SourceIP", QStringLiteral("10.0.0.%1").arg(rank % 4) },
                { "DestinationIP", QStringLiteral("10.0.1.%1").arg(rank % 3) }, { "Size", 9000000.0 / rank } });
        }
        QVariantList params;
        // The three thumbnails share the same flows and ids and differ in their name. Their data
        // is handed over directly instead of being read from the server.
        for (const char *name : { "Top Talkers", "Top Connections", "Top Protocols" }) {
            ChordDiagramWidgetParams one;
            one.data = QJsonObject { { "data", QJsonObject { { "topdata", flows } } } };
            one.name = QLatin1String(name);
            one.toplistId = toplist.id;
            one.sensorId = toplist.sensorId;
            params.append(QVariant::fromValue(one));
        }
        thumbnails.setToplists(accountId, 3, params);
        thumbnails.show();
        QTest::qWait(100);
        QVERIFY(
            ThemedGallery::saveBesideBinary(thumbnails.grab().toImage(), QStringLiteral("toplist-thumbnails"), dark));
    }

private:
    // More than a handful of sensors, with names, and no page still loading below them.
    static bool listed(const QAbstractItemView &rows)
    {
        const QAbstractItemModel &model = *rows.model();
        // The row count is tested first, so the indexes for the last row and for row 1 exist when
        // they are read. With 50 sensors and a loading row below them the last row is no sensor,
        // and the answer is false until that row has gone.
        return model.rowCount() > 5
            && model.index(model.rowCount() - 1, 0).data(ObjectRoles::ObjectTypeRole) == Vrax::SensorType
            && !model.index(1, 0).data().toString().isEmpty();
    }

    // Meant for polling: it looks up the sections on each call and keeps no pointer, because a
    // refresh of the tree may replace them between two calls.
    static bool firstSectionOpen(QWidget &window)
    {
        const QList<LibraryTableSectionWidget *> sections = window.findChildren<LibraryTableSectionWidget *>();
        if (sections.size() < 2)
            return false;
        // Runs again on each poll, so expand() has to leave an open section open. The height is
        // the proof: it reaches OpenHeight when the section has really opened.
        sections.first()->expand();
        return sections.first()->height() == LibraryTableSectionWidget::OpenHeight;
    }

    // The caller owns the window, which closes with the test's scope. The parameters may be null,
    // as for the logs and alarms; the view then opens with its own defaults. One fixed size keeps
    // the pictures comparable.
    static std::unique_ptr<SingleServerWindow> openWindow(
        Navigator::Destination destination, BaseNavigationParameters *parameters)
    {
        auto window = std::make_unique<SingleServerWindow>(accountId, destination, parameters);
        window->resize(1280, 720);
        window->show();
        return window;
    }

    // The sensor page has its sensor's details, and a moment for its graphs.
    static void waitForSensorPage(SingleServerWindow &window, const QString &name)
    {
        auto *page = window.findChild<SensorWidget *>(name);
        QVERIFY(page);
        // A visible page is not enough: the type name stays empty until the sensor's details have
        // arrived. Views name this page differently, hence the name parameter.
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible() && !page->sensor().typeName().isEmpty(), TestWaits::bound);
        QTest::qWait(1500);
    }

    // The view parsed its style sheet cleanly; the picture is kept beside the binary (and on screen if asked).
    static void keepPicture(ThemedGallery::Run &run, SingleServerWindow &window, const QString &name, bool dark)
    {
        // Comes first, so a style sheet warning ends the helper before it lingers or saves a
        // picture.
        QVERIFY(run.parseWarnings().isEmpty());
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(window.grab().toImage(), name, dark));
    }

    // Shared by all tests: a change to its data, like the favourites, stays for the tests that
    // follow.
    SimulatedServer m_server;
};

VRAX_APPLICATION_TEST_MAIN(tst_MainViewScreens)
#include "tst_mainviewscreens.moc"
