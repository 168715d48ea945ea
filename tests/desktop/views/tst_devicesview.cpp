// The devices view against the simulated server: what it asks the server for, how it finds its way back to a
// selection, and that moves and clones the user confirmed reach the server's tree (and nothing else does).
#include "desktop/charts/ChartLegend.h"
#include "desktop/charts/ChartLegendItem.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dialogs/ActionDelete.h"
#include "desktop/dialogs/CloneConfirmationDialog.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/pages/DeviceChannelsAndValuesWidget.h"
#include "desktop/pages/DeviceWidget.h"
#include "desktop/pages/GraphDialog.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/pages/MultiselectTableWidget.h"
#include "desktop/pages/ProbeGroupWidget.h"
#include "desktop/pages/SensorChannelsAndValuesWidget.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/pages/SunburstAndValuesWidget.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/views/ClassicTreeSwitcherWidget.h"
#include "desktop/views/DevicesModel.h"
#include "desktop/views/DevicesView.h"
#include "desktop/views/MainViews.h"
#include "desktop/views/VraxTreeInterface.h"
#include "desktop/views/VraxTreeView.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/windows/SingleServerWindow.h"
#include "desktop/windows/WindowManager.h"
#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"
#include "support/AccessibleNames.h"
#include "support/ApplicationTestMain.h"
#include "support/LoadedRows.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/SimulatedTreeFacts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

// Both accounts are registered with the one simulated server, so the same object ids exist under
// each of them. A row is therefore identified by object id and account id together, which is why
// waitForRow() takes both.
constexpr int adminAccountId = 81;
constexpr int readOnlyAccountId = 82;
// The same string is the settings group that storedExpandedRowsAreLoaded() writes to, so the admin
// account has to be registered with exactly this guid; otherwise the view would look for its
// stored rows under another key.
const QString serverGuid = QStringLiteral("{devices-view-test}");

// Names are copied into the list while withState() holds the data, so the result stays valid when
// the simulation changes afterwards. The object must exist, because the node pointer is
// dereferenced without a test; children that are no longer alive are left out.
QStringList serverChildNames(SimulatedServer &server, int objId)
{
    return server.simulation().withState([objId](VraxSim::DataSet &data, auto &, auto &) {
        QStringList names;
        for (int child : data.node(objId)->children) {
            if (data.at(child).alive)
                names.append(data.at(child).name);
        }
        return names;
    });
}

// The first sensor of the device that the server holds and that has that name, or any name when it is empty.
int sensorOf(SimulatedServer &server, int device, const QString &name = QString())
{
    // Children are tried in the server's order and the first match wins, so two sensors of the
    // same name give the earlier one. The result is -1 when the device has no living sensor of
    // that name, hence the callers' check for an id above 0.
    return server.simulation().withState([device, &name](VraxSim::DataSet &data, auto &, auto &) {
        for (int child : data.node(device)->children) {
            const VraxSim::Node &node = data.at(child);
            if (node.kind == VraxSim::NodeKind::Sensor && node.alive && (name.isEmpty() || node.name == name))
                return node.id;
        }
        return -1;
    });
}

} // namespace

// Qt Test runs the slots in the order they are declared here, and all of them share one server.
// Moves, clones and deletions made by one test are still there for the next, so tests take their
// objects from m_facts, which init() reads again each time, and hold no fixed ids of their own.
class tst_DevicesView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowOpensTheDeviceTree();
    void storedExpandedRowsAreLoaded_data();
    void storedExpandedRowsAreLoaded();
    void viewClosedWhileOpeningItsRows();
    void backNavigationRestoresViewAndSelection();
    void breadcrumbNavigatesToItsObject();
    void sensorDoubleClickedOnTheDevicePageOpensItsPage();
    void clickAfterANavigationThatFoundNothingOpensItsRow();
    void selectingAnObjectOpensItsPage_data();
    void selectingAnObjectOpensItsPage();
    void selectingASensorOpensItsPage();
    void openRowsComeBackAfterAnOutage_data();
    void openRowsComeBackAfterAnOutage();
    void treeItemsReachAScreenReader();
    void selectingSeveralObjectsOpensThePane();
    void confirmedMoveChangesTheServer_data();
    void confirmedMoveChangesTheServer();
    void clonesCarryTheNamesOfTheirSources();
    void cloneOfUnknownObjectsIsRefused();
    void singleCloneAsksForNameAndHost();
    void rightClickOffersTheObjectMenu_data();
    void rightClickOffersTheObjectMenu();
    void deviceOverviewOffersTheSensorMenu();
    void sensorMenuGraphEntriesOpenTheGraphWindow_data();
    void sensorMenuGraphEntriesOpenTheGraphWindow();
    void deleteKeyDeletesTheSelectedDevices();
    void moveThatQueuesNothingEndsTheBusyState();
    void readOnlyAccountsChangeNothing();
    void refusedDropsAreReported_data();
    void refusedDropsAreReported();
    // Switches the application to the classic tree for good: keep it last.
    void classicTreeCountsRowsNotCells();

private:
    std::unique_ptr<DevicesView> createView(int accountId, BaseNavigationParameters *parameters = nullptr);
    // The result is a plain QModelIndex that a reload of the model can make stale, so after
    // anything that resets the tree the row has to be looked up again.
    QModelIndex waitForRow(DevicesView *view, int objId, int accountId = adminAccountId);
    bool clickRow(DevicesView *view, int objId);
    DevicesModel *modelOf(DevicesView *view) const { return view->findChild<DevicesModel *>(); }
    QStringList loggedPaths(const QString &path) const;
    StorageId sensorRecord(int sensor) const;

    // One server for the whole run: initTestCase() starts it, init() merely clears its request
    // log, and its tree keeps the changes of earlier tests.
    SimulatedServer m_server;
    TreeFacts m_facts;
    MessageBoxAnswerer *m_answerer = nullptr;
    // Title and message of each toast in the order shown, filled by the connection made in
    // initTestCase() and emptied before each test.
    QList<QPair<QString, QString>> m_toasts;
};

void tst_DevicesView::initTestCase()
{
    // A failure here makes Qt Test skip all test functions, so the tests themselves need not check
    // that the server runs.
    QVERIFY(m_server.start());
    RequestFixture::registeredAccount(m_server, adminAccountId, QString(), serverGuid);
    Account *readOnly = RequestFixture::registeredAccount(
        m_server, readOnlyAccountId, QStringLiteral("readonly"), QStringLiteral("{devices-view-test-readonly}"));
    // Read-only is set on the desktop's own account object, so what
    // readOnlyAccountsChangeNothing() sees refused is refused by the client before a request is
    // sent.
    readOnly->setReadOnly(true);
    registerMainViews();
    m_answerer = new MessageBoxAnswerer(this);
    // Connected once for the whole run, with this object as context. Tests that compare m_toasts
    // as a whole rely on init() having emptied it, since toasts of earlier views would otherwise
    // be counted too.
    connect(EventBus::instance(), &EventBus::showToast, this, [this](const QString &title, const QString &message) {
        m_toasts.append({ title, message });
    });
}

void tst_DevicesView::init()
{
    // init() runs before each data row as well as before each function. The facts are read again
    // because a previous row may have moved or deleted a device that they named.
    m_facts = findTreeFacts(m_server);
    QVERIFY(m_facts.sourceGroup > 0 && m_facts.targetGroup > 0);
    m_answerer->clear();
    m_toasts.clear();
    // Several tests demand an exact number of logged requests, or none at all, so nothing may be
    // left over from the test before.
    m_server.clearRequests();
}

// Closing a view stores its expanded rows under this group. The views are locals of the test
// functions and so are gone before cleanup() runs, which means that what they stored on closing is
// removed as well and the next view starts with nothing stored.
void tst_DevicesView::cleanup()
{
    AppSettings settings;
    settings.remove(QStringLiteral("devicesview"));
}

// The parameters are owned from the first line on and deleted on return, so the view can use them
// during its construction and no longer. The caller passes a newly created object or null and must
// not delete it or pass it twice.
std::unique_ptr<DevicesView> tst_DevicesView::createView(int accountId, BaseNavigationParameters *parameters)
{
    // The view reads the parameters it is built with; the navigator would keep them, here this helper takes them.
    const NavigationParametersPointer kept(parameters);
    Account *account = CentralInformationManager::instance()->account(accountId);
    auto view = std::make_unique<DevicesView>(account, EventBus::instance(), parameters);
    // A fixed size and a shown view give the tree a real viewport; clickRow() and the menu tests
    // need rows that are laid out to find where to click.
    view->resize(800, 600);
    view->show();
    return view;
}

// The tree is filled asynchronously from the server's answer, so the model is asked again at each
// poll. On a timeout the result is an invalid index, not a test failure: the caller has to check
// it, as a QVERIFY in a helper would merely leave the helper.
QModelIndex tst_DevicesView::waitForRow(DevicesView *view, int objId, int accountId)
{
    QModelIndex row;
    const bool found = QTest::qWaitFor(
        [&] {
            row = modelOf(view)->indexForObject(objId, accountId);
            return row.isValid();
        },
        TestWaits::bound);
    return found ? row : QModelIndex();
}

// Clicks the object's row in the view's tree with the mouse; false when the tree does not hold the row.
bool tst_DevicesView::clickRow(DevicesView *view, int objId)
{
    QAbstractItemView *tree
        = view->findChild<ClassicTreeSwitcherWidget *>(QStringLiteral("treeViewWrapper"))->treeView();
    const QModelIndex row = waitForRow(view, objId);
    if (!row.isValid())
        return false;
    // visualRect() is in viewport coordinates, and for a row that is scrolled out of sight its
    // centre lies outside the viewport. Scrolling first makes sure that the click lands on the
    // row.
    tree->scrollTo(row);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(row).center());
    return true;
}

// Each logged request becomes "id>targetid", so a request with id 41 and targetid 52 reads
// "41>52". One comparison with a list then checks the objects, their target, their order and the
// number of requests.
QStringList tst_DevicesView::loggedPaths(const QString &path) const
{
    QStringList ids;
    for (const VraxSim::HttpRequest &request : m_server.requests(path))
        ids.append(request.item(QStringLiteral("id")) + QLatin1Char('>') + request.item(QStringLiteral("targetid")));
    return ids;
}

void tst_DevicesView::windowOpensTheDeviceTree()
{
    // A server window that was never closed before opens on its devices.
    SingleServerWindow window(adminAccountId, Navigator::None, nullptr);
    window.show();
    auto *view = window.findChild<DevicesView *>();
    QVERIFY(view);
    // Navigator::None was passed in, so the destination found here is the window's own default and
    // not one that the test asked for.
    QCOMPARE(view->destination(), Navigator::Devices);
    QVERIFY(waitForRow(view, m_facts.sourceGroup).isValid());
    // The tree comes from the server's object table, not from a second source.
    QTRY_VERIFY(!m_server.requests(QStringLiteral("/api/table.json")).isEmpty());
    // Nothing is selected yet, so there is no page to show and the stack beside the tree has to
    // stay hidden.
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("stackedWidget"))->isVisible());
}

// The two pages name their status label differently, so the label's object name is part of the
// data. The page is given by class name, which lets one test body check both types.
void tst_DevicesView::selectingAnObjectOpensItsPage_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("statusLabel");
    QTest::newRow("group") << false << "ProbeGroupWidget"
                           << "statusLabel";
    QTest::newRow("device") << true << "DeviceWidget"
                            << "lastValueValueLabel";
}

// A group or device selected in the tree opens its page beside the tree, named after the object, with the
// server's message as its status and a legend entry for each line of its graphs.
void tst_DevicesView::selectingAnObjectOpensItsPage()
{
    QFETCH(bool, device);
    QFETCH(QString, page);
    QFETCH(QString, statusLabel);

    auto view = createView(adminAccountId);
    const int objId = device ? m_facts.devices.first() : m_facts.sourceGroup;
    const QModelIndex row = waitForRow(view.get(), objId);
    QVERIFY(row.isValid());
    // The Rows flag extends the selection over all columns of the row, as a click in the tree
    // does; the tests that use selectedRows() depend on whole rows being selected.
    view->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    auto *stack = view->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QTRY_VERIFY(stack->isVisible());
    QCOMPARE(QString::fromLatin1(stack->currentWidget()->metaObject()->className()), page);
    // The label holds rich text, so the name is expected in escaped form: an object called "A & B"
    // appears as "A &amp; B". The test asks for contains() because the name may stand inside
    // further markup.
    QTRY_VERIFY(stack->currentWidget()
                    ->findChild<QLabel *>(QStringLiteral("nameLabel"))
                    ->text()
                    .contains(serverName(m_server, objId).toHtmlEscaped()));
    // The expected message and line count come straight from the simulation, independent of what
    // the view received. Both are returned by value, so nothing refers to the data set after
    // withState() ends.
    const auto [message, lines] = m_server.simulation().withState([objId](VraxSim::DataSet &data, auto &, auto &) {
        const int index = data.indexOf(objId);
        return qMakePair(data.message(index), int(data.graphChannels(index).size()));
    });
    // Guards against a comparison that proves nothing: an empty message would equal a label not
    // yet filled, and zero lines would equal a legend not yet built.
    QVERIFY(!message.isEmpty() && lines > 0);
    auto *status = stack->currentWidget()->findChild<QLabel *>(statusLabel);
    QVERIFY(status);
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), message, TestWaits::bound);
    // A group's overview places its legend in the sunburst's side column, outside its own children.
    const auto legendEntries = [page = stack->currentWidget()] {
        auto *overview = page->findChild<SunburstAndValuesWidget *>();
        const ChartLegend *legend = overview ? overview->legend() : page->findChild<ChartLegend *>();
        return legend ? int(legend->findChildren<ChartLegendItem *>().size()) : 0;
    };
    QTRY_COMPARE_WITH_TIMEOUT(legendEntries(), lines, TestWaits::bound);
}

// The sync empties the tree while the server cannot be reached; when the server is back, the device the user had
// opened is open again with its sensors.
void tst_DevicesView::openRowsComeBackAfterAnOutage_data()
{
    QTest::addColumn<bool>("refreshEndsFirst");
    QTest::newRow("the tree comes back first") << false;
    // As on a busy machine: a refresh of the server that is back ends while its tree is still on its way.
    QTest::newRow("a refresh ends before the tree") << true;
}

void tst_DevicesView::openRowsComeBackAfterAnOutage()
{
    QFETCH(bool, refreshEndsFirst);
    auto view = createView(adminAccountId);
    const int device = m_facts.devices.first();
    const QModelIndex deviceRow = waitForRow(view.get(), device);
    QVERIFY(deviceRow.isValid());
    VraxTreeInterface *tree
        = view->findChild<ClassicTreeSwitcherWidget *>(QStringLiteral("treeViewWrapper"))->treeInterface();
    // Opened as a user opens it: each row above it first.
    QModelIndexList path;
    // Walks from the device up to the top and prepends, so the list ends up with the outermost row
    // first. The loop stops at the invalid index that parent() returns for a top-level row.
    for (QModelIndex row = deviceRow; row.isValid(); row = row.parent())
        path.prepend(row);
    for (const QModelIndex &row : std::as_const(path))
        tree->expand(row, -1);
    // Its sensors, not the loading row it holds until they come.
    QTRY_VERIFY(hasLoadedRows(modelOf(view.get()), 1, deviceRow));
    QVERIFY(tree->isExpanded(deviceRow));

    Account *account = CentralInformationManager::instance()->account(adminAccountId);
    // Marks the account as unreachable without touching the server. From here on deviceRow must
    // not be used, as the sync removes the row it points to.
    account->setValidity(false, VraxError::CouldNotConnect);
    // The row has to be seen gone before the account becomes valid again. Without this wait,
    // waitForRow() below could find the old row and the test would pass without any outage in the
    // tree.
    QTRY_VERIFY_WITH_TIMEOUT(!modelOf(view.get())->indexForObject(device, adminAccountId).isValid(), TestWaits::bound);
    // The delay has to be set before the account becomes valid, because the request for the tree
    // may go out right then. It keeps the tree back while refreshComplete() is emitted below.
    if (refreshEndsFirst)
        m_server.setFault(QStringLiteral("/api/table.json"), VraxSim::Fault::delay(1000));
    account->setValidity(true, VraxError::None);
    if (refreshEndsFirst) {
        emit SyncRegistry::deviceSync(adminAccountId)->refreshComplete();
        // Lets the view handle the early refreshComplete() while the tree is still on its way. A
        // view that took it for the end of the reload would give up its remembered rows here and
        // fail the checks below. The faults are cleared afterwards so that later requests are
        // answered without delay.
        QTest::qWait(200);
        m_server.clearFaults();
    }
    const QModelIndex back = waitForRow(view.get(), device);

    QVERIFY(back.isValid());
    // The index is fetched again in each poll instead of using the one found above: rows may still
    // be replaced while the tree fills, and the state of an outdated index would say nothing.
    QTRY_VERIFY_WITH_TIMEOUT(
        tree->isExpanded(modelOf(view.get())->indexForObject(device, adminAccountId)), TestWaits::bound);
    QTRY_VERIFY(hasLoadedRows(modelOf(view.get()), 1, modelOf(view.get())->indexForObject(device, adminAccountId)));
}

// A sensor shown under its expanded device opens the sensor page.
void tst_DevicesView::selectingASensorOpensItsPage()
{
    auto view = createView(adminAccountId);
    const QModelIndex deviceRow = waitForRow(view.get(), m_facts.devices.first());
    QVERIFY(deviceRow.isValid());
    // A device's sensors are loaded when it is opened, so without this the wait for the sensor's
    // row below would run into its timeout.
    view->findChild<ClassicTreeSwitcherWidget *>(QStringLiteral("treeViewWrapper"))
        ->treeInterface()
        ->expand(deviceRow, -1);
    const int sensor = sensorOf(m_server, m_facts.devices.first());
    QVERIFY(sensor > 0);
    const QModelIndex row = waitForRow(view.get(), sensor);
    QVERIFY(row.isValid());
    view->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    auto *stack = view->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QTRY_VERIFY(qobject_cast<SensorWidget *>(stack->currentWidget()));
    // The cast needs no check of its own, since the qobject_cast just polled has shown the type.
    // The sensor is then polled separately, because the right type of page says nothing yet about
    // which sensor it shows.
    auto *page = static_cast<SensorWidget *>(stack->currentWidget());
    QTRY_COMPARE(page->sensor().objId(), sensor);
    QTRY_COMPARE(page->currentTabWidget(), static_cast<QWidget *>(page->overviewWidget()));
}

// A screen reader finds the sensors of an expanded device with their names and states below that device, and
// follows the current item when an arrow key moves it.
void tst_DevicesView::treeItemsReachAScreenReader()
{
    auto view = createView(adminAccountId);
    const int device = m_facts.devices.first();
    const QModelIndex deviceRow = waitForRow(view.get(), device);
    QVERIFY(deviceRow.isValid());
    auto *tree = view->findChild<VraxTreeView *>();
    QVERIFY(tree);
    // The device's row is laid out, and so loads its sensors, once every row above it is open too.
    QModelIndexList path;
    for (QModelIndex row = deviceRow; row.isValid(); row = row.parent())
        path.prepend(row);
    for (const QModelIndex &row : std::as_const(path))
        tree->expand(row, -1);
    // The sensor comes from the server's data and its row from the model, so the accessible tree
    // is compared with two sources that do not depend on it.
    const int sensor = sensorOf(m_server, device);
    const QModelIndex sensorRow = waitForRow(view.get(), sensor);
    QVERIFY(sensorRow.isValid());

    QAccessibleInterface *treeNode = QAccessible::queryAccessibleInterface(tree);
    QCOMPARE(treeNode->role(), QAccessible::Tree);
    QVERIFY(treeNode->childCount() > 0);
    QAccessibleInterface *sensorNode = nullptr;
    // The single equals sign is meant: QTRY_VERIFY evaluates the expression again at each poll, so
    // the lookup is repeated until a node of that name exists, and the pointer is then kept for
    // the checks that follow.
    QTRY_VERIFY(sensorNode = AccessibleNames::findNamed(treeNode, serverName(m_server, sensor)));
    QCOMPARE(sensorNode->role(), QAccessible::TreeItem);
    QCOMPARE(sensorNode->text(QAccessible::Value), statusText(sensorRow.data(ObjectRoles::StatusRole).toInt()));
    QVERIFY(!sensorNode->text(QAccessible::Value).isEmpty());
    // A screen reader speaks the name and the description of a tree item, not its value: the state leads it.
    QVERIFY2(sensorNode->text(QAccessible::Description).startsWith(sensorNode->text(QAccessible::Value) + u','),
        qPrintable(sensorNode->text(QAccessible::Description)));
    QTRY_VERIFY(!sensorNode->rect().isEmpty());
    // The sensor sits in the unnamed group of its open device's rows, the device's only child, so that a screen
    // reader reads the device by its own name rather than by its sensors' names.
    QAccessibleInterface *rows = sensorNode->parent();
    QCOMPARE(rows->role(), QAccessible::Grouping);
    QCOMPARE(rows->text(QAccessible::Name), QString());
    QAccessibleInterface *deviceNode = rows->parent();
    QCOMPARE(deviceNode->text(QAccessible::Name), serverName(m_server, device));
    QCOMPARE(deviceNode->childCount(), 1);
    QCOMPARE(deviceNode->child(0), rows);
    QVERIFY(deviceNode->state().expanded);
    // Digits, one space, then something that is not a space: a description that begins like "12
    // sensors" matches, while a bare "12" or a text without a leading number does not.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^\\d+ \\S")).match(deviceNode->text(QAccessible::Description)).hasMatch(),
        qPrintable(deviceNode->text(QAccessible::Description)));
    // indexOfChild() and child() have to be each other's inverse, because assistive tools go from
    // a node to its index and back.
    QCOMPARE(rows->child(rows->indexOfChild(sensorNode)), sensorNode);

    // The arrow key moves from the device to its first sensor, which the screen reader finds as the focused item.
    view->activateWindow();
    // Keyboard focus needs an active window: in an inactive one hasFocus() stays false and the
    // focused state checked at the end could not be set.
    QVERIFY(QTest::qWaitForWindowActive(view.get(), TestWaits::bound));
    tree->setFocus();
    QTRY_VERIFY(tree->hasFocus());
    tree->setCurrentIndex(deviceRow);
    QTest::keyClick(tree, Qt::Key_Down);
    // Taken from the tree's own model at position 0 below the device, because the first row shown
    // need not be the sensor that sensorOf() found first on the server.
    const QModelIndex firstSensor = tree->model()->index(0, 0, deviceRow);
    QCOMPARE(tree->currentIndex(), firstSensor);
    QAccessibleInterface *current = treeNode->focusChild();
    QVERIFY(current);
    QCOMPARE(current->text(QAccessible::Name), firstSensor.data().toString());
    QVERIFY(current->state().focused);
}

// Two selected devices show the pane with a row and a graph each; back to one, the device page returns.
void tst_DevicesView::selectingSeveralObjectsOpensThePane()
{
    auto view = createView(adminAccountId);
    const QModelIndex first = waitForRow(view.get(), m_facts.devices.at(0));
    const QModelIndex second = waitForRow(view.get(), m_facts.devices.at(1));
    QVERIFY(first.isValid() && second.isValid());
    view->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Select without Clear adds the second row to the first. With ClearAndSelect, as in the line
    // before, the selection would still hold a single device and its page would be shown instead
    // of the pane.
    view->selectionModel()->select(second, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    auto *stack = view->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QTRY_VERIFY(qobject_cast<MultiSelectDetailsWidget *>(stack->currentWidget()));
    auto *pane = static_cast<MultiSelectDetailsWidget *>(stack->currentWidget());
    // Compared as a list, so the pane has to keep the devices in the order in which they were
    // selected.
    QCOMPARE(pane->objectIds(), QList<int>({ m_facts.devices.at(0), m_facts.devices.at(1) }));
    QCOMPARE(pane->table()->tableView()->model()->rowCount(), 2);
    QCOMPARE(pane->graphs().size(), 2);
    view->selectionModel()->select(second, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    QTRY_VERIFY(qobject_cast<DeviceWidget *>(stack->currentWidget()));
    // The pane is no longer the current page but still exists, and it must have let go of its
    // objects; otherwise it would go on holding the two devices while hidden.
    QVERIFY(pane->objectIds().isEmpty());
}

// The rows show how the stored list is completed. "0" and "40" go in front when they are absent,
// so {"", "1003"} becomes {"0", "40", "1003"}, without its empty first entry. An empty entry
// further inside is kept, and in {"40", "7", "0"} both are already present, so nothing is added or
// reordered.
void tst_DevicesView::storedExpandedRowsAreLoaded_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("requested");
    QTest::newRow("nothing stored") << QStringList() << QStringList { "0", "40" };
    QTest::newRow("empty first entry") << QStringList { "", "1003" } << QStringList { "0", "40", "1003" };
    QTest::newRow("empty entry inside") << QStringList { "1003", "", "1004" }
                                        << QStringList { "0", "40", "1003", "", "1004" };
    QTest::newRow("root and probe kept in place") << QStringList { "40", "7", "0" } << QStringList { "40", "7", "0" };
}

// The view lays out its stored rows in a nested pass of the event loop; a window that closes the view in that pass
// must not leave it selecting rows of a model that is gone (the sanitizer build and valgrind catch the access).
void tst_DevicesView::viewClosedWhileOpeningItsRows()
{
    {
        // The inner scope closes this view before the next is built: closing is what stores the
        // tree. The wait for a row ensures that there is a loaded tree to store.
        auto loaded = createView(adminAccountId);
        QVERIFY(waitForRow(loaded.get(), m_facts.sourceGroup).isValid());
    }
    // The tree is stored now: the new view opens its rows at once and lays them out after a turn of the event loop.
    const int device = m_facts.devices.first();
    // release() hands the view over to the queued call below, which deletes it. The QPointer
    // becomes null at that moment, so the test can watch the deletion without touching a dead
    // object.
    QPointer<DevicesView> view = createView(
        adminAccountId, DevicesNavigationParameters::create()->setObject(adminAccountId, device, m_facts.sourceGroup))
                                     .release();
    // Queued, so that it runs in the next pass of the event loop, which is the nested pass in
    // which the view lays out its rows. A direct call would delete the view before it got that
    // far. Should the view be gone already, the QPointer yields null and the delete does nothing.
    QMetaObject::invokeMethod(
        qApp, [view] { delete view.data(); }, Qt::QueuedConnection);
    QTRY_VERIFY(view.isNull());
    // Further turns of the event loop give calls still pending for the deleted view the chance to
    // run, so that an access to freed memory happens inside this test and not in a later one.
    QTest::qWait(50);
}

void tst_DevicesView::storedExpandedRowsAreLoaded()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, requested);
    {
        // The scope ends the settings object before the view is built, so the value is written by
        // the time the view reads it. Its full key is "devicesview", then the server's guid, then
        // "expandedItems".
        AppSettings settings;
        settings.beginGroup(QStringLiteral("devicesview"));
        settings.beginGroup(serverGuid);
        settings.setValue(QStringLiteral("expandedItems"), stored);
    }
    // Has to be announced before the view is created, as the message comes while it reads the
    // list. Qt Test also fails the function if an announced message never arrives, so this checks
    // that an empty entry that was kept is reported, and it is left out for rows without one.
    if (requested.contains(QString()))
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Something went wrong in storing the opened nodes"));
    auto view = createView(adminAccountId);
    QCOMPARE(view->storedOpenedNodes(), requested);
}

void tst_DevicesView::backNavigationRestoresViewAndSelection()
{
    const int device = m_facts.devices.first();
    SingleServerWindow window(adminAccountId, Navigator::Devices,
        DevicesNavigationParameters::create()->setObject(adminAccountId, device, m_facts.sourceGroup));
    window.show();
    auto *view = window.findChild<DevicesView *>();
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->currentObjId(), device, TestWaits::bound);
    // Checks the selection in the tree as well as the view's own idea of the current object, since
    // the two could differ.
    QCOMPARE(view->selectionModel()->selectedRows().first().data(ObjectRoles::ObjIdRole).toInt(), device);

    // The user picks another row, then goes to the logs and back.
    const QModelIndex other = waitForRow(view, m_facts.devices.at(1));
    view->selectionModel()->select(other, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(view->currentObjId(), m_facts.devices.at(1));
    window.navigateTo(Navigator::Logs, nullptr);
    // Leaving for the logs destroys the devices view, so the pointer held so far is dangling from
    // here on and is found again after goBack().
    QTRY_VERIFY(window.findChild<DevicesView *>() == nullptr);
    auto *navigator = window.findChild<Navigator *>();
    navigator->goBack();
    view = window.findChild<DevicesView *>();
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->currentObjId(), m_facts.devices.at(1), TestWaits::bound);
    // Exactly one row: the object the window was first opened with must not be selected again
    // beside the one the user picked last.
    QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(
        view->selectionModel()->selectedRows().first().data(ObjectRoles::ObjIdRole).toInt(), m_facts.devices.at(1));
}

void tst_DevicesView::breadcrumbNavigatesToItsObject()
{
    auto view = createView(adminAccountId);
    QSignalSpy navigation(view.get(), &NavigatableWidget::navigateTo);
    view->breadcrumbClicked(m_facts.sourceGroup);
    QCOMPARE(navigation.size(), 1);
    QCOMPARE(navigation.first().at(0).value<Navigator::Destination>(), Navigator::Devices);
    // The signal carries a raw pointer, and no navigator is connected here to take it over, so the
    // test owns the parameters and this pointer deletes them.
    const NavigationParametersPointer parameters(navigation.first().at(1).value<BaseNavigationParameters *>());
    const auto *devices = dynamic_cast<const DevicesNavigationParameters *>(parameters.data());
    QVERIFY(devices);
    QCOMPARE(devices->objId(), m_facts.sourceGroup);
    QCOMPARE(devices->accountSqlId(), adminAccountId);
}

// A double click on a sensor in the table of a device's page opens the sensor's page, as the user's window shows it;
// the next click on a row of the tree opens that row's page.
void tst_DevicesView::sensorDoubleClickedOnTheDevicePageOpensItsPage()
{
    const int device = m_facts.devices.first();
    SingleServerWindow window(adminAccountId, Navigator::Devices,
        DevicesNavigationParameters::create()->setObject(adminAccountId, device, m_facts.sourceGroup));
    // The tree, the page and its table share this window, and the click below needs the table's
    // first cell to be visible.
    window.resize(1400, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *view = window.findChild<DevicesView *>();
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->currentObjId(), device, TestWaits::bound);
    auto *stack = view->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QTRY_VERIFY(qobject_cast<DeviceWidget *>(stack->currentWidget()));
    QTableView *table = static_cast<DeviceWidget *>(stack->currentWidget())->overviewWidget()->sensorsTable();
    QTRY_VERIFY_WITH_TIMEOUT(table->isVisible() && table->model()->rowCount() > 0, TestWaits::bound);
    const QModelIndex cell = table->model()->index(0, 0);
    // The table may be sorted differently from the server's list, so the sensor is identified by
    // the name in the cell that gets clicked and not by its position.
    const int sensor = sensorOf(m_server, device, cell.data().toString());
    QVERIFY(sensor > 0);

    // As a user's double click reaches the table: a click, then the second press that makes it a double click.
    const QPoint centre = table->visualRect(cell).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, centre);
    // Gives -1 while another page is current, so the poll goes on until a sensor page is shown and
    // never casts a device page to the wrong type.
    const auto shownSensor = [stack] {
        const auto *page = qobject_cast<SensorWidget *>(stack->currentWidget());
        return page ? page->sensor().objId() : -1;
    };
    QTRY_COMPARE_WITH_TIMEOUT(shownSensor(), sensor, TestWaits::bound);
    QCOMPARE(view->currentObjId(), sensor);

    // The double click changed the selection from within the page and not through the tree. This
    // click makes sure that the tree still reacts to the user afterwards.
    QVERIFY(clickRow(view, m_facts.sourceGroup));
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ProbeGroupWidget *>(stack->currentWidget()), TestWaits::bound);
    QCOMPARE(view->currentObjId(), m_facts.sourceGroup);
}

// A navigation to an object that the tree does not hold (the server removed it, say) selects nothing; the user's
// next click on a row of the tree opens that row's page.
void tst_DevicesView::clickAfterANavigationThatFoundNothingOpensItsRow()
{
    const int device = m_facts.devices.first();
    auto view = createView(
        adminAccountId, DevicesNavigationParameters::create()->setObject(adminAccountId, device, m_facts.sourceGroup));
    QTRY_COMPARE_WITH_TIMEOUT(view->currentObjId(), device, TestWaits::bound);
    const int missing = 999999;
    // Makes sure that the id is really unknown to the server; if the simulated tree ever held it,
    // the navigation would succeed and the test would no longer cover its case.
    QVERIFY(m_server.simulation().withState(
        [missing](VraxSim::DataSet &data, auto &, auto &) { return data.node(missing) == nullptr; }));
    // navigate() gets a raw pointer, so the parameters are kept alive until the end of the test,
    // beyond the click that follows.
    const NavigationParametersPointer parameters(
        DevicesNavigationParameters::create()->setObject(adminAccountId, missing, device));
    view->navigate(parameters.data());
    // The click follows without waiting for the navigation to give up: a search still pending for
    // the unknown object must not override what the user clicks.
    QVERIFY(clickRow(view.get(), m_facts.sourceGroup));
    auto *stack = view->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ProbeGroupWidget *>(stack->currentWidget()), TestWaits::bound);
    QCOMPARE(view->currentObjId(), m_facts.sourceGroup);
}

// The "yes" row really moves a device on the shared server. The "no" row after it works with the
// facts that init() has read again, so its device is still in the source group, as the test then
// checks.
void tst_DevicesView::confirmedMoveChangesTheServer_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("moved");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void tst_DevicesView::confirmedMoveChangesTheServer()
{
    QFETCH(int, answer);
    QFETCH(bool, moved);
    auto view = createView(adminAccountId);
    const int device = m_facts.devices.last();
    const QModelIndex source = waitForRow(view.get(), device);
    const QModelIndex target = waitForRow(view.get(), m_facts.targetGroup);
    QVERIFY(source.isValid() && target.isValid());
    DevicesModel *model = modelOf(view.get());

    // Has to be queued before the drop: the question is modal, so dropMimeData() does not return
    // until it has been answered.
    m_answerer->answerNext(QMessageBox::StandardButton(answer));
    // QAbstractItemModel::mimeData() returns a new object that belongs to the caller, hence the
    // unique_ptr; the drop merely gets a pointer to it.
    std::unique_ptr<QMimeData> data(model->mimeData({ source }));
    // Row -1 with the group as parent names no place between its children, so the objects are
    // dropped on the group itself. The drop counts as accepted even when the user then answers
    // "no"; the refusal shows in the busy state and in the absence of requests.
    QVERIFY(model->dropMimeData(data.get(), Qt::MoveAction, -1, 0, target));
    QCOMPARE(m_answerer->shown().size(), 1);
    QCOMPARE(m_answerer->shown().first().title, QStringLiteral("Moving objects"));
    QCOMPARE(m_answerer->shown().first().text, QStringLiteral("Are you sure you want to move 1 object(s)?"));
    QCOMPARE(view->isBusy(), moved);
    if (!moved) {
        // That nothing is sent cannot be polled for, so the test gives a wrongly queued request a
        // fixed time to arrive before it looks at the log.
        QTest::qWait(300);
        QVERIFY(m_server.requests(QStringLiteral("/api/moveobject.htm")).isEmpty());
        QCOMPARE(serverParentOf(m_server, device), m_facts.sourceGroup);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!view->isBusy(), TestWaits::bound);
    // Compares the complete list, so a second move request or one for another object fails as
    // well. Reading the parent from the server afterwards shows that the request had its effect.
    QCOMPARE(loggedPaths(QStringLiteral("/api/moveobject.htm")),
        QStringList { QStringLiteral("%1>%2").arg(device).arg(m_facts.targetGroup) });
    QCOMPARE(serverParentOf(m_server, device), m_facts.targetGroup);
    // The reload brings the row under its new parent.
    QTRY_COMPARE_WITH_TIMEOUT(
        model->indexForObject(device, adminAccountId).parent().data(ObjectRoles::ObjIdRole).toInt(),
        m_facts.targetGroup, TestWaits::bound);
}

void tst_DevicesView::clonesCarryTheNamesOfTheirSources()
{
    auto view = createView(adminAccountId);
    DevicesModel *model = modelOf(view.get());
    // A device first: what the user confirmed is cloned, a device included.
    const QList<int> sources = { m_facts.devices.at(0), m_facts.devices.at(1) };
    HierarchyIdList ids;
    QStringList expectedNames;
    for (int objId : sources) {
        const QModelIndex row = waitForRow(view.get(), objId);
        QVERIFY(row.isValid());
        ids.append(model->hierarchyIdOf(row));
        // The expected names are read before the clones exist, so they come from the sources
        // alone.
        expectedNames.append(QStringLiteral("Clone of ") + serverName(m_server, objId));
    }
    const HierarchyId target = model->hierarchyIdOf(waitForRow(view.get(), m_facts.targetGroup));

    m_answerer->answerNext(QMessageBox::Yes);
    // Returns after the confirmation with the work still running, so the busy state can be checked
    // at once and then awaited. Two objects need no name dialog, unlike the single one in
    // singleCloneAsksForNameAndHost().
    view->cloneTo(ids, target);
    QCOMPARE(m_answerer->shown().size(), 1);
    QCOMPARE(m_answerer->shown().first().title, QStringLiteral("Cloning objects"));
    QCOMPARE(m_answerer->shown().first().text, QStringLiteral("Are you sure you want to clone 2 object(s)?"));
    QVERIFY(view->isBusy());
    QTRY_VERIFY_WITH_TIMEOUT(!view->isBusy(), TestWaits::bound);
    const QList<VraxSim::HttpRequest> requests = m_server.requests(QStringLiteral("/api/duplicateobject.htm"));
    QCOMPARE(requests.size(), 2);
    QStringList sentNames;
    for (const VraxSim::HttpRequest &request : requests) {
        QCOMPARE(request.item(QStringLiteral("targetid")), QString::number(m_facts.targetGroup));
        sentNames.append(request.item(QStringLiteral("name")));
    }
    // One request per object, in the order of the ids passed in: the lists are compared with their
    // order, so a name sent for the wrong source would show.
    QCOMPARE(sentNames, expectedNames);
    const QStringList children = serverChildNames(m_server, m_facts.targetGroup);
    for (const QString &name : expectedNames)
        QVERIFY2(children.contains(name), qPrintable(name));
}

void tst_DevicesView::cloneOfUnknownObjectsIsRefused()
{
    auto view = createView(adminAccountId);
    DevicesModel *model = modelOf(view.get());
    const HierarchyId target = model->hierarchyIdOf(waitForRow(view.get(), m_facts.targetGroup));
    // Rows the storage no longer holds cannot be named: no "Clone of " with an empty name reaches the server.
    view->cloneTo({ HierarchyId(), HierarchyId() }, target);
    // The refusal comes before the confirmation: the user is not asked about a clone that cannot
    // be made. No answer was queued for the same reason.
    QVERIFY(m_answerer->shown().isEmpty());
    QVERIFY(!view->isBusy());
    QCOMPARE(
        m_toasts, (QList<QPair<QString, QString>> { { "Invalid Clone", "The clone operation can't be performed" } }));
    QTest::qWait(300);
    QVERIFY(m_server.requests(QStringLiteral("/api/duplicateobject.htm")).isEmpty());
}

void tst_DevicesView::singleCloneAsksForNameAndHost()
{
    auto view = createView(adminAccountId);
    DevicesModel *model = modelOf(view.get());
    const int device = m_facts.devices.at(0);
    const HierarchyIdList ids { model->hierarchyIdOf(waitForRow(view.get(), device)) };
    const HierarchyId target = model->hierarchyIdOf(waitForRow(view.get(), m_facts.targetGroup));
    QString proposed;
    // Starts as true so that the check below fails if the dialog never appeared; a start value of
    // false would pass without the button ever being looked at.
    bool cloneEnabledWithoutHost = true;
    // The dialog runs modally: the user answers it once it is up, after the confirmation.
    QTimer user;
    // cloneTo() blocks in the dialog's own event loop, so the answer has to come from a timer that
    // fires inside it. While no dialog is up, or the confirmation is, the cast gives null and the
    // next tick tries again.
    connect(&user, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<CloneConfirmationDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before anything else, so that a further tick cannot answer the same dialog
        // twice.
        user.stop();
        proposed = dialog->name();
        // Read before the host is filled in, as the point is that a device cannot be cloned while
        // the host is empty.
        cloneEnabledWithoutHost = dialog->buttonBox()->button(QDialogButtonBox::Ok)->isEnabled();
        dialog->findChild<QLineEdit *>(QStringLiteral("hostLineEdit"))->setText(QStringLiteral("10.1.2.3"));
        dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"))->setText(QStringLiteral("Second switch"));
        dialog->accept();
    });
    user.start(20);
    m_answerer->answerNext(QMessageBox::Yes);
    view->cloneTo(ids, target);
    // The locals captured by reference are set by now, because cloneTo() returns only after the
    // dialog has been accepted.
    QCOMPARE(proposed, QStringLiteral("Clone of ") + serverName(m_server, device));
    QVERIFY(!cloneEnabledWithoutHost);
    QTRY_VERIFY_WITH_TIMEOUT(!view->isBusy(), TestWaits::bound);
    const QList<VraxSim::HttpRequest> requests = m_server.requests(QStringLiteral("/api/duplicateobject.htm"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().item(QStringLiteral("name")), QStringLiteral("Second switch"));
    QCOMPARE(requests.first().item(QStringLiteral("host")), QStringLiteral("10.1.2.3"));
    QVERIFY(serverChildNames(m_server, m_facts.targetGroup).contains(QStringLiteral("Second switch")));
}

void tst_DevicesView::rightClickOffersTheObjectMenu_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("pointer") << false;
    QTest::newRow("Shift+F10 on the current item") << true;
}

void tst_DevicesView::rightClickOffersTheObjectMenu()
{
    QFETCH(bool, byKey);
    // Opened on a device, so that its row is laid out and selected.
    const int device = m_facts.devices.at(0);
    auto view = createView(
        adminAccountId, DevicesNavigationParameters::create()->setObject(adminAccountId, device, m_facts.sourceGroup));
    QTRY_COMPARE_WITH_TIMEOUT(view->currentObjId(), device, TestWaits::bound);
    const QModelIndex row = waitForRow(view.get(), device);
    QAbstractItemView *tree = nullptr;
    // The view holds several item views, among them the tables of its pages. The one that shares
    // the view's selection model is the tree on display.
    for (QAbstractItemView *candidate : view->findChildren<QAbstractItemView *>()) {
        if (candidate->selectionModel() == view->selectionModel())
            tree = candidate;
    }
    QVERIFY(tree);
    // Until the layout is done the row's rectangle is empty and its centre hits no item, so the
    // menu would be requested for empty space.
    QTRY_VERIFY(tree->indexAt(tree->visualRect(row).center()).isValid());
    if (byKey) {
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get(), TestWaits::bound));
        tree->setFocus();
        QTRY_VERIFY(tree->hasFocus());
        // The key opens the menu for the current item, which is not the same as the selected one,
        // so the row is made current explicitly.
        tree->setCurrentIndex(row);
        QTest::keyClick(tree, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        view->customContextMenuRequested(tree->visualRect(row).center());
    }
    QMenu *menu = nullptr;
    // The menu appears as a popup, so it is found through the application. The assignment is
    // repeated at each poll until a QMenu is up.
    QTRY_VERIFY(menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QStringList titles;
    for (QAction *action : menu->actions())
        titles << action->text();
    QVERIFY2(titles.contains(QStringLiteral("Scan Now")) && titles.contains(QStringLiteral("Delete...")),
        qPrintable(titles.join(QLatin1Char(','))));
    // The menu has to delete itself when closed. The QPointer shows this without access to the
    // dead object; a menu that stayed alive would add up with each right click.
    QPointer<QMenu> shown = menu;
    menu->close();
    QTRY_VERIFY(shown.isNull());
}

// A sensor of the device page's overview asks for its menu by record id: the view pops the full sensor menu up.
void tst_DevicesView::deviceOverviewOffersTheSensorMenu()
{
    const int device = m_facts.devices.at(0);
    auto view = createView(
        adminAccountId, DevicesNavigationParameters::create()->setObject(adminAccountId, device, m_facts.sourceGroup));
    QTRY_COMPARE_WITH_TIMEOUT(view->currentObjId(), device, TestWaits::bound);
    auto *stack = view->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QTRY_VERIFY(qobject_cast<DeviceWidget *>(stack->currentWidget()));
    auto *page = static_cast<DeviceWidget *>(stack->currentWidget());
    const int sensor = sensorOf(m_server, device);
    QVERIFY(sensor > 0);
    // The record is created when the sync delivers the sensor, which may be after the device's
    // page is shown. Emitting the signal earlier would pass an invalid id, for which there is no
    // sensor to build a menu from.
    QTRY_VERIFY_WITH_TIMEOUT(sensorRecord(sensor).isValid(), TestWaits::bound);

    emit page->triggeredSensorMenuWithSensor(sensorRecord(sensor), page->mapToGlobal(QPoint(20, 20)));
    QMenu *menu = nullptr;
    QTRY_VERIFY(menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QStringList titles;
    for (QAction *action : menu->actions())
        titles << action->text();
    QVERIFY2(titles.contains(QStringLiteral("Scan Now")), qPrintable(titles.join(QLatin1Char(','))));
    QPointer<QMenu> shown = menu;
    menu->close();
    QTRY_VERIFY(shown.isNull());
}

// Looks in the desktop's own storage, not on the server, so the id is invalid until the sync has
// brought the sensor in. The account is part of the key because the same sensor id also exists for
// the read-only account.
StorageId tst_DevicesView::sensorRecord(int sensor) const
{
    return RAMObjectDataStorage::instance()->storageId(
        sensor, Vrax::SensorType, accountIdentifier(CentralInformationManager::instance()->account(adminAccountId)));
}

// The number is both the data of the menu entry and the graphid expected in the request for the
// picture: the row "last span" picks the entry whose data is 3 and waits for a request with
// graphid 3.
void tst_DevicesView::sensorMenuGraphEntriesOpenTheGraphWindow_data()
{
    QTest::addColumn<int>("graphIndex");
    QTest::newRow("live data") << 0;
    QTest::newRow("first span") << 1;
    QTest::newRow("last span") << 3;
}

// Chosen with the mouse as a user does, in the application's own window manager: the entry opens the sensor's
// graph window, which asks the server for its legend and image.
void tst_DevicesView::sensorMenuGraphEntriesOpenTheGraphWindow()
{
    QFETCH(int, graphIndex);
    // The declaration order matters. The scope guard below is destroyed before this manager, so
    // the application drops its pointer while the manager still exists, even if a failed check
    // leaves the function early.
    WindowManager windows;
    WindowManager::setObjectWindowFactory(&GraphDialog::fromArguments);
    VraxDesktopApplication::instance()->setWindowManager(&windows);
    const auto restore = qScopeGuard([] { VraxDesktopApplication::instance()->setWindowManager(nullptr); });
    const int device = m_facts.devices.at(0);
    auto view = createView(
        adminAccountId, DevicesNavigationParameters::create()->setObject(adminAccountId, device, m_facts.sourceGroup));
    QTRY_COMPARE_WITH_TIMEOUT(view->currentObjId(), device, TestWaits::bound);
    const int sensor = sensorOf(m_server, device);
    QVERIFY(sensor > 0);
    QTRY_VERIFY_WITH_TIMEOUT(sensorRecord(sensor).isValid(), TestWaits::bound);
    auto *stack = view->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QTRY_VERIFY(qobject_cast<DeviceWidget *>(stack->currentWidget()));
    auto *page = static_cast<DeviceWidget *>(stack->currentWidget());
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get(), TestWaits::bound));

    emit page->triggeredSensorMenuWithSensor(sensorRecord(sensor), page->mapToGlobal(QPoint(20, 20)));
    QMenu *menu = nullptr;
    QTRY_VERIFY(menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QAction *historic = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QLatin1String("Historic Data"))
            historic = action;
    }
    QVERIFY(historic && historic->menu());
    // actionGeometry() is in the menu's own coordinates, which is what mouseClick() expects.
    // Clicking an entry that has a submenu opens the submenu, so the next step waits for that to
    // become the active popup.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(historic).center());
    QMenu *submenu = historic->menu();
    QTRY_VERIFY(QApplication::activePopupWidget() == submenu);
    QAction *entry = nullptr;
    for (QAction *action : submenu->actions()) {
        // The entry is recognised by its data and not by its text, so the wording of the spans can
        // change without touching this test.
        if (!action->isSeparator() && action->data() == graphIndex)
            entry = action;
    }
    QVERIFY(entry);
    // Cleared right before the click, so that a request found below was made after the user chose
    // the entry and not while the page was loading.
    m_server.clearRequests();
    QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(entry).center());

    QTRY_COMPARE(windows.objectWindows().size(), 1);
    auto *graph = qobject_cast<GraphDialog *>(windows.objectWindows().first());
    QVERIFY(graph);
    QVERIFY(graph->isVisible());
    // The device page beside it asks for its own legends and pictures meanwhile: the window's are the sensor's.
    const auto askedForSensor = [this, sensor](const QString &path, int graph) {
        const QList<VraxSim::HttpRequest> requests = m_server.requests(path);
        return std::any_of(requests.cbegin(), requests.cend(), [sensor, graph](const VraxSim::HttpRequest &request) {
            return request.item(QStringLiteral("id")) == QString::number(sensor)
                && (graph < 0 || request.item(QStringLiteral("graphid")) == QString::number(graph));
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(askedForSensor(QStringLiteral("/api/chartlegend.json"), -1), TestWaits::bound);
    QTRY_VERIFY_WITH_TIMEOUT(askedForSensor(QStringLiteral("/chart.png"), graphIndex), TestWaits::bound);
    // The graph window is closed while the manager is still installed in the application and
    // before both go out of scope.
    windows.closeAllObjectWindows();
}

void tst_DevicesView::deleteKeyDeletesTheSelectedDevices()
{
    auto view = createView(adminAccountId);
    const QList<int> devices { m_facts.devices.at(0), m_facts.devices.at(1) };
    // Read now, because after the deletion the name can no longer be relied on to be found on the
    // server.
    const QString firstName = serverName(m_server, devices.at(0));
    for (int device : devices) {
        // Select without Clear adds up, so both devices are selected after the loop; this relies
        // on the new view starting with no selection.
        view->selectionModel()->select(
            waitForRow(view.get(), device), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    view->deleteKeyPressed();
    ActionDelete *dialog = nullptr;
    QTRY_VERIFY(dialog = qobject_cast<ActionDelete *>(QApplication::activeModalWidget()));
    dialog->okClicked();
    // Both devices go out in a single request whose id item is a list: devices 41 and 42 are sent
    // as "41,42".
    QTRY_COMPARE(m_server.requests(QStringLiteral("/api/deleteobject.htm")).size(), 1);
    const QStringList sent = m_server.requests(QStringLiteral("/api/deleteobject.htm"))
                                 .first()
                                 .item(QStringLiteral("id"))
                                 .split(QLatin1Char(','));
    // Compared as sets, since the order of the ids in the request does not matter for a deletion.
    QCOMPARE(QSet<QString>(sent.cbegin(), sent.cend()),
        (QSet<QString> { QString::number(devices.at(0)), QString::number(devices.at(1)) }));
    QVERIFY(!serverChildNames(m_server, m_facts.sourceGroup).contains(firstName));
    // The view turns to the group the devices were in.
    QTRY_COMPARE_WITH_TIMEOUT(view->currentObjId(), m_facts.sourceGroup, TestWaits::bound);
}

void tst_DevicesView::moveThatQueuesNothingEndsTheBusyState()
{
    auto view = createView(adminAccountId);
    DevicesModel *model = modelOf(view.get());
    const HierarchyId target = model->hierarchyIdOf(waitForRow(view.get(), m_facts.targetGroup));
    // Ids the device storage does not hold (removed by a reload meanwhile) give the sync nothing to do.
    m_answerer->answerNext(QMessageBox::Yes);
    view->moveTo({ HierarchyId() }, target, 0);
    // The busy state begins with the confirmation, before it is known whether there is anything to
    // do. With no request there is also no answer that could end it, so the sync has to report
    // completion for an empty job too.
    QVERIFY(view->isBusy());
    QTRY_VERIFY(!view->isBusy());
    // The busy state takes the tree away from the user, so besides the flag the test checks that
    // the tree can be seen and used again.
    auto *tree = view->findChild<QWidget *>(QStringLiteral("treeViewWrapper"))->findChild<QAbstractItemView *>();
    QVERIFY(tree->isVisible() && tree->isEnabled());
    QVERIFY(m_server.requests(QStringLiteral("/api/moveobject.htm")).isEmpty());
}

void tst_DevicesView::readOnlyAccountsChangeNothing()
{
    auto view = createView(readOnlyAccountId);
    DevicesModel *model = modelOf(view.get());
    const QModelIndex source = waitForRow(view.get(), m_facts.devices.first(), readOnlyAccountId);
    const QModelIndex target = waitForRow(view.get(), m_facts.targetGroup, readOnlyAccountId);
    QVERIFY(source.isValid() && target.isValid());
    auto *tree = view->findChild<QWidget *>(QStringLiteral("treeViewWrapper"))->findChild<QAbstractItemView *>();
    QCOMPARE(tree->dragDropMode(), QAbstractItemView::NoDragDrop);
    // The tree's drag mode is one barrier and the model is the next: called directly, it has to
    // refuse both the check and the drop itself, for moves as well as for copies.
    for (Qt::DropAction action : { Qt::MoveAction, Qt::CopyAction }) {
        std::unique_ptr<QMimeData> data(model->mimeData({ source }));
        QVERIFY(!model->canDropMimeData(data.get(), action, -1, 0, target));
        QVERIFY(!model->dropMimeData(data.get(), action, -1, 0, target));
    }
    // A request that got past the tree is refused by the view as well.
    view->moveTo({ model->hierarchyIdOf(source) }, model->hierarchyIdOf(target), 0);
    view->cloneTo({ model->hierarchyIdOf(source) }, model->hierarchyIdOf(target));
    // The account is checked before the user is asked, so no confirmation may have appeared for
    // something that could not be done.
    QVERIFY(m_answerer->shown().isEmpty());
    QVERIFY(!view->isBusy());
    // Two in all: one for the refused move and one for the refused clone.
    QCOMPARE(m_toasts.size(), 2);
    QTest::qWait(300);
    QVERIFY(m_server.requests(QStringLiteral("/api/moveobject.htm")).isEmpty());
    QVERIFY(m_server.requests(QStringLiteral("/api/duplicateobject.htm")).isEmpty());
}

// The empty title in the "link" row means that no toast is expected: a link is neither a move nor
// a clone, so there is nothing to report.
void tst_DevicesView::refusedDropsAreReported_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("clone") << int(Qt::CopyAction) << "Invalid Clone"
                           << "The clone operation can't be performed";
    QTest::newRow("move") << int(Qt::MoveAction) << "Invalid Move"
                          << "The move operation can't be performed";
    QTest::newRow("link") << int(Qt::LinkAction) << ""
                          << "";
}

void tst_DevicesView::refusedDropsAreReported()
{
    QFETCH(int, action);
    QFETCH(QString, title);
    QFETCH(QString, message);
    auto view = createView(adminAccountId);
    view->invalidAction(Qt::DropAction(action));
    if (title.isEmpty())
        QVERIFY(m_toasts.isEmpty());
    else
        QCOMPARE(m_toasts, (QList<QPair<QString, QString>> { { title, message } }));
}

void tst_DevicesView::classicTreeCountsRowsNotCells()
{
    // Set before the view is built, so that the view comes up with the classic tree.
    VraxDesktopApplication::instance()->enableClassicTree();
    auto view = createView(adminAccountId);
    auto *header = view->findChild<QHeaderView *>();
    QVERIFY(header);
    // A first start for the server still gives the names room.
    QCOMPARE(header->sectionSize(0), 350);
    QVERIFY(header->isSectionHidden(3));
    const QModelIndex first = waitForRow(view.get(), m_facts.devices.at(0));
    const QModelIndex second = waitForRow(view.get(), m_facts.devices.at(1));
    QItemSelectionModel *selection = view->selectionModel();
    selection->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // One selected row yields five indexes, one per column, yet the view still has to see a single
    // object. Counting indexes instead of rows would make this one device look like five.
    QCOMPARE(selection->selectedIndexes().size(), 5);
    QCOMPARE(view->currentObjId(), m_facts.devices.at(0));
    selection->select(second, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(selection->selectedIndexes().size(), 10);
    // -1 means that there is no single current object; ten selected cells are two rows here.
    QCOMPARE(view->currentObjId(), -1);
    selection->select(first, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    QCOMPARE(view->currentObjId(), m_facts.devices.at(1));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included below it, where the class is already known.
VRAX_APPLICATION_TEST_MAIN(tst_DevicesView)
#include "tst_devicesview.moc"
