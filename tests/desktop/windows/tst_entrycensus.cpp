#include "EntryCensus.h"
#include "RunningClient.h"
#include "desktop/dashboard/PolyvaneDevicesView.h"
#include "desktop/dashboard/TreeViewToolBar.h"
#include "desktop/dialogs/GenericTrayIconManager.h"
#include "desktop/dialogs/TrayManager.h"
#include "desktop/lifecycle/UpdateManager.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/pages/ObjectPage.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/viewkit/NavigatableWidget.h"
#include "desktop/views/AbstractSensorView.h"
#include "desktop/views/DevicesView.h"
#include "desktop/views/NavigationWidget.h"
#include "desktop/widgets/ScrollingTabStrip.h"
#include "desktop/windows/PolyvaneWindow.h"
#include "desktop/windows/SingleServerWindow.h"
#include "shared/VraxDesktopApplication.h"
#include "support/ApplicationTestMain.h"
#include "support/LoadedRows.h"
#include "support/PolyvaneTreeRows.h"
#include "support/RecordingTray.h"
#include "support/SimulatedServer.h"
#include "support/TestWaits.h"
#include "support/UpdateService.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QToolButton>
#include <QTreeView>
#include <QtQuickWidgets/QQuickWidget>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Known = EntryCensus::Known;

// Entries that rightly do nothing in the states the census visits, or that it must not trigger, with the reason.
const QList<Known> &inertEntries()
{
    static const QList<Known> inert {
        { {}, QStringLiteral("menu bar › File"), QStringLiteral("Exit"),
            QStringLiteral("not triggered: ends the client (tst_menuhelper sees its quit)") },
        { QStringLiteral("tray"), QStringLiteral("tray menu"), QStringLiteral("Quit"),
            QStringLiteral("not triggered: ends the client (tst_generictrayiconmanager sees its quit)") },
        { QStringLiteral("server"), QStringLiteral("menu bar › Servers"), QStringLiteral("Census server"),
            QStringLiteral("the window's own server: choosing it changes nothing") },
        { QStringLiteral("server"), QStringLiteral("menu bar › Window"), QStringLiteral("Census server"),
            QStringLiteral("the entry of this window, which is in front already") },
        { QStringLiteral("polyvane"), QStringLiteral("menu bar › Servers"), QStringLiteral("Polyvane"),
            QStringLiteral("the entry of this window, which is in front already") },
        { QStringLiteral("polyvane"), QStringLiteral("menu bar › Window"), QStringLiteral("Polyvane"),
            QStringLiteral("the entry of this window, which is in front already") },
        { {}, QStringLiteral("server"), EntryCensus::noMenu(),
            QStringLiteral("a server's row has a menu in the developer mode only (\"employeeOfTheMonth\")") },
        { QStringLiteral("server"), QStringLiteral("sensor page header"), QStringLiteral("Set a favorite"),
            QStringLiteral("a sensor's favourite flag is set by administrators, as the account is not marked") },
        { QStringLiteral("server"), QStringLiteral("libraries treeView › sensor"), EntryCensus::noMenu(),
            QStringLiteral("a library's own row has a menu, the sensors in it have none") },
        { QStringLiteral("server"), QStringLiteral("navigation"), QStringLiteral("Devices"),
            QStringLiteral("the devices view is the one shown") },
        { QStringLiteral("server"), QStringLiteral("navigation"), QStringLiteral("All Objects"),
            QStringLiteral("the devices view shows all objects already") },
        { QStringLiteral("polyvane"), QStringLiteral("navigation"), QStringLiteral("Dashboard"),
            QStringLiteral("the dashboard is the page shown") },
        { QStringLiteral("server"), QStringLiteral("logs tool bar › Select a date and time range"),
            QStringLiteral("[QPushButton]"),
            QStringLiteral("a control of the range picker in the drop-down: the range applies when the drop-down "
                           "closes (tst_quickrangepicker)") },
        { QStringLiteral("server"), QStringLiteral("reports tool bar"), QStringLiteral("Today"),
            QStringLiteral("the run-report form opens with today's range already") },
        { {}, QStringLiteral("menu bar › Window"), QStringLiteral("Close all Graphs"),
            QStringLiteral("no graph window is open") },
    };
    return inert;
}

QString kindName(const QModelIndex &row)
{
    switch (row.data(ObjectRoles::ObjectTypeRole).toInt()) {
    case Vrax::ProbeType:
        return QStringLiteral("probe");
    case Vrax::GroupType:
        return row.data(ObjectRoles::ObjIdRole).toInt() == 0 ? QStringLiteral("root group") : QStringLiteral("group");
    case Vrax::DeviceType:
        return QStringLiteral("device");
    case Vrax::SensorType: {
        const QString status = row.data(ObjectRoles::StatusTextRole).toString();
        return status.isEmpty() ? QStringLiteral("sensor") : QStringLiteral("sensor (%1)").arg(status);
    }
    case Vrax::LibraryNodeType:
    case Vrax::LinkedLibraryNodeType:
        return QStringLiteral("library node");
    case Vrax::TicketObjectType:
        return QStringLiteral("ticket");
    case Vrax::ReservedObjectType:
        return QStringLiteral("server");
    default:
        return QStringLiteral("row");
    }
}

// A row the census opens a menu on: its kind, and its object when it has one, by which it is found again.
struct Row
{
    QString kind;
    QVariant objId;
};

// The first shown row of each kind. A "Loading..." row (a list or a tree level on its way) is no object and has no
// menu.
QList<Row> rowsOfEachKind(QAbstractItemView *view)
{
    QList<Row> rows;
    QStringList kinds;
    for (const QModelIndex &row : EntryCensus::shownRows(view)) {
        if (row.data(ObjectRoles::ObjectTypeRole) == QVariant(int(Vrax::LoadingRowType)))
            continue;
        const QString kind = kindName(row);
        if (!kinds.contains(kind)) {
            kinds << kind;
            rows.append({ kind, row.data(ObjectRoles::ObjIdRole) });
        }
    }
    return rows;
}

// The row of the object, or of the kind for rows without one.
QModelIndex findRow(QAbstractItemView *view, const Row &wanted)
{
    for (const QModelIndex &row : EntryCensus::shownRows(view)) {
        if (wanted.objId.isValid() ? row.data(ObjectRoles::ObjIdRole) == wanted.objId : kindName(row) == wanted.kind)
            return row;
    }
    return {};
}

// Two shown rows of the kind, for a menu of several objects.
QModelIndexList twoRowsOf(QAbstractItemView *view, const QString &kind)
{
    QModelIndexList rows;
    for (const QModelIndex &row : EntryCensus::shownRows(view)) {
        if (rows.size() < 2 && kindName(row).section(QLatin1Char(' '), 0, 0) == kind)
            rows << row;
    }
    return rows;
}

// A right click on the row, after selecting it (or the rows) as the press of the right button does.
QMenu *rightClick(QAbstractItemView *view, const QModelIndexList &rows)
{
    QItemSelectionModel *selection = view->selectionModel();
    view->scrollTo(rows.constFirst());
    selection->setCurrentIndex(rows.constFirst(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    for (const QModelIndex &row : rows.mid(1))
        selection->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return EntryCensus::popupAfterContextEvent(view->viewport(), view->visualRect(rows.constFirst()).center());
}

// Whether a right click on the view's rows asks for a menu: the client's views ask through the context-menu signal
// of the view or of a widget around it.
bool offersRowMenus(QAbstractItemView *view, QWidget *area)
{
    if (qobject_cast<QHeaderView *>(view))
        return false;
    for (QWidget *widget = view; widget && widget != area->parentWidget(); widget = widget->parentWidget()) {
        if (widget->contextMenuPolicy() == Qt::CustomContextMenu)
            return true;
    }
    return false;
}

// The shown views with rows that offer context menus.
QList<QAbstractItemView *> shownViews(QWidget *area)
{
    QList<QAbstractItemView *> views;
    for (QAbstractItemView *view : area->findChildren<QAbstractItemView *>()) {
        if (view->isVisible() && view->model() && view->model()->rowCount(view->rootIndex()) > 0
            && offersRowMenus(view, area))
            views << view;
    }
    return views;
}

// The views of the server window besides the devices and sensors, by their rows' names.
QList<QPair<const char *, Navigator::Destination>> otherViews()
{
    return { { "alarms", Navigator::Alarms }, { "logs", Navigator::Logs }, { "tickets", Navigator::Tickets },
        { "maps", Navigator::Maps }, { "libraries", Navigator::Libraries }, { "reports", Navigator::Reports },
        { "favorites", Navigator::FavoriteDevices } };
}

// A button of a view's tool bars: not one of its rows or their tabs, nor of an object's page, which have their own
// visits.
bool isToolBarButton(QAbstractButton *button, QWidget *view)
{
    if (!button->isEnabled() || qobject_cast<QTabBar *>(button->parentWidget()))
        return false;
    for (QWidget *up = button->parentWidget(); up && up != view; up = up->parentWidget()) {
        const auto *rows = qobject_cast<QAbstractItemView *>(up);
        if ((rows && !qobject_cast<QHeaderView *>(up)) || qobject_cast<ObjectPage *>(up))
            return false;
    }
    return true;
}

// The list or the table of a view with both, whichever it shows.
QAbstractItemView *shownRowsOf(QWidget *view)
{
    for (const char *name : { "listView", "tableView" }) {
        auto *rows = view->findChild<QAbstractItemView *>(QLatin1String(name));
        if (rows && rows->isVisible())
            return rows;
    }
    return nullptr;
}

// A click on the row, as the user clicks it; with Ctrl it adds the row to the selection.
void clickRow(QAbstractItemView *view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(index).center());
}

// The sensors of the selected rows, by object id in ascending order.
QList<int> selectedSensors(const QAbstractItemView *rows)
{
    QList<int> ids;
    for (const QModelIndex &row : rows->selectionModel()->selectedRows(0)) {
        const QVariant record = row.data(ObjectRoles::ObjectRole);
        if (record.metaType() == QMetaType::fromType<Sensor>())
            ids << record.value<Sensor>().objId();
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The sensors that the details beside a view's rows show, in the same order: those of the pane of several selected
// objects, the one of a sensor's page, or none.
QList<int> shownSensors(QWidget *view)
{
    if (auto *several = RunningClient::shownPage<MultiSelectDetailsWidget>(view)) {
        QList<int> ids = several->objectIds();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    if (auto *one = RunningClient::shownPage<SensorWidget>(view))
        return { one->sensor().objId() };
    return {};
}

QString viewName(const QAbstractItemView *view)
{
    return view->objectName().isEmpty() ? QString::fromLatin1(view->metaObject()->className()) : view->objectName();
}

} // namespace

// The census of every way into the client: the menu bars of the server window and the Polyvane window, the tray menu,
// the context menus of each kind of object and row, and the buttons of the page headers and tool bars, all found in
// the real windows against the simulated server and each triggered. The table it prints names every entry and what
// it did; an entry that did nothing, or logged a warning, fails it unless the lists above give the reason.
class tst_EntryCensus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The status is fetched once, as at the start, and then on demand only: the poll of every minute, and the
        // reloads it brings, would be credited to whichever entry runs at the time.
        QVERIFY(m_client.start(QStringLiteral("Census server"), RunningClient::Polls::OnDemand));
        // The devices view loads the tree, whose icons follow: an entry triggered while they still come would be
        // credited with their requests.
        QVERIFY(m_client.serverWindow(Navigator::Devices, nullptr));
        const QStringList unfetched = m_client.unfetchedTreeIcons();
        QVERIFY2(unfetched.isEmpty(), qPrintable(unfetched.join(QLatin1String(", "))));
        m_sensor = m_client.server.firstNode(VraxSim::NodeKind::Sensor).id;
        // A favourite, so that the favourites view has a row.
        m_client.server.simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
            data.node(m_client.facts.devices.first())->favorite = true;
        });
        // The update entries ask an update service on loopback.
        UpdateManager::setManifestUrl(m_updates.url("/manifest.json"));
        m_updates.routes.insert("/manifest.json", { 200, R"({"version":"26.4.0","releaseNotes":"notes.txt"})" });
        m_updates.routes.insert("/notes.txt", { 200, "Census notes" });
    }

    void init()
    {
        m_census = std::make_unique<EntryCensus>(m_client.server);
        m_census->setInert(inertEntries());
    }

    void cleanup()
    {
        m_census->print();
        const QStringList faults = m_census->faults();
        m_census.reset();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase()
    {
        EntryCensus::closePopups();
        m_client.stop();
    }

    void menuBars()
    {
        SingleServerWindow *server = m_client.serverWindow(Navigator::Devices, nullptr);
        QVERIFY(server);
        visitMenuBar(QStringLiteral("server"), server);
        PolyvaneWindow *polyvane = m_client.polyvaneWindow(Navigator::PolyvaneDashboardPage);
        QVERIFY(polyvane);
        visitMenuBar(QStringLiteral("polyvane"), polyvane);
    }

    // The census itself: an entry added to a real menu bar is found without being listed, and one that does nothing,
    // logs a warning, is disabled without a reason or asks before deleting with Yes as the default fails it.
    void faultyEntryFails_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("dead") << QStringLiteral("did nothing");
        QTest::newRow("warning") << QStringLiteral("logged default: an entry's own warning");
        QTest::newRow("disabled") << QStringLiteral("disabled, and no reason is listed");
        QTest::newRow("destructive default")
            << QStringLiteral("the question \"Faults Delete every sensor?\" opens with \"Yes\" as its default and "
                              "\"Yes\" focused");
    }

    void faultyEntryFails()
    {
        QFETCH(QString, fault);
        SingleServerWindow *window = m_client.serverWindow(Navigator::Devices, nullptr);
        QVERIFY(window);
        auto *menu = window->menuBar()->addMenu(QStringLiteral("Faults"));
        QAction *entry = menu->addAction(QStringLiteral("Faulty Entry"));
        if (fault.startsWith(QLatin1String("logged"))) {
            // It shows a window too: the warning alone fails it.
            QObject::connect(entry, &QAction::triggered, menu, [] {
                qWarning("an entry's own warning");
                QMessageBox::information(nullptr, QStringLiteral("Faults"), QStringLiteral("shown"));
            });
        }
        if (fault.startsWith(QLatin1String("the question"))) {
            // It asks before deleting, with Yes as the answer Enter gives.
            QObject::connect(entry, &QAction::triggered, menu, [] {
                QMessageBox::question(nullptr, QStringLiteral("Faults"), QStringLiteral("Delete every sensor?"));
            });
        }
        entry->setEnabled(!fault.startsWith(QLatin1String("disabled")));
        m_census->setPatience(1000);
        visitMenuBar(
            QStringLiteral("server"), window, [](const QString &title) { return title == QLatin1String("Faults"); });
        const QStringList faults = m_census->faults();
        m_census->clearFaults();
        delete menu;
        QCOMPARE(faults, QStringList { QStringLiteral("server › menu bar › Faults › Faulty Entry: ") + fault });
    }

    void trayMenu()
    {
        auto *icon = new GenericTrayIconManager;
        auto *application = VraxDesktopApplication::instance();
        application->setTrayManager(new TrayManager(icon, new RecordingSounds, application));
        QVERIFY(icon->menu());
        m_census->visitMenu(QStringLiteral("tray"), QStringLiteral("tray menu"), nullptr, [icon] {
            icon->menu()->popup(QPoint(10, 10));
            return icon->menu();
        });
        application->removeTrayManager();
    }

    void objectMenus()
    {
        const int device = m_client.facts.devices.first();
        const auto devices
            = [this, device] { return m_client.serverWindow(Navigator::Devices, m_client.objectNavigation(device)); };
        SingleServerWindow *window = devices();
        QVERIFY(window);
        settle(window);
        visitRowMenus(QStringLiteral("server"), QStringLiteral("devices"), window, devices);
        const auto sensors = [this] { return m_client.serverWindow(Navigator::Sensors, nullptr); };
        window = sensors();
        settle(window);
        visitRowMenus(QStringLiteral("server"), QStringLiteral("sensors"), window, sensors);
    }

    void viewMenus_data()
    {
        QTest::addColumn<int>("destination");
        for (const auto &[name, destination] : otherViews())
            QTest::newRow(name) << int(destination);
    }

    void viewMenus()
    {
        QFETCH(int, destination);
        const auto view
            = [this, destination] { return m_client.serverWindow(Navigator::Destination(destination), nullptr); };
        SingleServerWindow *window = view();
        QVERIFY(window);
        QTRY_VERIFY(window->navigator()->currentView());
        settle(window);
        visitRowMenus(QStringLiteral("server"), QLatin1String(QTest::currentDataTag()), window, view);
    }

    void polyvaneMenus()
    {
        PolyvaneWindow *window = m_client.polyvaneWindow(Navigator::PolyvaneDevicesPage);
        QVERIFY(window);
        auto *devices = qobject_cast<PolyvaneDevicesView *>(window->currentPage());
        QVERIFY(devices);
        QTRY_VERIFY(openTowards(devices, m_client.accountId, m_client.facts.sourceGroup));
        settle(window);
        visitRowMenus(QStringLiteral("polyvane"), QStringLiteral("devices"), window,
            [this] { m_client.polyvaneWindow(Navigator::PolyvaneDevicesPage); });
        // The tool bar opens and closes the selected rows: the server's row is chosen first, as a user does.
        QAbstractItemView *tree = devices->treeView();
        tree->selectionModel()->setCurrentIndex(
            tree->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_census->visitButtons(QStringLiteral("polyvane"), QStringLiteral("devices tool bar"), devices->toolBar(),
            [](QAbstractButton *button) { return qobject_cast<QToolButton *>(button) != nullptr; });
        window = m_client.polyvaneWindow(Navigator::PolyvaneDashboardPage);
        settle(window);
        visitRowMenus(QStringLiteral("polyvane"), QStringLiteral("dashboard"), window,
            [this] { m_client.polyvaneWindow(Navigator::PolyvaneDashboardPage); });
    }

    void viewToolBars_data()
    {
        QTest::addColumn<int>("destination");
        const QList<QPair<const char *, Navigator::Destination>> views { { "devices", Navigator::Devices },
            { "sensors", Navigator::Sensors }, { "tools", Navigator::Tools } };
        for (const auto &[name, destination] : views + otherViews())
            QTest::newRow(name) << int(destination);
    }

    // The buttons and button menus of each view's tool bars, found in the view as it shows.
    void viewToolBars()
    {
        QFETCH(int, destination);
        SingleServerWindow *window = m_client.serverWindow(Navigator::Destination(destination), nullptr);
        QVERIFY(window);
        QTRY_VERIFY(window->navigator()->currentView());
        settle(window);
        QWidget *view = window->navigator()->currentView();
        const QString place = QStringLiteral("%1 tool bar").arg(QLatin1String(QTest::currentDataTag()));
        m_census->visitButtons(QStringLiteral("server"), place, view,
            [view](QAbstractButton *button) { return isToolBarButton(button, view); });
    }

    // The buttons of the dashboard's tiles: those of the example tiles a new dashboard shows.
    void dashboardTiles()
    {
        PolyvaneWindow *window = m_client.polyvaneWindow(Navigator::PolyvaneDashboardPage);
        QVERIFY(window);
        auto *page = window->findChild<QQuickWidget *>(QStringLiteral("polyvaneDashboardPage"));
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        settle(window);
        m_census->visitQuickButtons(QStringLiteral("polyvane"), QStringLiteral("dashboard tiles"), page,
            [this] { m_client.polyvaneWindow(Navigator::PolyvaneDashboardPage); });
    }

    // The navigation panes of both windows: their buttons, and the menus of their rows.
    void navigationButtons()
    {
        const auto all = [](QAbstractButton *) { return true; };
        SingleServerWindow *server = m_client.serverWindow(Navigator::Devices, nullptr);
        QVERIFY(server);
        settle(server);
        m_census->visitButtons(QStringLiteral("server"), QStringLiteral("navigation"), server->navigationWidget(), all);
        PolyvaneWindow *polyvane = m_client.polyvaneWindow(Navigator::PolyvaneDashboardPage);
        QVERIFY(polyvane);
        settle(polyvane);
        m_census->visitButtons(
            QStringLiteral("polyvane"), QStringLiteral("navigation"), polyvane->navigationWidget(), all);
        visitRowMenus(QStringLiteral("polyvane"), QStringLiteral("navigation"), polyvane->navigationWidget(),
            [this] { m_client.polyvaneWindow(Navigator::PolyvaneDashboardPage); });
    }

    void pageButtons_data()
    {
        QTest::addColumn<int>("objId");
        QTest::addColumn<QString>("page");
        QTest::newRow("probe") << m_client.server.firstNode(VraxSim::NodeKind::Probe).id
                               << QStringLiteral("ProbeGroupWidget");
        QTest::newRow("group") << m_client.facts.sourceGroup << QStringLiteral("ProbeGroupWidget");
        QTest::newRow("device") << m_client.facts.devices.first() << QStringLiteral("DeviceWidget");
        QTest::newRow("sensor") << m_sensor << QStringLiteral("SensorWidget");
    }

    void pageButtons()
    {
        QFETCH(int, objId);
        QFETCH(QString, page);
        SingleServerWindow *window = m_client.serverWindow(Navigator::Devices, m_client.objectNavigation(objId));
        QVERIFY(window);
        // The page of the object, not the one it replaces.
        const auto shown = [window, &page]() -> ObjectPage * {
            ObjectPage *found = RunningClient::shownPage<ObjectPage>(window);
            return found && QLatin1String(found->metaObject()->className()) == page ? found : nullptr;
        };
        QTRY_VERIFY(shown());
        settle(window);
        const QString place = QStringLiteral("%1 page header").arg(QLatin1String(QTest::currentDataTag()));
        m_census->visitButtons(QStringLiteral("server"), place, shown(), [](QAbstractButton *button) {
            // The tab row's own arrows scroll it (tst_sensorwidget::tabRowMovesOnlyWhenScrolled), as a tab bar's do.
            return button->objectName().endsWith(QLatin1String("Button"))
                && !qobject_cast<QTabBar *>(button->parentWidget())
                && !qobject_cast<ScrollingTabStrip *>(button->parentWidget());
        });
    }

    // A walk the single entries do not take: several rows selected, the view's other page, and then another view. The
    // view that goes lets go of its rows while what they read is still there. Each view is walked from either page,
    // which leaves it on the page it opened on.
    void leavingAViewAfterAMultiSelection_data()
    {
        QTest::addColumn<int>("destination");
        for (const auto &[name, destination] :
            { qMakePair("sensors", Navigator::Sensors), qMakePair("alarms", Navigator::Alarms) }) {
            for (const char *page : { "opening page", "other page" })
                QTest::addRow("%s, from the %s", name, page) << int(destination);
        }
    }

    void leavingAViewAfterAMultiSelection()
    {
        QFETCH(int, destination);
        SingleServerWindow *window = m_client.serverWindow(Navigator::Destination(destination), nullptr);
        QVERIFY(window);
        QPointer<AbstractSensorView> view;
        QTRY_VERIFY((view = qobject_cast<AbstractSensorView *>(window->navigator()->currentView())) != nullptr);
        QAbstractItemView *rows = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((rows = shownRowsOf(view)) && rows->model() && hasLoadedRows(rows->model())
                && rows->model()->rowCount() >= 2,
            TestWaits::bound);
        clickRow(rows, 0);
        clickRow(rows, 1, Qt::ControlModifier);
        QTRY_VERIFY(RunningClient::shownPage<MultiSelectDetailsWidget>(window));
        auto *toggle = view->findChild<QToolButton *>(QStringLiteral("viewButton"));
        QVERIFY(toggle);
        toggle->click();
        QVERIFY(shownRowsOf(view) != rows);
        window->navigationWidget()->button(Navigator::Devices)->click();
        QTRY_VERIFY(!view);
        QVERIFY(qobject_cast<DevicesView *>(window->navigator()->currentView()));
    }

    // Another walk: several rows selected, the view's other page, several rows there, and back again. After each
    // switch the details beside the rows show what the page now shown has selected, which is nothing where the page
    // let go of its rows when it was left. The Polyvane details' table selects one row at a time, and their tree
    // has no rows to select: their walk shows the table's row again after the tree.
    void switchingPagesAfterAMultiSelection_data()
    {
        QTest::addColumn<int>("destination");
        QTest::newRow("sensors") << int(Navigator::Sensors);
        QTest::newRow("alarms") << int(Navigator::Alarms);
        QTest::newRow("Polyvane details") << int(Navigator::PolyvaneDetailsPage);
    }

    void switchingPagesAfterAMultiSelection()
    {
        QFETCH(int, destination);
        QWidget *view = viewWithRows(Navigator::Destination(destination));
        QVERIFY(view);
        const QPointer<QWidget> alive(view);
        auto *toggle = view->findChild<QToolButton *>(QStringLiteral("viewButton"));
        QVERIFY(toggle);
        for (int round = 0; round < 3; ++round) {
            if (QAbstractItemView *rows = shownRowsOf(view)) {
                QTRY_VERIFY_WITH_TIMEOUT(hasLoadedRows(rows->model(), 2), TestWaits::bound);
                clickRow(rows, 0);
                clickRow(rows, 1, Qt::ControlModifier);
                const bool several = rows->selectionMode() == QAbstractItemView::ExtendedSelection;
                QCOMPARE(selectedSensors(rows).size(), several ? 2 : 1);
                QTRY_COMPARE(shownSensors(view), selectedSensors(rows));
            }
            toggle->click();
            settle(view->window());
            QVERIFY(alive);
            if (QAbstractItemView *rows = shownRowsOf(view))
                QTRY_COMPARE(shownSensors(view), selectedSensors(rows));
        }
    }

private:
    void settle(QWidget *window) { QVERIFY2(m_client.settle(window), "still loading"); }

    // The view of the server window, or the Polyvane window's page, that lists sensors; null when it did not open.
    QWidget *viewWithRows(Navigator::Destination destination)
    {
        if (destination >= Navigator::PolyvaneDashboardPage) {
            PolyvaneWindow *window = m_client.polyvaneWindow(destination);
            return window ? window->centralWidget() : nullptr;
        }
        SingleServerWindow *window = m_client.serverWindow(destination, nullptr);
        if (!window || !QTest::qWaitFor([window] { return window->navigator()->currentView(); }, TestWaits::bound))
            return nullptr;
        return window->navigator()->currentView();
    }

    // The menus of the window's menu bar whose titles the filter accepts (all by default).
    void visitMenuBar(
        const QString &name, QMainWindow *window,
        const std::function<bool(const QString &)> &titles = [](const QString &) { return true; })
    {
        // Its entries are chosen with the window in front, as a user reaches its menu bar.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, TestWaits::bound));
        for (QAction *top : window->menuBar()->actions()) {
            QMenu *menu = top->menu();
            if (!menu || !top->isVisible())
                continue;
            // An entry may close the window, and its menus with it.
            const QString title = QString(top->text()).remove(QLatin1Char('&'));
            if (!titles(title))
                continue;
            const QString place = QStringLiteral("menu bar › ") + title;
            m_census->visitMenu(
                name, place, window,
                [menu = QPointer<QMenu>(menu)] {
                    if (menu)
                        menu->popup(QPoint(0, 0));
                    return menu.data();
                },
                EntryCensus::Choice::Triggered);
        }
    }

    // The context menu of the first row of each kind in every view the window shows, and of two rows together where
    // the view selects several.
    // reshow brings the view back when an entry went elsewhere (a device tool opens the tools view, which may
    // replace the view): each menu is opened on the view found again by its name.
    void visitRowMenus(const QString &window, const QString &place, QWidget *area, const std::function<void()> &reshow)
    {
        QStringList names;
        for (QAbstractItemView *view : shownViews(area))
            names << viewName(view);
        const QPointer<QWidget> shown(area);
        for (const QString &shownName : std::as_const(names)) {
            QAbstractItemView *view = findView(shown, shownName, reshow);
            if (!view)
                continue;
            if (EntryCensus::isTree(view))
                openRows(view);
            // A list whose first page is still on its way shows only its loading row.
            const QPointer<QAbstractItemView> waited(view);
            const bool listed
                = QTest::qWaitFor([&waited] { return !waited || !rowsOfEachKind(waited).isEmpty(); }, TestWaits::bound);
            if (!waited || !listed)
                continue;
            const QString name = QStringLiteral("%1 %2").arg(place, shownName);
            for (const Row &row : rowsOfEachKind(view)) {
                const QString menu = QStringLiteral("%1 › %2").arg(name, row.kind);
                m_census->visitMenu(window, menu, area->window(), [=, kind = row.kind, objId = row.objId] {
                    QAbstractItemView *found = findView(shown, shownName, reshow);
                    const QModelIndex index = found ? findRow(found, { kind, objId }) : QModelIndex();
                    return index.isValid() ? rightClick(found, { index }) : nullptr;
                });
            }
            view = findView(shown, shownName, reshow);
            if (!view || view->selectionMode() != QAbstractItemView::ExtendedSelection)
                continue;
            for (const QString kind : { QStringLiteral("device"), QStringLiteral("sensor") }) {
                if (twoRowsOf(view, kind).size() < 2)
                    continue;
                const QString menu = QStringLiteral("%1 › two %2s").arg(name, kind);
                m_census->visitMenu(window, menu, area->window(), [=] {
                    QAbstractItemView *found = findView(shown, shownName, reshow);
                    const QModelIndexList rows = found ? twoRowsOf(found, kind) : QModelIndexList();
                    return rows.size() == 2 ? rightClick(found, rows) : nullptr;
                });
            }
        }
    }

    // The shown view of that name in the area, shown again with reshow when an entry took it away.
    QAbstractItemView *findView(const QPointer<QWidget> &area, const QString &name, const std::function<void()> &reshow)
    {
        const auto named = [&area, &name]() -> QAbstractItemView * {
            const QList<QAbstractItemView *> views = area ? shownViews(area) : QList<QAbstractItemView *>();
            const auto found = std::find_if(
                views.cbegin(), views.cend(), [&name](QAbstractItemView *view) { return viewName(view) == name; });
            return found == views.cend() ? nullptr : *found;
        };
        if (QAbstractItemView *view = named())
            return view;
        reshow();
        QAbstractItemView *view = nullptr;
        if (!QTest::qWaitFor([&] { return (view = named()) != nullptr; }, TestWaits::bound))
            return nullptr;
        m_client.settle(view->window());
        if (EntryCensus::isTree(view))
            openRows(view);
        return named();
    }

    // Opens the tree's rows level by level, each level once its rows have loaded, as a user opens them all.
    void openRows(QAbstractItemView *tree)
    {
        for (int level = 0; level < 5; ++level) {
            bool opened = false;
            for (const QModelIndex &row : EntryCensus::shownRows(tree)) {
                QAbstractItemModel *model = tree->model();
                if (EntryCensus::isOpen(tree, row) || !(model->hasChildren(row) || model->canFetchMore(row)))
                    continue;
                // What a click on the row's branch does: the children are asked for, and the row opens.
                if (model->canFetchMore(row))
                    model->fetchMore(row);
                EntryCensus::open(tree, row);
                opened = true;
            }
            if (!opened)
                return;
            m_client.server.waitForQuietLog();
        }
    }

    RunningClient m_client;
    UpdateService m_updates;
    std::unique_ptr<EntryCensus> m_census;
    int m_sensor = -1;
};

VRAX_APPLICATION_TEST_MAIN(tst_EntryCensus)
#include "tst_entrycensus.moc"
