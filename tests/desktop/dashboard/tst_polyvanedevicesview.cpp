// The devices page of the all-servers window against two simulated servers: one tree holds both servers, every
// action stays within one server, jumps find their objects, and the tree's state comes back.
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dashboard/FilterDevicesModel.h"
#include "desktop/dashboard/PolyvaneDevicesView.h"
#include "desktop/dashboard/PolyvaneSearchController.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/records/AccountIdentifier.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/storage/Status.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "desktop/views/DevicesModel.h"
#include "desktop/views/VraxTreeView.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/windows/PolyvaneWindow.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/SimulatedTreeFacts.h"

#include <QAccessible>
#include <QApplication>
#include <QStackedWidget>
#include <QtTest>
#include <memory>

namespace {

constexpr int firstAccountId = 71;
constexpr int secondAccountId = 72;
const QString movePath = QStringLiteral("/api/moveobject.htm");
const QString clonePath = QStringLiteral("/api/duplicateobject.htm");

} // namespace

class tst_PolyvaneDevicesView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // First: it needs a group whose devices no other test has loaded.
    void jumpToAnUnloadedObjectWaitsForItsRefresh();
    void everyServerHasItsRowsAndPages();
    void severalRowsShowThePane();
    void settingsRefusalsReachTheWindow_data();
    void settingsRefusalsReachTheWindow();
    void dropsAcrossServersAreRefused_data();
    void dropsAcrossServersAreRefused();
    void moveInOneServerAsksWithTheCountAndSendsOneMove_data();
    void moveInOneServerAsksWithTheCountAndSendsOneMove();
    void jumpSelectsALoadedObject();
    void treeStateComesBackWithOneWaitCursor();
    void quickSearchPickJumpsToTheObject();
    void jumpBeforeTheRowsAreMadeWaitsForThem();
    void twinServerIdsKeepTheirObjectsApartAndSettle();
    void treeItemsReachAScreenReader();
    void aRemovedServersRecordsGoAndItComesBackWhole();

private:
    std::unique_ptr<PolyvaneDevicesView> createView();
    // Expands the loaded rows, level by level, until the object's row is there.
    QModelIndex reveal(PolyvaneDevicesView *view, int sqlId, int objId);
    QString currentPage(PolyvaneDevicesView *view) const
    {
        return view->stackedWidget()->currentWidget()->objectName();
    }
    SimulatedServer &serverOf(int sqlId) { return sqlId == firstAccountId ? m_first : m_second; }

    SimulatedServer m_first { SimulatedServer::defaultOptions(200, 3) };
    SimulatedServer m_second { SimulatedServer::defaultOptions(300, 4) };
    TreeFacts m_firstFacts;
    TreeFacts m_secondFacts;
    MessageBoxAnswerer *m_answerer = nullptr;
};

void tst_PolyvaneDevicesView::initTestCase()
{
    QVERIFY(LocalDatabaseFixture::openFresh());
    QVERIFY(m_first.start());
    QVERIFY(m_second.start());
    // Objects are stored under the server's identity: each account needs its own.
    RequestFixture::registeredAccount(m_first, firstAccountId, QString(), QStringLiteral("{polyvane-devices-1}"));
    RequestFixture::registeredAccount(m_second, secondAccountId, QString(), QStringLiteral("{polyvane-devices-2}"));
    m_answerer = new MessageBoxAnswerer(this);
}

void tst_PolyvaneDevicesView::init()
{
    AppSettings().remove(QStringLiteral("multiCore"));
    m_firstFacts = findTreeFacts(m_first);
    m_secondFacts = findTreeFacts(m_second);
    QVERIFY(m_firstFacts.sourceGroup > 0 && m_firstFacts.targetGroup > 0 && m_secondFacts.sourceGroup > 0);
    m_answerer->clear();
    m_first.clearRequests();
    m_second.clearRequests();
}

std::unique_ptr<PolyvaneDevicesView> tst_PolyvaneDevicesView::createView()
{
    auto view = std::make_unique<PolyvaneDevicesView>();
    view->resize(1000, 700);
    view->show();
    // The accounts' rows are made a slice at a time: on a busy machine the last ones come a pass or two later.
    if (!QTest::qWaitFor([&view] { return view->proxy()->rowCount() == view->accountIds().size(); }))
        QTest::qFail("not every account's row came", __FILE__, __LINE__);
    return view;
}

QModelIndex tst_PolyvaneDevicesView::reveal(PolyvaneDevicesView *view, int sqlId, int objId)
{
    // Only the object's ancestors are opened, from the top, so that nothing else gets loaded.
    QList<int> ancestors;
    for (int parent = serverParentOf(serverOf(sqlId), objId); parent >= 0;
         parent = serverParentOf(serverOf(sqlId), parent))
        ancestors.prepend(parent);
    const auto shownRow
        = [view, sqlId](int id) { return view->proxy()->mapFromSource(view->model()->indexForObject(id, sqlId)); };
    const QModelIndex accountRow = view->proxy()->index(view->accountIds().indexOf(sqlId), 0);
    view->treeView()->expand(accountRow);
    for (int ancestor : qAsConst(ancestors)) {
        if (!QTest::qWaitFor([&] { return shownRow(ancestor).isValid(); }, TestWaits::bound))
            return {};
        if (!view->treeView()->isExpanded(shownRow(ancestor)))
            view->treeView()->expand(shownRow(ancestor));
    }
    if (!QTest::qWaitFor([&] { return shownRow(objId).isValid(); }, TestWaits::bound))
        return {};
    return shownRow(objId);
}

// A device of the server outside the given group and the first sensor below it: {sensor, device}.
static QPair<int, int> sensorOutside(SimulatedServer &server, int group)
{
    return server.simulation().withState([group](VraxSim::DataSet &data, auto &, auto &) {
        for (const VraxSim::Node &node : data.nodes()) {
            if (node.kind != VraxSim::NodeKind::Device || !node.alive || node.parent < 0
                || data.at(node.parent).id == group)
                continue;
            for (int child : node.children) {
                if (data.at(child).kind == VraxSim::NodeKind::Sensor && data.at(child).alive)
                    return qMakePair(data.at(child).id, node.id);
            }
        }
        return qMakePair(-1, -1);
    });
}

// One top-level row per server; the rows of either server open their own pages, whose breadcrumbs lead back.
void tst_PolyvaneDevicesView::everyServerHasItsRowsAndPages()
{
    auto view = createView();
    QCOMPARE(view->accountIds(), (QList<int> { firstAccountId, secondAccountId }));
    QCOMPARE(view->proxy()->rowCount(), 2);
    QCOMPARE(currentPage(view.get()), QStringLiteral("emptyPage"));

    const QModelIndex device = reveal(view.get(), firstAccountId, m_firstFacts.devices.first());
    const QModelIndex group = reveal(view.get(), secondAccountId, m_secondFacts.sourceGroup);
    QVERIFY(device.isValid() && group.isValid());
    QItemSelectionModel *selection = view->treeView()->selectionModel();
    selection->select(device, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(currentPage(view.get()), QStringLiteral("devicePage"));
    QCOMPARE(view->currentIndex(), QPersistentModelIndex(device));
    selection->select(group, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(currentPage(view.get()), QStringLiteral("probeGroupPage"));
    selection->clear();
    QCOMPARE(currentPage(view.get()), QStringLiteral("emptyPage"));
    QVERIFY(!view->currentIndex().isValid());
}

// Rows of both servers form one selection in the pane; leaving one row brings that row's page back.
void tst_PolyvaneDevicesView::severalRowsShowThePane()
{
    auto view = createView();
    const QModelIndex first = reveal(view.get(), firstAccountId, m_firstFacts.devices.first());
    const QModelIndex second = reveal(view.get(), secondAccountId, m_secondFacts.devices.first());
    QVERIFY(first.isValid() && second.isValid());
    QItemSelectionModel *selection = view->treeView()->selectionModel();
    selection->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selection->select(second, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(currentPage(view.get()), QStringLiteral("multiSelectPage"));
    auto *pane = view->findChild<MultiSelectDetailsWidget *>(QStringLiteral("multiSelectPage"));
    QCOMPARE(pane->selectedStorageIds().size(), 2);
    selection->select(second, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    QCOMPARE(currentPage(view.get()), QStringLiteral("devicePage"));
    QVERIFY(pane->selectedStorageIds().isEmpty());
}

void tst_PolyvaneDevicesView::settingsRefusalsReachTheWindow_data()
{
    QTest::addColumn<bool>("firstIsDevice");
    QTest::addColumn<bool>("secondIsDevice");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a device and a group")
        << true << false << QStringLiteral("Multi-edit is only available for objects of the same type.");
    QTest::newRow("groups of two servers")
        << false << false
        << QStringLiteral("Multi-edit across multiple servers is currently only available for devices.");
    QTest::newRow("devices of two servers without API v2")
        << true << true
        << QStringLiteral("To use multi-edit across multiple servers, all selected Vrax servers must have API v2 "
                          "enabled and run at least Vrax 24.4.102.");
}

// Only this view selects objects of several servers together: the pane's reason for refusing their settings
// reaches the window's notices.
void tst_PolyvaneDevicesView::settingsRefusalsReachTheWindow()
{
    QFETCH(bool, firstIsDevice);
    QFETCH(bool, secondIsDevice);
    QFETCH(QString, refusal);
    auto view = createView();
    const QModelIndex first
        = reveal(view.get(), firstAccountId, firstIsDevice ? m_firstFacts.devices.first() : m_firstFacts.sourceGroup);
    const QModelIndex second = reveal(
        view.get(), secondAccountId, secondIsDevice ? m_secondFacts.devices.first() : m_secondFacts.sourceGroup);
    QVERIFY(first.isValid() && second.isValid());
    QItemSelectionModel *selection = view->treeView()->selectionModel();
    selection->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selection->select(second, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(currentPage(view.get()), QStringLiteral("multiSelectPage"));

    QSignalSpy notices(EventBus::instance(), &EventBus::showToast);
    auto *pane = view->findChild<MultiSelectDetailsWidget *>(QStringLiteral("multiSelectPage"));
    QVERIFY(!pane->showTab(MultiSelectDetailsWidget::SettingsTab));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().at(0).toString(), QStringLiteral("Invalid Action"));
    QCOMPARE(notices.first().at(1).toString(), refusal);
    QCOMPARE(notices.first().at(6).value<Vrax::AppMessageType>(), Vrax::InvalidAction);
}

void tst_PolyvaneDevicesView::dropsAcrossServersAreRefused_data()
{
    QTest::addColumn<bool>("clone");
    QTest::addColumn<bool>("mixedSources");
    QTest::addColumn<QString>("message");
    QTest::newRow("move onto the other server")
        << false << false << QStringLiteral("You cannot move objects between servers.");
    QTest::newRow("clone onto the other server")
        << true << false << QStringLiteral("You cannot clone objects between servers.");
    // The first object belongs to the target's server; the second does not.
    QTest::newRow("move of objects of both servers")
        << false << true << QStringLiteral("You cannot move objects between servers.");
    QTest::newRow("clone of objects of both servers")
        << true << true << QStringLiteral("You cannot clone objects between servers.");
}

// Nothing of a drop that mixes servers reaches a server: the user is told instead, and no question is asked.
void tst_PolyvaneDevicesView::dropsAcrossServersAreRefused()
{
    QFETCH(bool, clone);
    QFETCH(bool, mixedSources);
    QFETCH(QString, message);

    auto view = createView();
    const QModelIndex target = reveal(view.get(), secondAccountId, m_secondFacts.targetGroup);
    const QModelIndex foreign = reveal(view.get(), firstAccountId, m_firstFacts.devices.first());
    const QModelIndex own = reveal(view.get(), secondAccountId, m_secondFacts.devices.first());
    QVERIFY(target.isValid() && foreign.isValid() && own.isValid());
    DevicesModel *model = view->model();
    const auto idOf = [&](const QModelIndex &index) { return model->hierarchyIdOf(view->proxy()->mapToSource(index)); };
    HierarchyIdList ids;
    if (mixedSources)
        ids.append(idOf(own));
    ids.append(idOf(foreign));

    QTest::ignoreMessage(
        QtWarningMsg, clone ? "Attempting to clone between two accounts" : "Attempting to move between two accounts");
    if (clone)
        emit model->cloneRequested(ids, idOf(target));
    else
        emit model->moveRequested(ids, idOf(target), 0);
    QTRY_COMPARE(m_answerer->shown().size(), 1);
    QCOMPARE(m_answerer->shown().first().text, message);
    QVERIFY(!view->splitter()->handle(1)->isHidden() && view->splitter()->handle(1)->isEnabled());
    QTest::qWait(300);
    for (SimulatedServer *server : { &m_first, &m_second })
        QVERIFY(server->requests(movePath).isEmpty() && server->requests(clonePath).isEmpty());
}

void tst_PolyvaneDevicesView::moveInOneServerAsksWithTheCountAndSendsOneMove_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("no") << int(QMessageBox::No);
    QTest::newRow("yes") << int(QMessageBox::Yes);
}

// Two devices moved within the second server: one question with the count, and on Yes exactly the moves of those
// devices at that server; the tree stays busy until the move is done, the first server hears nothing.
void tst_PolyvaneDevicesView::moveInOneServerAsksWithTheCountAndSendsOneMove()
{
    QFETCH(int, answer);

    auto view = createView();
    const QList<int> devices = m_secondFacts.devices.mid(0, 2);
    const QModelIndex target = reveal(view.get(), secondAccountId, m_secondFacts.targetGroup);
    HierarchyIdList ids;
    for (int device : devices) {
        const QModelIndex row = reveal(view.get(), secondAccountId, device);
        QVERIFY(row.isValid());
        ids.append(view->model()->hierarchyIdOf(view->proxy()->mapToSource(row)));
    }
    QVERIFY(target.isValid());
    QSignalSpy moves(view.get(), &PolyvaneDevicesView::triggerMove);
    m_answerer->answerNext(QMessageBox::StandardButton(answer));
    emit view->model()->moveRequested(ids, view->model()->hierarchyIdOf(view->proxy()->mapToSource(target)), 0);
    QCOMPARE(m_answerer->shown().size(), 1);
    QCOMPARE(m_answerer->shown().first().title, QStringLiteral("Moving objects"));
    QCOMPARE(m_answerer->shown().first().text, QStringLiteral("Are you sure you want to move 2 object(s)?"));
    if (answer == QMessageBox::No) {
        QCOMPARE(moves.size(), 0);
        QVERIFY(view->splitter()->handle(1)->isEnabled());
        QTest::qWait(300);
        QVERIFY(m_second.requests(movePath).isEmpty());
        return;
    }
    QCOMPARE(moves.size(), 1);
    QVERIFY(!view->splitter()->handle(1)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(view->splitter()->handle(1)->isEnabled(), TestWaits::bound);
    for (int device : devices)
        QCOMPARE(serverParentOf(m_second, device), m_secondFacts.targetGroup);
    QCOMPARE(m_second.requests(movePath).size(), devices.size());
    QVERIFY(m_first.requests(movePath).isEmpty());
}

// A jump to a loaded object of the second server selects it a moment later and opens its page.
void tst_PolyvaneDevicesView::jumpSelectsALoadedObject()
{
    auto view = createView();
    const int device = m_secondFacts.devices.last();
    QVERIFY(reveal(view.get(), secondAccountId, device).isValid());
    view->treeView()->collapse(view->proxy()->index(1, 0));
    const NavigationParametersPointer parameters(
        DevicesNavigationParameters::create()->setObject(secondAccountId, device, m_secondFacts.sourceGroup));
    view->navigateToDestination(Navigator::Devices, parameters.data());
    QTRY_COMPARE(view->currentIndex().data(ObjectRoles::ObjIdRole).toInt(), device);
    QCOMPARE(view->currentIndex().data(ObjectRoles::SqlIdRole).toInt(), secondAccountId);
    QVERIFY(view->treeView()->isExpanded(view->currentIndex().parent()));
    // The tree's keyboard position too, where the arrow keys and a screen reader go on from.
    const QModelIndex keyboardAt = view->treeView()->currentIndex();
    QCOMPARE(keyboardAt.data(ObjectRoles::ObjIdRole).toInt(), device);
    QCOMPARE(keyboardAt.data(ObjectRoles::SqlIdRole).toInt(), secondAccountId);
    QCOMPARE(currentPage(view.get()), QStringLiteral("devicePage"));
    QVERIFY(!view->hasPendingJump());
}

// A sensor that is not loaded waits for its account's refresh below its shown device; only the latest such jump
// waits, and it selects once.
void tst_PolyvaneDevicesView::jumpToAnUnloadedObjectWaitsForItsRefresh()
{
    auto view = createView();
    // Sensors are loaded only when their device is opened.
    const auto [wanted, device] = sensorOutside(m_first, m_firstFacts.sourceGroup);
    QVERIFY(wanted > 0);
    const QModelIndex deviceRow = reveal(view.get(), firstAccountId, device);
    QVERIFY(deviceRow.isValid());
    QVERIFY(!view->treeView()->isExpanded(deviceRow));
    QVERIFY(!view->model()->indexForObject(wanted, firstAccountId).isValid());

    // A first jump that waits too is replaced by the second one.
    const NavigationParametersPointer stale(
        DevicesNavigationParameters::create()->setObject(firstAccountId, 999999, device));
    view->navigateToDestination(Navigator::Devices, stale.data());
    QVERIFY(view->hasPendingJump());
    const NavigationParametersPointer parameters(
        DevicesNavigationParameters::create()->setObject(firstAccountId, wanted, device));
    view->navigateToDestination(Navigator::Devices, parameters.data());
    QVERIFY(view->hasPendingJump());
    QTRY_COMPARE_WITH_TIMEOUT(view->currentIndex().data(ObjectRoles::ObjIdRole).toInt(), wanted, TestWaits::bound);
    QVERIFY(view->treeView()->isExpanded(view->currentIndex().parent()));
    QVERIFY(!view->hasPendingJump());
    // A later selection is the user's own: the next refresh does not take it away again.
    view->treeView()->selectionModel()->clear();
    emit EventBus::instance()->refresh(firstAccountId, true);
    QTest::qWait(500);
    QVERIFY(!view->currentIndex().isValid());
}

// Expanded and selected rows of both servers are written at close and applied when both servers have loaded; the
// wait cursor shown meanwhile is taken away exactly once.
void tst_PolyvaneDevicesView::treeStateComesBackWithOneWaitCursor()
{
    const int device = m_secondFacts.devices.first();
    {
        auto view = createView();
        const QModelIndex row = reveal(view.get(), secondAccountId, device);
        QVERIFY(row.isValid());
        view->treeView()->expand(view->proxy()->index(0, 0));
        view->treeView()->selectionModel()->select(
            row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    const auto stored = [](const QString &key) {
        AppSettings settings;
        settings.beginGroup(QStringLiteral("multiCore"));
        return settings.value(key).toMap();
    };
    const QVariantMap expanded = stored(QStringLiteral("overviewExpandedNodes"));
    QCOMPARE(expanded.keys(), (QStringList { QString::number(firstAccountId), QString::number(secondAccountId) }));
    QVERIFY(expanded.value(QString::number(secondAccountId)).toList().contains(m_secondFacts.sourceGroup));
    const QVariantMap focussed = stored(QStringLiteral("overviewFocussedNodes"));
    QCOMPARE(focussed, (QVariantMap { { QString::number(secondAccountId), QVariantList { device } } }));

    // Somebody else's cursor stays when the view has taken its own away.
    QApplication::setOverrideCursor(Qt::IBeamCursor);
    {
        auto view = createView();
        QVERIFY(view->isRestoring());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // The status poll refreshes every account in turn.
        emit EventBus::instance()->refresh(firstAccountId, true);
        emit EventBus::instance()->refresh(secondAccountId, true);
        QTRY_VERIFY_WITH_TIMEOUT(!view->isRestoring(), TestWaits::bound);
        QTRY_COMPARE(view->currentIndex().data(ObjectRoles::ObjIdRole).toInt(), device);
        QVERIFY(view->treeView()->isExpanded(view->currentIndex().parent()));
    }
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    QApplication::restoreOverrideCursor();
    QVERIFY(!QApplication::overrideCursor());
}

// A result picked in the window's quick search opens the devices view on that object.
void tst_PolyvaneDevicesView::quickSearchPickJumpsToTheObject()
{
    PolyvaneWindow window;
    window.show();
    QVERIFY(PolyvaneWindow::isViewAvailable(PolyvaneWindow::DEVICES_VIEW));
    VraxObject group;
    group.setAccountSqlId(secondAccountId);
    group.setObjId(m_secondFacts.sourceGroup);
    group.setParentId(0);
    emit window.searchController()->jumpTo(group);
    QTRY_COMPARE(window.currentView(), int(PolyvaneWindow::DEVICES_VIEW));
    auto *view = qobject_cast<PolyvaneDevicesView *>(window.view(PolyvaneWindow::DEVICES_VIEW));
    QVERIFY(view);
    QCOMPARE(window.currentPage(), view);
    QTRY_COMPARE_WITH_TIMEOUT(
        view->currentIndex().data(ObjectRoles::ObjIdRole).toInt(), m_secondFacts.sourceGroup, TestWaits::bound);
    QCOMPARE(view->currentIndex().data(ObjectRoles::SqlIdRole).toInt(), secondAccountId);
}

// A jump that comes before its server's rows are there (the view was opened by that jump, and the tree has not come
// yet or its rows are still being made on a busy machine) waits for them instead of being lost.
void tst_PolyvaneDevicesView::jumpBeforeTheRowsAreMadeWaitsForThem()
{
    constexpr int freshAccountId = 75;
    RequestFixture::registeredAccount(m_second, freshAccountId, QString(), QStringLiteral("{polyvane-devices-fresh}"));
    const auto forget = qScopeGuard([] { CentralInformationManager::instance()->removeAccount(freshAccountId); });
    PolyvaneDevicesView view;
    view.resize(1000, 700);
    view.show();
    QVERIFY(!view.proxy()->mapFromSource(view.model()->indexForObject(0, freshAccountId)).isValid());
    // An object one level below the server's top level, named with its parent as a quick search pick names it.
    const int top = serverParentOf(m_second, m_secondFacts.sourceGroup);
    QCOMPARE(serverParentOf(m_second, top), 0);
    const NavigationParametersPointer parameters(
        DevicesNavigationParameters::create()->setObject(freshAccountId, m_secondFacts.sourceGroup, top));
    view.navigateToDestination(Navigator::Devices, parameters.data());
    QVERIFY(view.hasPendingJump());
    QTRY_COMPARE(view.currentIndex().data(ObjectRoles::ObjIdRole).toInt(), m_secondFacts.sourceGroup);
    QCOMPARE(view.currentIndex().data(ObjectRoles::SqlIdRole).toInt(), freshAccountId);
    QVERIFY(!view.hasPendingJump());
}

// Two servers that report one server id, each with an account of the same user (a cloned machine, a restored
// backup): each account's rows show its own objects, and once both trees are loaded the stored objects stop changing.
void tst_PolyvaneDevicesView::twinServerIdsKeepTheirObjectsApartAndSettle()
{
    constexpr int firstTwin = 73;
    constexpr int secondTwin = 74;
    const QString twinGuid = QStringLiteral("{polyvane-twins}");
    RequestFixture::registeredAccount(m_first, firstTwin, QString(), twinGuid);
    RequestFixture::registeredAccount(m_second, secondTwin, QString(), twinGuid);
    const auto forgetTwins = qScopeGuard([] {
        for (int sqlId : { firstTwin, secondTwin })
            CentralInformationManager::instance()->removeAccount(sqlId);
    });
    QObject counter;
    int updates = 0;
    connect(
        RAMObjectDataStorage::instance(), &AbstractObjectDataStorage::itemsUpdated, &counter, [&updates] { ++updates; },
        Qt::QueuedConnection);

    auto view = createView();
    QModelIndexList probes;
    for (int sqlId : { firstTwin, secondTwin }) {
        const QModelIndex accountRow = view->proxy()->index(view->accountIds().indexOf(sqlId), 0);
        view->treeView()->expand(accountRow);
        QTRY_VERIFY_WITH_TIMEOUT(view->proxy()->rowCount(accountRow) > 0, 30000);
        const QModelIndex probe = view->proxy()->index(0, 0, accountRow);
        view->treeView()->expand(probe);
        QTRY_VERIFY_WITH_TIMEOUT(view->proxy()->rowCount(probe) > 0, 30000);
        probes.append(probe);
    }
    QCOMPARE(probes.at(0).data(ObjectRoles::ObjIdRole), probes.at(1).data(ObjectRoles::ObjIdRole));
    QVERIFY(probes.at(0).data(ObjectRoles::StorageIdRole).value<StorageId>()
        != probes.at(1).data(ObjectRoles::StorageIdRole).value<StorageId>());
    QCOMPARE(probes.at(0).data(ObjectRoles::ObjectRole).value<PGDObject>().accountSqlId(), firstTwin);
    QCOMPARE(probes.at(1).data(ObjectRoles::ObjectRole).value<PGDObject>().accountSqlId(), secondTwin);

    // Nothing changes on the servers: the stored objects come to rest within a second without updates.
    const bool settled = QTest::qWaitFor(
        [&updates] {
            const int before = updates;
            QTest::qWait(1000);
            return updates == before;
        },
        TestWaits::bound);
    QVERIFY2(settled, qPrintable(QStringLiteral("%1 updates and counting").arg(updates)));
}

// A server removed from the client takes its row and, over the next passes of the event loop, its records with it;
// added again, it shows its tree anew.
void tst_PolyvaneDevicesView::aRemovedServersRecordsGoAndItComesBackWhole()
{
    constexpr int removedId = 75;
    const QString guid = QStringLiteral("{polyvane-devices-removed}");
    const auto forget = qScopeGuard([] { CentralInformationManager::instance()->removeAccount(removedId); });
    Account *account = RequestFixture::registeredAccount(m_first, removedId, QString(), guid);
    const AccountKey key = accountIdentifier(account);
    auto view = createView();
    const auto accountRow = [&] { return view->proxy()->index(view->accountIds().indexOf(removedId), 0); };
    view->treeView()->expand(accountRow());
    QTRY_VERIFY_WITH_TIMEOUT(view->proxy()->rowCount(accountRow()) > 0, 30000);
    QVERIFY(!RAMObjectDataStorage::instance()->idsOfAccount(key).isEmpty());

    CentralInformationManager::instance()->removeAccount(removedId);
    QVERIFY(!view->accountIds().contains(removedId));
    QCOMPARE(view->model()->rowCount(), 2);
    QTRY_VERIFY(RAMObjectDataStorage::instance()->idsOfAccount(key).isEmpty());

    RequestFixture::registeredAccount(m_first, removedId, QString(), guid);
    QTRY_COMPARE(view->model()->rowCount(), 3);
    view->treeView()->expand(accountRow());
    QTRY_VERIFY_WITH_TIMEOUT(view->proxy()->rowCount(accountRow()) > 0, 30000);
    QVERIFY(!RAMObjectDataStorage::instance()->idsOfAccount(key).isEmpty());
}

VRAX_APPLICATION_TEST_MAIN(tst_PolyvaneDevicesView)
// A screen reader finds a device of the second server below its group and that server's row, with its name and
// state; the server's row tells its sensor counts, and an arrow key moves the focused item as it moves the current
// row.
void tst_PolyvaneDevicesView::treeItemsReachAScreenReader()
{
    auto view = createView();
    const int device = m_secondFacts.devices.first();
    const QModelIndex deviceRow = reveal(view.get(), secondAccountId, device);
    QVERIFY(deviceRow.isValid());
    VraxTreeView *tree = view->treeView();
    QAccessibleInterface *treeNode = QAccessible::queryAccessibleInterface(tree);
    QCOMPARE(treeNode->role(), QAccessible::Tree);
    QCOMPARE(treeNode->text(QAccessible::Name), view->title(true));
    QCOMPARE(treeNode->childCount(), 2);

    QAccessibleInterface *deviceNode = treeNode;
    QList<QModelIndex> path;
    for (QModelIndex row = deviceRow; row.isValid(); row = row.parent())
        path.prepend(row);
    // A row asked to open before its children came stays closed; the rows above the device are open now.
    for (const QModelIndex &row : std::as_const(path))
        tree->expand(row, -1);
    // Below the tree, each open row holds its rows in a group, its only child.
    for (const QModelIndex &row : std::as_const(path)) {
        QAccessibleInterface *rows = deviceNode == treeNode ? treeNode : deviceNode->child(0);
        QVERIFY2(rows, qPrintable(row.data().toString()));
        deviceNode = rows->child(row.row());
        QVERIFY2(deviceNode, qPrintable(row.data().toString()));
    }
    QCOMPARE(deviceNode->role(), QAccessible::TreeItem);
    QCOMPARE(deviceNode->text(QAccessible::Name), serverName(m_second, device));
    QVERIFY(!deviceNode->text(QAccessible::Value).isEmpty());
    QAccessibleInterface *serverNode = deviceNode;
    while (serverNode->parent() != treeNode)
        serverNode = serverNode->parent();
    QCOMPARE(treeNode->indexOfChild(serverNode), 1);
    QVERIFY(serverNode->text(QAccessible::Name)
                .startsWith(CentralInformationManager::instance()->account(secondAccountId)->name()));
    QVERIFY(serverNode->state().expanded);
    QCOMPARE(serverNode->text(QAccessible::Description), QString());
    // Counted once the server's status came.
    Account *account = CentralInformationManager::instance()->account(secondAccountId);
    account->applyStatus(Status(R"({"Alarms": "2", "PartialAlarms": "0", "AckAlarms": "0", "UnusualSens": "0",
        "UpSens": "10", "WarnSens": "0", "PausedSens": "0", "UnknownSens": "0"})"),
        false);
    QCOMPARE(serverNode->text(QAccessible::Description), QStringLiteral("2 Down, 10 Up"));

    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    tree->setFocus();
    QTRY_VERIFY(tree->hasFocus());
    const QModelIndex serverRow = view->proxy()->index(1, 0);
    tree->setCurrentIndex(serverRow);
    QTest::keyClick(tree, Qt::Key_Down);
    const QModelIndex firstChild = view->proxy()->index(0, 0, serverRow);
    QCOMPARE(tree->currentIndex(), firstChild);
    QAccessibleInterface *current = treeNode->focusChild();
    QVERIFY(current);
    QCOMPARE(current->parent()->parent(), serverNode);
    QCOMPARE(current->text(QAccessible::Name), firstChild.data().toString());
    QVERIFY(current->state().focused);
}

#include "tst_polyvanedevicesview.moc"
