#include "ViewTestSupport.h"
#include "desktop/core/EventBus.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/AlarmNavigationParameters.h"
#include "desktop/viewkit/Navigator.h"
#include "desktop/views/AlarmsView.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/Contrast.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/TestEnvironment.h"
#include "support/ThemedGallery.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QStackedWidget>
#include <QTableView>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {

constexpr int accountId = 51;
const QString tablePath = QStringLiteral("/api/table.json");

// Raw statuses of the alarm states: down, acknowledged, warning, unusual and partially down.
const QSet<int> alarmStatuses = { 5, 13, 4, 10, 14 };

QListView *listView(AlarmsView &view)
{
    return view.findChild<QListView *>(QStringLiteral("listView"));
}

QTableView *tableView(AlarmsView &view)
{
    return view.findChild<QTableView *>(QStringLiteral("tableView"));
}

QCheckBox *box(AlarmsView &view, const QString &name)
{
    return view.findChild<QCheckBox *>(name);
}

using ViewTestSupport::sensorRows;

// Sensor rows are listed, and all of them are in one of these states.
bool onlyStatuses(QAbstractItemModel *model, const QSet<int> &statuses)
{
    for (int row = 0; row < sensorRows(model); ++row) {
        if (!statuses.contains(model->index(row, 0).data(ObjectRoles::StatusRole).toInt()))
            return false;
    }
    return sensorRows(model) > 0;
}

QList<int> selectedRows(QAbstractItemView *view)
{
    QList<int> rows;
    for (const QModelIndex &index : view->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

// A window whose navigator opens on the alarms view, with a stand-in view to go to and come back from.
struct AlarmsNavigation
{
    AlarmsNavigation()
    {
        Navigator::registerViewFactory(Navigator::Alarms,
            [](Account *account, EventBus *bus, BaseNavigationParameters *parameters, QWidget *parent) {
                return new AlarmsView(account, bus, parameters, parent);
            });
        ViewTestSupport::registerOtherView(Navigator::Logs);
        navigator.navigateTo(Navigator::Alarms, nullptr);
    }
    ~AlarmsNavigation()
    {
        Navigator::unregisterViewFactory(Navigator::Alarms);
        Navigator::unregisterViewFactory(Navigator::Logs);
    }

    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);
    Navigator navigator { accountId, EventBus::instance(), layout, &window };
};

// The states an alarm row shows: the list does not follow the pointer, so no row is ever hovered.
const char *const rowStates[] = { "plain", "focused", "selected" };

// The background most of that part of the list shows.
QRgb shownBackground(QListView *list, const QRect &area)
{
    return Contrast::mostFrequentColour(list->viewport()->grab().toImage().copy(area)).rgb();
}

// The background the theme gives a row of the list in that state; none for a plain row, which shows what lies
// behind the list.
QColor stateBackground(QListView *list, const QString &state)
{
    if (state == QLatin1String("focused"))
        return list->property("focusColor").value<QColor>();
    if (state == QLatin1String("selected"))
        return list->palette().color(QPalette::Highlight);
    return QColor();
}

// The row's area shows the background of that state, and a plain row none of the others.
bool rowShowsState(QListView *list, const QRect &area, const QString &state)
{
    const QRgb shown = shownBackground(list, area);
    if (state != QLatin1String("plain"))
        return shown == stateBackground(list, state).rgb();
    for (const char *other : rowStates) {
        const QColor background = stateBackground(list, QLatin1String(other));
        if (background.isValid() && background.rgb() == shown)
            return false;
    }
    return true;
}

// Puts a row of the list in that state as a user would: the keyboard's current row on it or on another, the row
// selected or not.
void putRowInState(QListView *list, const QModelIndex &row, const QString &state)
{
    const QModelIndex other = list->model()->index(row.row() + 2, 0);
    list->setFocus();
    list->selectionModel()->clearSelection();
    list->selectionModel()->setCurrentIndex(
        state == QLatin1String("focused") ? row : other, QItemSelectionModel::NoUpdate);
    if (state == QLatin1String("selected"))
        list->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
}

} // namespace

class TestAlarmsView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Enough alarms for more than one page.
        m_server = std::make_unique<SimulatedServer>(SimulatedServer::defaultOptions(1500));
        QVERIFY(m_server->start());
        // The server's id keys the stored sensors.
        m_account = RequestFixture::registeredAccount(*m_server, accountId, QString(), QStringLiteral("{alarms}"));
    }

    void init()
    {
        AppSettings settings;
        settings.remove(QStringLiteral("alarms"));
        settings.sync();
        m_server->clearRequests();
    }

    void statusFilterIconsStandOutFromTheHeader_data()
    {
        ThemedGallery::addThemedNameRows("box",
            { "errorCheckBox", "partialDownCheckBox", "ackErrorCheckBox", "warningCheckBox", "unusualsCheckBox" });
    }

    // The status filters show the active theme's status icons, whose edges keep 4.5:1 against the header.
    void statusFilterIconsStandOutFromTheHeader()
    {
        QFETCH(bool, dark);
        QFETCH(QString, box);
        const ThemedGallery::Run theme(dark);
        AlarmsView view(m_account, EventBus::instance(), nullptr);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, TestWaits::bound));
        QCOMPARE(Contrast::iconEdgeGaps(*view.findChild<QCheckBox *>(box)), 0);
    }

    void pathLineStandsOutFromTheRow_data() { ThemedGallery::addThemedNameRows("state", rowStates); }

    // The path line above each alarm's name ("probe > group > device") keeps 4.5:1 against its row in every state
    // of both themes, as the view shows it in a window.
    void pathLineStandsOutFromTheRow()
    {
        QFETCH(bool, dark);
        QFETCH(QString, state);
        const ThemedGallery::Run theme(dark);
        QMainWindow window;
        auto *view = new AlarmsView(m_account, EventBus::instance(), nullptr, &window);
        window.setCentralWidget(view);
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window, TestWaits::bound));
        QListView *list = listView(*view);
        QTRY_VERIFY(sensorRows(list->model()) > 4);
        const QModelIndex row = list->model()->index(1, 0);
        QVERIFY(!row.data(ObjectRoles::PathRole).toString().isEmpty());
        // The top of the row's three lines, right of its status bar.
        const QRect rect = list->visualRect(row);
        const QRect pathLine(rect.left() + 20, rect.top() + 1, rect.width() - 24, rect.height() / 3);
        putRowInState(list, row, state);
        QTRY_VERIFY_WITH_TIMEOUT(rowShowsState(list, pathLine, state), TestWaits::bound);
        const QColor background = QColor::fromRgb(shownBackground(list, pathLine));
        const int standingOut
            = Contrast::pixelsStandingOut(list->viewport()->grab().toImage(), pathLine, background, 4.5);
        QVERIFY2(standingOut >= 20,
            qPrintable(QStringLiteral("%1 pixels stand out from %2").arg(standingOut).arg(background.name())));
        ThemedGallery::lingerIfAsked();
    }

    void firstUseAsksForAllAlarmsByPriority()
    {
        AlarmsView view(m_account, EventBus::instance(), nullptr);
        QListView *list = listView(view);
        QTRY_VERIFY(sensorRows(list->model()) > 0);
        // One request: the sync starts with the view's own filter and sort, not with a first page to throw away.
        QCOMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), 1);
        const VraxSim::HttpRequest request = ViewTestSupport::sensorListRequests(*m_server).constFirst();
        QCOMPARE(request.item(QStringLiteral("content")), QStringLiteral("sensors"));
        QCOMPARE(statusFilter(request), QSet<int>({ 5, 13, 4, 10, 14 }));
        QCOMPARE(request.item(QStringLiteral("sortby")), QStringLiteral("priority"));
        QCOMPARE(request.item(QStringLiteral("start")), QStringLiteral("0"));
        QCOMPARE(request.item(QStringLiteral("count")), QStringLiteral("50"));
        for (int row = 0; row < sensorRows(list->model()); ++row)
            QVERIFY(alarmStatuses.contains(list->model()->index(row, 0).data(ObjectRoles::StatusRole).toInt()));

        for (const QString &name : { "errorCheckBox", "ackErrorCheckBox", "warningCheckBox", "unusualsCheckBox" })
            QVERIFY(box(view, name)->isChecked());
        QVERIFY(box(view, QStringLiteral("partialDownCheckBox"))->isHidden());
        auto *sortButton = view.findChild<QToolButton *>(QStringLiteral("sortButton"));
        QCOMPARE(sortButton->toolTip(), QStringLiteral("Sorted by Priority (descending order)"));
        QVERIFY(!sortButton->isHidden());
        // The header's own column menu; the multi-selection pane has one of its own.
        auto *listPane = view.findChild<QWidget *>(QStringLiteral("verticalWidget"));
        QVERIFY(listPane->findChild<QWidget *>(QStringLiteral("tableActionWidget"))->isHidden());
        QCOMPARE(view.title(false), QStringLiteral("Alarms"));
    }

    void statusBoxesChooseTheStates_data()
    {
        QTest::addColumn<QStringList>("unchecked");
        QTest::addColumn<QSet<int>>("requested");
        QTest::newRow("no down") << QStringList { "errorCheckBox" } << QSet<int> { 13, 4, 10 };
        QTest::newRow("only warnings") << QStringList { "errorCheckBox", "ackErrorCheckBox", "unusualsCheckBox" }
                                       << QSet<int> { 4 };
        QTest::newRow("the last box brings all back") << QStringList { "errorCheckBox", "ackErrorCheckBox",
            "unusualsCheckBox", "warningCheckBox" } << QSet<int> { 5, 13, 4, 10, 14 };
    }

    void statusBoxesChooseTheStates()
    {
        QFETCH(QStringList, unchecked);
        QFETCH(QSet<int>, requested);
        AlarmsView view(m_account, EventBus::instance(), nullptr);
        QTRY_COMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), 1);
        QSignalSpy recorded(&view, &NavigatableWidget::internalNavigation);
        for (const QString &name : unchecked)
            box(view, name)->click();
        // The first request already asked for every state: only a later one stands for the last box.
        QTRY_VERIFY(
            ViewTestSupport::sensorListRequests(*m_server).size() > 1 && statusFilter(lastRequest()) == requested);
        // The rows of earlier filters give way to those of the last one.
        QTRY_VERIFY_WITH_TIMEOUT(onlyStatuses(listView(view)->model(), requested), TestWaits::bound);
        QCOMPARE(recorded.size(), unchecked.size());
        const std::unique_ptr<BaseNavigationParameters> active(view.activeParameters());
        // The navigator records the states that were asked for.
        Vrax::SensorsRequestTypes flags;
        for (int status : std::as_const(requested))
            flags |= Vrax::SensorsRequestType(Vrax::toSensorsRequestType(status));
        QCOMPARE(static_cast<AlarmNavigationParameters *>(active.get())->requestTypes(), flags);
    }

    void sortMenuSetsTheServerSort_data()
    {
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<QString>("sortBy");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("priority again turns it round") << QList<int> { 5 } << "-priority"
                                                       << "Sorted by Priority (ascending order)";
        QTest::newRow("another item sorts ascending") << QList<int> { 1 } << "name"
                                                      << "Sorted by Name (ascending order)";
        QTest::newRow("twice turns it round") << QList<int> { 1, 1 } << "-name"
                                              << "Sorted by Name (descending order)";
        QTest::newRow("down for") << QList<int> { 3 } << "-downtimesince"
                                  << "Sorted by Down for (ascending order)";
        QTest::newRow("last value") << QList<int> { 2 } << "lastvalue"
                                    << "Sorted by Last Value (ascending order)";
        QTest::newRow("no sorting") << QList<int> { 0 } << ""
                                    << "No Sorting";
    }

    void sortMenuSetsTheServerSort()
    {
        QFETCH(QList<int>, items);
        QFETCH(QString, sortBy);
        QFETCH(QString, toolTip);
        AlarmsView view(m_account, EventBus::instance(), nullptr);
        QTRY_COMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), 1);
        auto *sortButton = view.findChild<QToolButton *>(QStringLiteral("sortButton"));
        QMenu *menu = sortButton->menu();
        for (int item : items)
            menu->actions().at(item)->trigger();
        QTRY_COMPARE(lastRequest().item(QStringLiteral("sortby")), sortBy);
        QCOMPARE(sortButton->toolTip(), toolTip);
        // Only the chosen item carries an arrow or the check mark.
        int withIcon = 0;
        for (QAction *action : menu->actions())
            withIcon += action->icon().isNull() ? 0 : 1;
        QCOMPARE(withIcon, 1);
        QVERIFY(!menu->actions().at(items.last())->icon().isNull());
    }

    void tableHeaderSetsTheServerSort()
    {
        AlarmsView view(m_account, EventBus::instance(), nullptr);
        QTRY_VERIFY(sensorRows(listView(view)->model()) > 0);
        listView(view)->selectionModel()->select(
            listView(view)->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
        view.findChild<QToolButton *>(QStringLiteral("viewButton"))->click();
        QTableView *table = tableView(view);
        QVERIFY(!table->isHidden());
        QVERIFY(listView(view)->selectionModel()->selectedRows().isEmpty());
        QVERIFY(view.findChild<QToolButton *>(QStringLiteral("sortButton"))->isHidden());
        QCOMPARE(table->model()->columnCount(), 7);
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Probe > Group > Device"));

        table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        QTRY_COMPARE(lastRequest().item(QStringLiteral("sortby")), QStringLiteral("sensor"));
        // The server ranks the states the other way round from the header.
        table->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
        QTRY_COMPARE(lastRequest().item(QStringLiteral("sortby")), QStringLiteral("-status"));
        const int requests = int(ViewTestSupport::sensorListRequests(*m_server).size());
        table->horizontalHeader()->setSortIndicator(6, Qt::AscendingOrder);
        QTest::qWait(200);
        QCOMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), requests);
        QTRY_VERIFY(sensorRows(table->model()) > 0);
        QCOMPARE(table->model()->index(0, 2).data().toString().isEmpty(), false);
    }

    void scrollingToTheEndLoadsTheNextPage()
    {
        AlarmsView view(m_account, EventBus::instance(), nullptr);
        QListView *list = listView(view);
        view.resize(600, 400);
        view.show();
        // A page can land before the window has its size; the view then fills its small viewport on its own.
        QTRY_VERIFY(sensorRows(list->model()) >= 50);
        const int shown = sensorRows(list->model());
        list->scrollToBottom();
        QTRY_VERIFY(sensorRows(list->model()) > shown);
        // The first page's end asks for the second; a view that stays at the end may go on to further pages.
        const VraxSim::HttpRequest next = ViewTestSupport::sensorListRequests(*m_server).at(1);
        QCOMPARE(next.item(QStringLiteral("count")), QStringLiteral("50"));
        QCOMPARE(next.item(QStringLiteral("start")), QStringLiteral("50"));
        QCOMPARE(next.item(QStringLiteral("sortby")), QStringLiteral("priority"));
        QCOMPARE(statusFilter(next), QSet<int>({ 5, 13, 4, 10, 14 }));
    }

    void refreshesRenewTheRowsWithoutPilingThemUp()
    {
        AlarmsView view(m_account, EventBus::instance(), nullptr);
        QAbstractItemModel *model = listView(view)->model();
        QTRY_COMPARE(sensorRows(model), 50);
        // The loading row of the page on its way goes once the page is in, on a busy machine well after its sensors.
        QTRY_COMPARE(model->rowCount(), 50);
        const QList<int> ids = objIds(model);
        for (int i = 0; i < 5; ++i) {
            const int before = int(ViewTestSupport::sensorListRequests(*m_server).size());
            emit EventBus::instance()->refresh(accountId, true);
            QTRY_COMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), before + 1);
            QTRY_COMPARE(model->rowCount(), 50);
        }
        // Each refresh asks again for the rows shown, in place of the ones held.
        QCOMPARE(lastRequest().item(QStringLiteral("start")), QStringLiteral("0"));
        QCOMPARE(lastRequest().item(QStringLiteral("count")), QStringLiteral("50"));
        QTRY_COMPARE(objIds(model), ids);
        // Another account's refresh asks for nothing.
        const int requests = int(ViewTestSupport::sensorListRequests(*m_server).size());
        emit EventBus::instance()->refresh(accountId + 1, true);
        QTest::qWait(200);
        QCOMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), requests);
    }

    void openedSensorIsSelectedOnceListed()
    {
        const int sensorId = listedIdAt(7);
        // The view reads the parameters it is built with; the navigator keeps them, here the test.
        const NavigationParametersPointer opened(new AlarmNavigationParameters(std::nullopt, -1, sensorId));
        AlarmsView view(m_account, EventBus::instance(), opened.data());
        QTRY_COMPARE(selectedRows(listView(view)), QList<int>({ 7 }));
        // Named again while listed: selected at once, without asking the server.
        const int requests = int(ViewTestSupport::sensorListRequests(*m_server).size());
        const int other = listView(view)->model()->index(3, 0).data(ObjectRoles::ObjIdRole).toInt();
        std::unique_ptr<AlarmNavigationParameters> again(new AlarmNavigationParameters(std::nullopt, -1, other));
        view.navigate(again.get());
        QCOMPARE(selectedRows(listView(view)), QList<int>({ 3 }));
        QTest::qWait(200);
        QCOMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), requests);
        // A sensor that is not listed selects nothing, yet its page is shown: it may have left the alarms since.
        std::unique_ptr<AlarmNavigationParameters> absent(new AlarmNavigationParameters(std::nullopt, -1, 999999));
        view.navigate(absent.get());
        QVERIFY(selectedRows(listView(view)).isEmpty());
        auto *page = view.findChild<SensorWidget *>(QStringLiteral("sensorWidget"));
        QTRY_COMPARE(view.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget(), page);
        QCOMPARE(page->sensor().objId(), 999999);
    }

    void sidePaneFollowsTheSelection()
    {
        AlarmsView view(m_account, EventBus::instance(), nullptr);
        QTRY_VERIFY(sensorRows(listView(view)->model()) > 3);
        ViewTestSupport::checkSidePaneFollowsTheSelection(&view, listView(view));
        ViewTestSupport::checkBreadcrumbOpensDevices(
            &view, view.findChild<SensorWidget *>(QStringLiteral("sensorWidget")), accountId);
    }

    void sensorSelectedAgainIsReadAgain()
    {
        AlarmsView view(m_account, EventBus::instance(), nullptr);
        QListView *list = listView(view);
        QTRY_VERIFY(sensorRows(list->model()) > 1);
        const QModelIndex first = list->model()->index(0, 0);
        const QString id = first.data(ObjectRoles::ObjIdRole).toString();
        list->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QTRY_COMPARE(ViewTestSupport::objectLookups(*m_server, id.toInt()), 1);
        // The rows follow the server, so a row picked again shows the sensor as it is now.
        std::unique_ptr<AlarmNavigationParameters> again(new AlarmNavigationParameters(std::nullopt, -1, id.toInt()));
        view.navigate(again.get());
        QTRY_COMPARE(ViewTestSupport::objectLookups(*m_server, id.toInt()), 2);
    }

    void backNavigationRestoresTheViewAndItsRow()
    {
        AlarmsNavigation navigation;
        Navigator &navigator = navigation.navigator;
        auto *alarms = qobject_cast<AlarmsView *>(navigator.currentView());
        QVERIFY(alarms);
        QTRY_VERIFY(sensorRows(listView(*alarms)->model()) > 5);
        // The user narrows the states and picks a row; the navigator records both.
        QAbstractItemModel *model = listView(*alarms)->model();
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        box(*alarms, QStringLiteral("unusualsCheckBox"))->click();
        QTRY_COMPARE(statusFilter(lastRequest()), QSet<int>({ 5, 13, 4 }));
        // The rows of the old filter are gone before those of the new one are picked from.
        QTRY_VERIFY(removed.size() + reset.size() > 0);
        QTRY_VERIFY(sensorRows(model) > 5 && onlyStatuses(model, { 5, 13, 4 }));
        listView(*alarms)->selectionModel()->select(
            listView(*alarms)->model()->index(4, 0), QItemSelectionModel::ClearAndSelect);
        emit alarms->internalNavigation(Navigator::Alarms);

        navigator.navigateTo(Navigator::Logs, nullptr);
        QVERIFY(dynamic_cast<ViewTestSupport::OtherView *>(navigator.currentView()));
        navigator.goBack();
        alarms = qobject_cast<AlarmsView *>(navigator.currentView());
        QVERIFY(alarms);
        QVERIFY(!box(*alarms, QStringLiteral("unusualsCheckBox"))->isChecked());
        QTRY_COMPARE(selectedRows(listView(*alarms)), QList<int>({ 4 }));
        QCOMPARE(statusFilter(lastRequest()), QSet<int>({ 5, 13, 4 }));
    }

    // The rows move as the server's alarms change; what the user selected stays selected, by its sensor, after a
    // back navigation and after a change of the status filter.
    void reselectionFollowsTheSensorNotTheRow()
    {
        AlarmsNavigation navigation;
        Navigator &navigator = navigation.navigator;
        auto *alarms = qobject_cast<AlarmsView *>(navigator.currentView());
        QVERIFY(alarms);
        QTRY_VERIFY_WITH_TIMEOUT(sensorRows(listView(*alarms)->model()) > 8, 30000);
        QAbstractItemModel *model = listView(*alarms)->model();
        auto idAt = [&model](int row) { return model->index(row, 0).data(ObjectRoles::ObjIdRole).toInt(); };
        auto statusAt = [&model](int row) { return model->index(row, 0).data(ObjectRoles::StatusRole).toInt(); };
        const int chosen = idAt(4);
        const int leaving = idAt(0);
        const int leavingStatus = statusAt(0);
        const int shifting = idAt(1);
        const int shiftingStatus = statusAt(1);
        // The server is shared with the other tests.
        const auto restore = qScopeGuard([&] {
            m_server->simulation().withState([&](VraxSim::DataSet &set, auto &, auto &) {
                set.setSensorStatus(leaving, leavingStatus, QStringLiteral("restored"));
                set.setSensorStatus(shifting, shiftingStatus, QStringLiteral("restored"));
            });
        });
        // A state the chosen sensor is not in, and the box that lists it.
        const bool warning = statusAt(4) != 4;
        const int otherState = warning ? 4 : 10;
        const QString otherBox = warning ? QStringLiteral("warningCheckBox") : QStringLiteral("unusualsCheckBox");
        listView(*alarms)->selectionModel()->select(model->index(4, 0), QItemSelectionModel::ClearAndSelect);
        emit alarms->internalNavigation(Navigator::Alarms);

        navigator.navigateTo(Navigator::Logs, nullptr);
        // Meanwhile a sensor above the chosen one leaves the alarms.
        m_server->simulation().withState(
            [&](VraxSim::DataSet &set, auto &, auto &) { set.setSensorStatus(leaving, 3, QStringLiteral("OK")); });
        navigator.goBack();
        alarms = qobject_cast<AlarmsView *>(navigator.currentView());
        QVERIFY(alarms);
        model = listView(*alarms)->model();
        QTRY_VERIFY_WITH_TIMEOUT(sensorRows(model) > 8 && !objIds(model).contains(leaving), 30000);
        QTRY_COMPARE(ViewTestSupport::selectedIds(listView(*alarms), ObjectRoles::ObjIdRole), QList<int> { chosen });

        // Another sensor above it turns to a state the user then leaves out.
        m_server->simulation().withState([&](VraxSim::DataSet &set, auto &, auto &) {
            set.setSensorStatus(shifting, otherState, QStringLiteral("changed"));
        });
        box(*alarms, otherBox)->click();
        QTRY_VERIFY_WITH_TIMEOUT(sensorRows(model) > 5 && !objIds(model).contains(shifting), 30000);
        m_server->waitForQuietLog();
        QTRY_COMPARE(ViewTestSupport::selectedIds(listView(*alarms), ObjectRoles::ObjIdRole), QList<int> { chosen });
        QTest::qWait(300);
        QCOMPARE(ViewTestSupport::selectedIds(listView(*alarms), ObjectRoles::ObjIdRole), QList<int> { chosen });
    }

    void settingsComeBack()
    {
        {
            AlarmsView view(m_account, EventBus::instance(), nullptr);
            QTRY_COMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), 1);
            box(view, QStringLiteral("warningCheckBox"))->click();
            view.findChild<QToolButton *>(QStringLiteral("sortButton"))->menu()->actions().at(1)->trigger();
            QTRY_COMPARE(lastRequest().item(QStringLiteral("sortby")), QStringLiteral("name"));
            const qsizetype sorted = ViewTestSupport::sensorListRequests(*m_server).size();
            view.findChild<QToolButton *>(QStringLiteral("viewButton"))->click();
            // The server has this view's last request before its count starts again for the next view.
            QTRY_VERIFY(ViewTestSupport::sensorListRequests(*m_server).size() > sorted);
            view.saveSettings();
        }
        m_server->clearRequests();
        AlarmsView view(m_account, EventBus::instance(), nullptr);
        QVERIFY(!tableView(view)->isHidden());
        QVERIFY(!box(view, QStringLiteral("warningCheckBox"))->isChecked());
        QVERIFY(box(view, QStringLiteral("errorCheckBox"))->isChecked());
        QVERIFY(box(view, QStringLiteral("partialDownCheckBox"))->isChecked());
        QTRY_COMPARE(ViewTestSupport::sensorListRequests(*m_server).size(), 1);
        QCOMPARE(statusFilter(lastRequest()), QSet<int>({ 5, 13, 10 }));
        // Back in the list, the saved sort item applies.
        view.findChild<QToolButton *>(QStringLiteral("viewButton"))->click();
        QTRY_COMPARE(lastRequest().item(QStringLiteral("sortby")), QStringLiteral("name"));
    }

    void closingDoesNotWaitForABusyWorker()
    {
        auto *view = new AlarmsView(m_account, EventBus::instance(), nullptr);
        QTRY_VERIFY(sensorRows(listView(*view)->model()) > 0);
        QPointer<QThread> worker = view->findChild<QThread *>(QStringLiteral("alarmsView"));
        QVERIFY(worker);
        // Something on the worker that does not return while the view closes.
        ViewTestSupport::BusyThread busy(worker);
        delete view;
        QVERIFY(worker);
        QVERIFY(worker->isRunning());
        busy.release();
        // Let go, the thread ends and removes itself.
        QTRY_VERIFY(!worker);
    }

    void closingStopsAnIdleWorker()
    {
        auto *view = new AlarmsView(m_account, EventBus::instance(), nullptr);
        QTRY_VERIFY(sensorRows(listView(*view)->model()) > 0);
        QPointer<QThread> worker = view->findChild<QThread *>(QStringLiteral("alarmsView"));
        QVERIFY(worker);
        delete view;
        QVERIFY(!worker);
    }

    void cleanupTestCase() { m_server.reset(); }

private:
    VraxSim::HttpRequest lastRequest() const
    {
        const QList<VraxSim::HttpRequest> requests = ViewTestSupport::sensorListRequests(*m_server);
        return requests.isEmpty() ? VraxSim::HttpRequest() : requests.constLast();
    }

    static QSet<int> statusFilter(const VraxSim::HttpRequest &request)
    {
        QSet<int> statuses;
        for (const QString &value : request.allItems(QStringLiteral("filter_status")))
            statuses.insert(value.toInt());
        return statuses;
    }

    static QList<int> objIds(QAbstractItemModel *model)
    {
        QList<int> ids;
        for (int row = 0; row < model->rowCount(); ++row)
            ids.append(model->index(row, 0).data(ObjectRoles::ObjIdRole).toInt());
        return ids;
    }

    // The object id of a row of the default list.
    int listedIdAt(int row)
    {
        AlarmsView view(m_account, EventBus::instance(), nullptr);
        QAbstractItemModel *model = listView(view)->model();
        if (!QTest::qWaitFor([model, row] { return sensorRows(model) > row; }, TestWaits::bound))
            return -1;
        return model->index(row, 0).data(ObjectRoles::ObjIdRole).toInt();
    }

    std::unique_ptr<SimulatedServer> m_server;
    Account *m_account = nullptr;
};

// The themes follow the application object's dark-mode flag, so this test runs with that object.
VRAX_APPLICATION_TEST_MAIN(TestAlarmsView)
#include "tst_alarmsview.moc"
