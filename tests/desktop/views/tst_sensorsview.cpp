/*
 * Drives the sensors view against a simulated server and checks both sides: the query items that
 * reach the server and the rows, boxes, menus and side pane that result. A view normally sends two
 * list requests when it starts, the initial load and then the chosen selection, so many tests wait
 * for a count of two before they read the last request. That makes the request log shared state:
 * it is emptied before each test, and each test ends by waiting until it is quiet. Stored
 * settings, injected faults and the account's validity are reset in the same way. The last tests
 * cover threads and timing, where the order of steps on the test's own thread decides what is
 * being checked.
 */
#include "ViewTestSupport.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/HistoricDataDialog.h"
#include "desktop/pages/HistoricdataWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/viewkit/Navigator.h"
#include "desktop/viewkit/SensorsNavigationParameters.h"
#include "desktop/views/AlarmsView.h"
#include "desktop/views/MainViews.h"
#include "desktop/views/SensorsView.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/windows/SingleServerWindow.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QSemaphore>
#include <QTableView>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int accountId = 61;
// These paths are the keys under which a test places a fault, so one kind of request can fail or
// lag while the others are answered normally.
const QString tablePath = QStringLiteral("/api/table.json");
const QString typesPath = QStringLiteral("/api/sensortypesinuse.json");
const QString tagsPath = QStringLiteral("/api/usertags.json");
// A text of the server's that breaks a query wherever it goes in unencoded.
const QString hostileText = QStringLiteral("a&b #c+d");

// Widgets are found by object name, which ties the tests to the names set in the view. A missing
// one gives null, which the callers do not check.
QListView *listView(QWidget &view)
{
    return view.findChild<QListView *>(QStringLiteral("listView"));
}

QTableView *tableView(QWidget &view)
{
    return view.findChild<QTableView *>(QStringLiteral("tableView"));
}

QComboBox *combo(QWidget &view, const QString &name)
{
    return view.findChild<QComboBox *>(name);
}

// The tests address the entries by position: 0 is no sorting, 1 name, 3 status and 4 priority.
QMenu *sortMenu(QWidget &view)
{
    return view.findChild<QToolButton *>(QStringLiteral("sortButton"))->menu();
}

using ViewTestSupport::sensorRows;

// The distinct status values of the sensor rows. Fifty rows that are all down give {5}, and a
// model without sensor rows gives an empty set, so comparing with {5} also proves that there are
// rows.
QSet<int> statuses(QAbstractItemModel *model)
{
    QSet<int> found;
    for (int row = 0; row < sensorRows(model); ++row)
        found.insert(model->index(row, 0).data(ObjectRoles::StatusRole).toInt());
    return found;
}

// Object ids of the selected rows; an empty list means that nothing is selected.
QList<int> selectedIds(QAbstractItemView *view)
{
    QList<int> ids;
    for (const QModelIndex &index : view->selectionModel()->selectedRows())
        ids.append(index.data(ObjectRoles::ObjIdRole).toInt());
    return ids;
}

// The first three numbers are the positions in the three combo boxes, and a sensor of -1 names
// none. The sort is the same for every place: entry 4, ascending, which is priority. Callers that
// pass data() of the temporary rely on it living until the end of that statement.
NavigationParametersPointer place(int primary, int secondary, int tertiary = 0, int sensor = -1)
{
    return NavigationParametersPointer(new SensorsNavigationParameters(primary, secondary, tertiary, sensor, 4, true));
}

} // namespace

// The server and the account live for the whole run, while each test builds its own view, so what
// one view saves or requests could reach the next test if init() and cleanup() did not separate
// them.
class TestSensorsView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The server window keeps its status replies in the local database.
        QVERIFY(LocalDatabaseFixture::openFresh());
        m_server = std::make_unique<SimulatedServer>(SimulatedServer::defaultOptions(400));
        QVERIFY(m_server->start());
        // Registering needs the running server, so it comes after start().
        m_account = RequestFixture::registeredAccount(*m_server, accountId, QString(), QStringLiteral("{sensors}"));
    }

    // Removing the settings group makes each view start from its defaults, unless the test stores
    // values itself. Clearing the log lets the tests count requests from zero.
    void init()
    {
        AppSettings settings;
        settings.remove(QStringLiteral("sensorsview"));
        settings.sync();
        m_server->clearFaults();
        m_server->clearRequests();
        // A test with failing requests can leave the account marked as unreachable, which would
        // carry over into the next one.
        m_account->setValidity(true, VraxError::None);
    }

    // A request the last test's view sent just before it closed can still be on its way to the server: the tests
    // count requests, so they begin only once the log has stopped growing.
    void cleanup() { m_server->waitForQuietLog(); }

    void firstStartListsAllSensorsByPriority()
    {
        SensorsView view(m_account, EventBus::instance(), nullptr);
        // The tests ask isHidden() and not isVisible(), because the view itself is not shown and
        // its children would then never count as visible.
        QTRY_VERIFY(!combo(view, QStringLiteral("comboBox"))->isHidden());
        QCOMPARE(combo(view, QStringLiteral("comboBox"))->currentText(), QStringLiteral("All"));
        QCOMPARE(combo(view, QStringLiteral("comboBox"))->count(), 14);
        QCOMPARE(combo(view, QStringLiteral("comboBox_2"))->currentText(), QStringLiteral("All"));
        QCOMPARE(combo(view, QStringLiteral("comboBox_2"))->count(), 9);
        QVERIFY(combo(view, QStringLiteral("comboBox_3"))->isHidden());
        // The initial load, then the chosen selection.
        QTRY_COMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), 2);
        const VraxSim::HttpRequest chosen = lastRequest();
        QCOMPARE(chosen.item(QStringLiteral("content")), QStringLiteral("sensors"));
        QCOMPARE(chosen.item(QStringLiteral("sortby")), QStringLiteral("priority"));
        QCOMPARE(chosen.item(QStringLiteral("count")), QStringLiteral("50"));
        // "All" is expressed by leaving the status filter out, not by listing every status.
        QVERIFY(!chosen.hasItem(QStringLiteral("filter_status")));
        QTRY_COMPARE(sensorRows(listView(view)->model()), 50);
        QCOMPARE(view.title(false), QStringLiteral("Sensors"));
        auto *sortButton = view.findChild<QToolButton *>(QStringLiteral("sortButton"));
        QCOMPARE(sortButton->toolTip(), QStringLiteral("Sorted by Priority (ascending order)"));
        QVERIFY(sortMenu(view)->actions().at(4)->isChecked());
    }

    // Each selection asks the server for its own fragments, sort and page.
    void selectionsAskForTheirRows_data()
    {
        // Each row pairs a place with the query items it must produce. An item name may occur
        // several times, as with filter_type for the health sensors, so the items are a list and
        // not a map.
        QTest::addColumn<NavigationParametersPointer>("parameters");
        QTest::addColumn<RequestFixture::Items>("items");
        QTest::addColumn<QString>("firstColumn");

        // The first box contributes filter_favorite and the second the status: place(2, 3) gives
        // "1" and "5".
        QTest::newRow("favourites that are down")
            << place(2, 3)
            << RequestFixture::Items { { "filter_favorite", "1" }, { "filter_status", "5" }, { "sortby", "priority" },
                   { "count", "50" } }
            << "sensor";
        QTest::newRow("health sensors") << place(13, 0)
                                        << RequestFixture::Items { { "filter_status", "@above(0)" },
                                               { "filter_type", "corestate" }, { "filter_type", "probestate" },
                                               { "filter_type", "systemstate" }, { "filter_type", "clusterstate" },
                                               { "sortby", "priority" }, { "count", "50" } }
                                        << "sensor";
        // The list brings its own sort and page size: place() asks for priority, yet the request
        // must say downtime and a count of 10.
        QTest::newRow("worst downtime in pages of ten")
            << place(1, 1)
            << RequestFixture::Items { { "filter_downtime", "@above(0)" }, { "filter_status", "3" },
                   { "filter_status", "13" }, { "filter_status", "14" }, { "filter_status", "4" },
                   { "filter_status", "5" }, { "filter_status", "10" }, { "sortby", "downtime" }, { "count", "10" } }
            << "downtime";
        // A leading minus means descending, so "-lastvalue" puts the highest values first.
        QTest::newRow("slowest ping sorts down")
            << place(1, 3)
            << RequestFixture::Items { { "filter_lastvalue", "@ntxt()" }, { "filter_lastvalue", "@above(0)" },
                   { "filter_tags", "@tag(pingsensor)" }, { "sortby", "-lastvalue" }, { "count", "10" } }
            << "lastvalue";
        QTest::newRow("a list of no refinements")
            << place(12, 4) << RequestFixture::Items { { "sortby", "priority" } } << "sensor";
        QTest::newRow("by fastest port") << place(5, 1)
                                         << RequestFixture::Items { { "filter_type", "port" }, { "display", "102" } }
                                         << "sensor";
    }

    void selectionsAskForTheirRows()
    {
        QFETCH(NavigationParametersPointer, parameters);
        QFETCH(RequestFixture::Items, items);
        QFETCH(QString, firstColumn);
        SensorsView view(m_account, EventBus::instance(), parameters.data());
        // The second request is the one for the selection; with only the first in, lastRequest()
        // would still return the initial load.
        QTRY_COMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), 2);
        RequestFixture::compareItems(lastRequest(), items);
        // Only the first name of the comma-separated columns is compared, so "downtime,..." yields
        // "downtime".
        QCOMPARE(lastRequest().item(QStringLiteral("columns")).section(QLatin1Char(','), 0, 0), firstColumn);
        // The Top 10 lists show their ten rows and offer no further page.
        const bool topTen = lastRequest().item(QStringLiteral("count")) == QStringLiteral("10");
        // A list of ten has a fixed order, so its sort button must be disabled; all other lists
        // keep it enabled.
        QCOMPARE(view.findChild<QToolButton *>(QStringLiteral("sortButton"))->isEnabled(), !topTen);
        if (topTen)
            QVERIFY(!listView(view)->model()->canFetchMore(QModelIndex()));
    }

    // A tag travels inside a function, as in "@tag(a&b #c+d)", while a type is the bare text. Both
    // must come out of the decoded query exactly as they went in.
    void serverTextsReachTheServerUnchanged_data()
    {
        QTest::addColumn<int>("primary");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("value");
        QTest::newRow("tag") << 4 << "filter_tags" << QStringLiteral("@tag(%1)").arg(hostileText);
        QTest::newRow("type") << 3 << "filter_type" << hostileText;
    }

    void serverTextsReachTheServerUnchanged()
    {
        QFETCH(int, primary);
        QFETCH(QString, item);
        QFETCH(QString, value);
        // The type list is replaced by a single entry whose key is the hostile text, and the tag
        // list by that text alone. Position 0 of the second box is therefore the hostile entry,
        // whichever list the first box selects.
        m_server->setFault(typesPath,
            VraxSim::Fault::replacedBody(
                QStringLiteral("{\"types\":[{\"%1\":\"Hostile\"}]}").arg(hostileText).toUtf8()));
        m_server->setFault(
            tagsPath, VraxSim::Fault::replacedBody(QStringLiteral("{\"tags\":[\"%1\"]}").arg(hostileText).toUtf8()));
        // The third position selects the state that is down, which puts one more filter beside the
        // hostile text.
        SensorsView view(m_account, EventBus::instance(), place(primary, 0, 3).data());
        QTRY_COMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), 2);
        const VraxSim::HttpRequest request = lastRequest();
        QCOMPARE(request.allItems(item), QStringList { value });
        // The state of the third box follows; nothing of the text spilled into items of its own.
        QCOMPARE(request.allItems(QStringLiteral("filter_status")), QStringList { "5" });
        // These are the item names a bare ampersand would split off: the text after it, with the
        // plus read as a space, or that text cut at the hash.
        QVERIFY(!request.hasItem(QStringLiteral("b #c d")) && !request.hasItem(QStringLiteral("b")));
        // A plus sign travels encoded: servers that read the query as a form would take a bare one for a space.
        QVERIFY(!request.rawQuery.contains('+'));
        // A bare hash would end the query and drop the items behind it, so an ordinary item is
        // checked as well.
        QCOMPARE(request.item(QStringLiteral("content")), QStringLiteral("sensors"));
    }

    // The last column is the position in the first box whose list must be empty. The late answer
    // uses -1, which matches neither 3 nor 4, so both lists must then be filled.
    void failedListsLeaveTheSelectionsUsable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<VraxSim::Fault>("fault");
        QTest::addColumn<int>("emptyPrimary");
        QTest::newRow("types: server error") << typesPath << VraxSim::Fault::httpStatus(500) << 3;
        QTest::newRow("tags: server error") << tagsPath << VraxSim::Fault::httpStatus(500) << 4;
        QTest::newRow("types: late") << typesPath << VraxSim::Fault::delay(1500) << -1;
    }

    void failedListsLeaveTheSelectionsUsable()
    {
        QFETCH(QString, path);
        QFETCH(VraxSim::Fault, fault);
        QFETCH(int, emptyPrimary);
        m_server->setFault(path, fault);
        // Favorites that are down need neither the types nor the tags, so this selection has to
        // work whichever of the two requests fails.
        SensorsView view(m_account, EventBus::instance(), place(2, 3).data());
        QTRY_VERIFY(!combo(view, QStringLiteral("comboBox"))->isHidden());
        // A failed request marks the account as unreachable until its next good answer, which the status poll
        // brings; then the sync loads the chosen selection.
        m_account->setValidity(true, VraxError::None);
        // The reload takes time, so the favorites filter is polled for; the status belongs to the
        // same request and can then be compared directly.
        QTRY_VERIFY(lastRequest().item(QStringLiteral("filter_favorite")) == QStringLiteral("1"));
        QCOMPARE(lastRequest().allItems(QStringLiteral("filter_status")), QStringList { "5" });
        // The failed list is empty; the other choices are all there.
        for (int primary : { 3, 4 }) {
            combo(view, QStringLiteral("comboBox"))->setCurrentIndex(primary);
            // Two truth values are compared: after a failed type list, position 3 must have no
            // entries and position 4 must have some.
            QCOMPARE(combo(view, QStringLiteral("comboBox_2"))->count() == 0, primary == emptyPrimary);
        }
    }

    // The positions are triggered in the order given, starting from priority ascending, the
    // default of a fresh view.
    void sortMenuSetsTheServerSort_data()
    {
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<QString>("sortBy");
        QTest::addColumn<QString>("toolTip");
        // Priority is already the current sort, so choosing it once more only flips the direction,
        // from "priority" to "-priority".
        QTest::newRow("priority again turns it round") << QList<int> { 4 } << "-priority"
                                                       << "Sorted by Priority (descending order)";
        QTest::newRow("name sorts ascending") << QList<int> { 1 } << "sensor"
                                              << "Sorted by Name (ascending order)";
        // The first trigger selects status ascending, the second flips it to "-status".
        QTest::newRow("twice turns it round") << QList<int> { 3, 3 } << "-status"
                                              << "Sorted by Status (descending order)";
        QTest::newRow("no sorting follows the choice") << QList<int> { 0 } << "probegroupdevice"
                                                       << "No Sorting";
    }

    void sortMenuSetsTheServerSort()
    {
        QFETCH(QList<int>, items);
        QFETCH(QString, sortBy);
        QFETCH(QString, toolTip);
        SensorsView view(m_account, EventBus::instance(), nullptr);
        QTRY_COMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), 2);
        // Created after the initial loads, so that it counts only what the menu choices cause.
        QSignalSpy replaced(&view, &NavigatableWidget::overrideActiveParameters);
        for (int item : items)
            sortMenu(view)->actions().at(item)->trigger();
        // With two triggers an intermediate request may or may not be seen, so the test waits for
        // the final sort and does not count requests.
        QTRY_COMPARE(lastRequest().item(QStringLiteral("sortby")), sortBy);
        QCOMPARE(view.findChild<QToolButton *>(QStringLiteral("sortButton"))->toolTip(), toolTip);
        // Each choice replaces the navigator's current place without a history entry.
        QCOMPARE(replaced.size(), items.size());
        // Exactly one entry may carry an icon after the choices, so an entry that was current
        // before must have lost its own.
        int withIcon = 0;
        for (QAction *action : sortMenu(view)->actions())
            withIcon += action->icon().isNull() ? 0 : 1;
        QCOMPARE(withIcon, 1);
    }

    // The stored 42 is no position in the menu. Such a value must bring back the default entry 4
    // together with its direction, so the stored descending flag must not survive either.
    void storedSortNamingNoItemCountsAsNone()
    {
        {
            // The inner block ends the settings object before the view is built and reads the same
            // group.
            AppSettings settings;
            settings.beginGroup(QStringLiteral("sensorsview"));
            settings.setValue(QStringLiteral("sortBy"), 42);
            settings.setValue(QStringLiteral("sortAscending"), false);
            settings.setValue(QStringLiteral("sortTableAscending"), true);
            settings.endGroup();
        }
        SensorsView view(m_account, EventBus::instance(), nullptr);
        QVERIFY(sortMenu(view)->actions().at(4)->isChecked());
        QTRY_COMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), 2);
        // The initial direction: the highest priority first.
        QCOMPARE(lastRequest().item(QStringLiteral("sortby")), QStringLiteral("priority"));
        // Triggering the checked entry flips it, which shows that the fallback is a full choice
        // and not just a check mark.
        sortMenu(view)->actions().at(4)->trigger();
        QTRY_COMPARE(lastRequest().item(QStringLiteral("sortby")), QStringLiteral("-priority"));
    }

    void tableHeaderSetsTheServerSort()
    {
        SensorsView view(m_account, EventBus::instance(), nullptr);
        QTRY_COMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), 2);
        view.findChild<QToolButton *>(QStringLiteral("viewButton"))->click();
        QTableView *table = tableView(view);
        QVERIFY(!table->isHidden());
        QCOMPARE(table->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Last Message"));
        // Setting the indicator emits the same header signal as a click on the section, so no
        // mouse event is needed. Column 0 maps to "sensor", column 4 descending to "-lastvalue".
        table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        QTRY_COMPARE(lastRequest().item(QStringLiteral("sortby")), QStringLiteral("sensor"));
        table->horizontalHeader()->setSortIndicator(4, Qt::DescendingOrder);
        QTRY_COMPARE(lastRequest().item(QStringLiteral("sortby")), QStringLiteral("-lastvalue"));
        // Column 6, the last message, has no sort on the server, so the count taken here must stay
        // as it is.
        const qsizetype requests = ViewTestSupport::sensorListRequests(*m_server).size();
        table->horizontalHeader()->setSortIndicator(6, Qt::AscendingOrder);
        // The absence of a request cannot be polled for, so a stray one gets 200 ms to arrive
        // before the count is compared.
        QTest::qWait(200);
        QCOMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), requests);
    }

    // The sensor that the parameters name is selected once the chosen selection's first page is in, also when
    // the initial load is still on its way when the selection is sent.
    void namedSensorIsSelectedInTheChosenRows_data()
    {
        QTest::addColumn<int>("initialDelay");
        QTest::newRow("initial load done first") << 0;
        QTest::newRow("initial load overtaken") << 1500;
    }

    void namedSensorIsSelectedInTheChosenRows()
    {
        QFETCH(int, initialDelay);
        const int sensorId = downSensorId();
        QVERIFY(sensorId > 0);
        // downSensorId() runs a view of its own. Its requests are dropped here and the fault is
        // set only afterwards, so the delay hits the first request of the view under test.
        m_server->clearRequests();
        VraxSim::Fault slow = VraxSim::Fault::delay(initialDelay);
        // Only one table request is delayed. With 1500 ms the request for the selection is
        // answered first, and the late initial load must not replace its rows or its selection.
        slow.times = 1;
        m_server->setFault(tablePath, slow);
        SensorsView view(m_account, EventBus::instance(), place(0, 3, 0, sensorId).data());
        QTRY_COMPARE_WITH_TIMEOUT(selectedIds(listView(view)), QList<int> { sensorId }, TestWaits::bound);
        QCOMPARE(statuses(listView(view)->model()), QSet<int> { 5 });
        // The caller owns the parameters that activeParameters() returns, hence the unique_ptr.
        const std::unique_ptr<BaseNavigationParameters> active(view.activeParameters());
        QCOMPARE(static_cast<SensorsNavigationParameters *>(active.get())->selectedSensorId(), sensorId);

        // Named again while listed: selected at once, without asking the server.
        const qsizetype requests = ViewTestSupport::sensorListRequests(*m_server).size();
        // downSensorId() reads row 2, so row 1 of the same list is a different sensor that is
        // certain to be loaded.
        const int other = listView(view)->model()->index(1, 0).data(ObjectRoles::ObjIdRole).toInt();
        view.navigate(place(0, 3, 0, other).data());
        // Compared without waiting, which proves that the selection happens inside navigate() and
        // not after a reload.
        QCOMPARE(selectedIds(listView(view)), QList<int> { other });
        // A sensor that is not listed selects nothing, and no page stays beside the list.
        view.navigate(place(0, 3, 0, 999999).data());
        QVERIFY(selectedIds(listView(view)).isEmpty());
        QCOMPARE(view.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
            QStringLiteral("emptyPage"));
        // An id of -1 stands for no sensor: the page must also forget the one it showed before.
        QCOMPARE(view.findChild<SensorWidget *>(QStringLiteral("sensorWidget"))->sensor().objId(), -1);
        QTest::qWait(200);
        // Covers both navigations above, to the listed sensor and to the unknown one: the
        // selection stayed the same, so neither may reload the list.
        QCOMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), requests);
    }

    void sidePaneFollowsTheSelection()
    {
        SensorsView view(m_account, EventBus::instance(), nullptr);
        // The shared checks below work on real rows, so the list has to be filled first.
        QTRY_VERIFY(sensorRows(listView(view)->model()) > 3);
        ViewTestSupport::checkSidePaneFollowsTheSelection(&view, listView(view));
        ViewTestSupport::checkBreadcrumbOpensDevices(
            &view, view.findChild<SensorWidget *>(QStringLiteral("sensorWidget")), accountId);
    }

    void statusBarCounterOpensTheSensorsOfThatState()
    {
        registerMainViews();
        SingleServerWindow window(accountId, Navigator::None, nullptr);
        window.show();
        // The status is sent over the event bus by hand, so the counter does not depend on when a
        // poll of the server is answered.
        EventBus::instance()->updateStatus(accountId, StatusStore { 0, 3, 0, 0, 0, 0, 0, 0 }, false);
        QTest::mouseClick(window.findChild<StatusWidget *>(QStringLiteral("downStatus")), Qt::LeftButton);
        auto *view = qobject_cast<SensorsView *>(window.navigator()->currentView());
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        QTRY_VERIFY(!combo(*view, QStringLiteral("comboBox"))->isHidden());
        QCOMPARE(combo(*view, QStringLiteral("comboBox_2"))->currentText(), QStringLiteral("Down"));
        // The devices view the window opened with asks for its own tables: the sensor list's request is the last of
        // its content.
        QTRY_COMPARE(lastSensorsRequest().allItems(QStringLiteral("filter_status")), QStringList { "5" });
        QTRY_VERIFY(sensorRows(listView(*view)->model()) > 0);
        // Having rows is not enough, as they may still be those of the initial load; the wait goes
        // on until every listed sensor is down.
        QTRY_COMPARE(statuses(listView(*view)->model()), QSet<int> { 5 });
    }

    void goingBackRestoresTheSelection()
    {
        registerMainViews();
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        // Declared after the window, so it is destroyed before the window and the layout it works
        // with.
        Navigator navigator(accountId, EventBus::instance(), layout, &window);
        navigator.navigateTo(Navigator::Sensors, nullptr);
        auto *sensors = qobject_cast<SensorsView *>(navigator.currentView());
        QVERIFY(sensors);
        QTRY_VERIFY(!combo(*sensors, QStringLiteral("comboBox"))->isHidden());
        // The user picks Favorites; the navigator records it.
        QComboBox *primary = combo(*sensors, QStringLiteral("comboBox"));
        // Changing the index from code does not emit activated(), which Qt reserves for choices by
        // the user, so the signal is emitted by hand to act as one.
        primary->setCurrentIndex(2);
        emit primary->activated(2);
        QTRY_COMPARE(lastRequest().item(QStringLiteral("filter_favorite")), QStringLiteral("1"));

        navigator.navigateTo(Navigator::Alarms, nullptr);
        QVERIFY(qobject_cast<AlarmsView *>(navigator.currentView()));
        navigator.goBack();
        // The view is fetched again because the earlier pointer need not refer to the view shown
        // after going back.
        sensors = qobject_cast<SensorsView *>(navigator.currentView());
        QVERIFY(sensors);
        QTRY_COMPARE(combo(*sensors, QStringLiteral("comboBox"))->currentText(), QStringLiteral("Favorites"));
        QTRY_COMPARE(lastRequest().item(QStringLiteral("filter_favorite")), QStringLiteral("1"));
    }

    void settingsComeBack()
    {
        {
            // The first view lives only in this block, so the second one below can get its state
            // from the stored settings alone. The place means By Type, its first entry and
            // Warning.
            SensorsView view(m_account, EventBus::instance(), place(3, 0, 2).data());
            QTRY_COMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), 2);
            // Entry 1 is name, newly chosen and therefore ascending, which is stored below as 1
            // and true.
            sortMenu(view)->actions().at(1)->trigger();
            view.findChild<QToolButton *>(QStringLiteral("viewButton"))->click();
            view.saveSettings();
        }
        AppSettings settings;
        settings.beginGroup(QStringLiteral("sensorsview"));
        QCOMPARE(settings.value(QStringLiteral("primarySelection")).toInt(), 3);
        QCOMPARE(settings.value(QStringLiteral("tertiarySelection")).toInt(), 2);
        QCOMPARE(settings.value(QStringLiteral("showTable")).toBool(), true);
        QCOMPARE(settings.value(QStringLiteral("sortBy")).toInt(), 1);
        QCOMPARE(settings.value(QStringLiteral("sortAscending")).toBool(), true);
        QVERIFY(settings.contains(QStringLiteral("splitter")));
        QVERIFY(settings.contains(QStringLiteral("tableHeaderState")));
        settings.endGroup();

        m_server->clearRequests();
        // Null parameters leave the choice to the settings; a place passed here would hide whether
        // they were read.
        SensorsView view(m_account, EventBus::instance(), nullptr);
        QVERIFY(!tableView(view)->isHidden());
        QTRY_COMPARE(combo(view, QStringLiteral("comboBox"))->currentText(), QStringLiteral("By Type"));
        QCOMPARE(combo(view, QStringLiteral("comboBox_3"))->currentText(), QStringLiteral("Warning"));
        QVERIFY(sortMenu(view)->actions().at(1)->isChecked());
    }

    // The worker is kept busy while the view is deleted. The thread must survive its view, then
    // end and be deleted once it is free.
    void closingDoesNotWaitForABusyWorker()
    {
        auto *view = new SensorsView(m_account, EventBus::instance(), nullptr);
        QTRY_VERIFY(sensorRows(listView(*view)->model()) > 0);
        // The QPointer turns null when the thread object is deleted, so it can be asked about the
        // thread after the view is gone.
        QPointer<QThread> worker = view->findChild<QThread *>(QStringLiteral("sensorsView"));
        QVERIFY(worker);
        ViewTestSupport::BusyThread busy(worker);
        // The worker is released only after this line, so a destructor that waited for it would be
        // stuck here.
        delete view;
        QVERIFY(worker && worker->isRunning());
        busy.release();
        QTRY_VERIFY(!worker);
    }

    // Qt Test calls this slot after all tests, wherever it is declared, so the tests below still
    // have their server.
    void cleanupTestCase() { m_server.reset(); }

    // "View Historic Data..." of a context menu opens the export dialog of the object, modal, for an account that
    // still exists; for a removed one nothing opens.
    void historicDataDialogForExistingAccountsOnly()
    {
        SensorsView view(m_account, EventBus::instance(), nullptr);
        // Only accountId is registered, so 1061 stands for an account that has been removed.
        view.showHistoricDataDialog(accountId + 1000, QStringLiteral("Ping"), 2001);
        QVERIFY(!view.findChild<HistoricDataDialog *>());
        view.showHistoricDataDialog(accountId, QStringLiteral("Ping"), 2001);
        QPointer<HistoricDataDialog> dialog = view.findChild<HistoricDataDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        // The first query item of the export address carries the object's id, which shows that the
        // dialog was opened for the object passed in.
        QCOMPARE(dialog->form()->exportUrl().query().section(QLatin1Char('&'), 0, 0), QStringLiteral("id=2001"));
        dialog->close();
        // Closing must also delete the dialog. That may happen later in the event loop, so the
        // pointer is polled until it is null.
        QTRY_VERIFY(!dialog);
    }

    // The sync's thread may report a load that ended before the navigation's command reached it only after the
    // view sent that command: the sensor is looked for in the rows the command brings, not in the older ones.
    void namedSensorWaitsForItsRowsBehindAnEarlierLoad()
    {
        const int sensorId = downSensorId();
        QVERIFY(sensorId > 0);
        SensorsView view(m_account, EventBus::instance(), place(0, 0).data());
        QAbstractItemModel *model = listView(view)->model();
        // Both start requests and a full page of 50 rows must be in, so that no load from the
        // start can be mistaken for the refresh provoked below.
        QTRY_VERIFY(ViewTestSupport::sensorListRequests(*m_server).size() >= 2 && sensorRows(model) == 50);
        m_server->waitForQuietLog();
        int row = 0;
        // Finds the first sensor that is not down. The loop also ends when all rows are down,
        // because the invalid index behind the last row yields 0.
        while (model->index(row, 0).data(ObjectRoles::StatusRole).toInt() == 5)
            ++row;
        const int changed = model->index(row, 0).data(ObjectRoles::ObjIdRole).toInt();
        const int status = model->index(row, 0).data(ObjectRoles::StatusRole).toInt();
        const StorageId record = model->index(row, 0).data(ObjectRoles::StorageIdRole).value<StorageId>();
        // Always differs from the old status and is never 5: a 4 becomes 3, anything else becomes
        // 4. The changed sensor therefore stays out of the list of sensors that are down.
        const int newStatus = status == 4 ? 3 : 4;
        // Set up before the change, so the old status returns on every way out, including a failed
        // check. Later tests use the same simulated server.
        const auto restore = qScopeGuard([&] {
            m_server->simulation().withState(
                [&](VraxSim::DataSet &set, auto &, auto &) { set.setSensorStatus(changed, status, QString()); });
        });
        m_server->simulation().withState(
            [&](VraxSim::DataSet &set, auto &, auto &) { set.setSensorStatus(changed, newStatus, QString()); });

        // A refresh runs and ends on the sync's thread while this one hears nothing of it (its record changes
        // without any event here); then the navigation sends its command.
        emit EventBus::instance()->refresh(accountId, false);
        const QDeadlineTimer deadline(TestWaits::bound);
        // The loop sleeps instead of using qWait(), which would run this thread's event loop.
        // Reports queued by the sync's thread thus stay undelivered, while the shared storage
        // already shows the new status.
        while (RAMObjectDataStorage::instance()->sensor(record).statusRaw() != newStatus && !deadline.hasExpired())
            QThread::msleep(5);
        // Tells a refresh that arrived from a loop that merely ran out of time.
        QCOMPARE(RAMObjectDataStorage::instance()->sensor(record).statusRaw(), newStatus);
        view.navigate(place(0, 3, 0, sensorId).data());
        // Only now does the event loop run again and deliver the report of the older load before
        // the new rows. The selection must still end on the named sensor.
        QTRY_COMPARE(selectedIds(listView(view)), QList<int> { sensorId });
        QCOMPARE(statuses(model), QSet<int> { 5 });
    }

private:
    // Before the first request this returns an empty one, whose items match no expected value, so
    // polling checks simply go on.
    VraxSim::HttpRequest lastRequest() const
    {
        const QList<VraxSim::HttpRequest> requests = ViewTestSupport::sensorListRequests(*m_server);
        return requests.isEmpty() ? VraxSim::HttpRequest() : requests.constLast();
    }

    // Searches from the newest request backwards, since in a server window other views also ask
    // for tables, with another content.
    VraxSim::HttpRequest lastSensorsRequest() const
    {
        const QList<VraxSim::HttpRequest> requests = ViewTestSupport::sensorListRequests(*m_server);
        for (auto it = requests.crbegin(); it != requests.crend(); ++it) {
            if (it->item(QStringLiteral("content")) == QLatin1String("sensors"))
                return *it;
        }
        return VraxSim::HttpRequest();
    }

    // A sensor of the server that is down, found through the view itself.
    int downSensorId()
    {
        SensorsView view(m_account, EventBus::instance(), place(0, 3).data());
        QAbstractItemModel *model = listView(view)->model();
        // Row 2 is read below, hence more than two rows. The statuses must be exactly {5}, because
        // rows of the initial load could include sensors in other states.
        if (!QTest::qWaitFor(
                [this, model] {
                    return ViewTestSupport::sensorListRequests(*m_server).size() >= 2 && sensorRows(model) > 2
                        && statuses(model) == QSet<int> { 5 };
                },
                TestWaits::bound))
            return -1;
        // The third row, so a test that names this sensor cannot pass just because the first row
        // got selected.
        return model->index(2, 0).data(ObjectRoles::ObjIdRole).toInt();
    }

    // Held by pointer because it is created in initTestCase() and destroyed in cleanupTestCase(),
    // before the test object itself.
    std::unique_ptr<SimulatedServer> m_server;
    Account *m_account = nullptr;
};

VRAX_APPLICATION_TEST_MAIN(TestSensorsView)
#include "tst_sensorsview.moc"
