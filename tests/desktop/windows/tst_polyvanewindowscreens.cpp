#include "desktop/api/GetStatusRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/AddDialogSensorTableModel.h"
#include "desktop/dashboard/DashboardWidgetModel.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/dashboard/DonutSeries.h"
#include "desktop/dashboard/DonutWidgetData.h"
#include "desktop/dashboard/FilterDevicesModel.h"
#include "desktop/dashboard/NavigationMulticoreWidget.h"
#include "desktop/dashboard/PolyvaneDetailsView.h"
#include "desktop/dashboard/PolyvaneDevicesView.h"
#include "desktop/dashboard/PolyvaneGlobals.h"
#include "desktop/dashboard/PolyvaneListModel.h"
#include "desktop/dashboard/PolyvaneSingleton.h"
#include "desktop/dashboard/PolyvaneTableErrorWidget.h"
#include "desktop/dashboard/SensorChannelWidgetData.h"
#include "desktop/dashboard/SensorChannelWidgetTabElements.h"
#include "desktop/dashboard/SensorsReportWidget.h"
#include "desktop/dashboard/SetsTabElements.h"
#include "desktop/model/PolyvaneSet.h"
#include "desktop/model/PolyvaneSetStorage.h"
#include "desktop/model/PolyvaneSetsDatabase.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/views/ConnectionErrorText.h"
#include "desktop/views/DevicesModel.h"
#include "desktop/views/VraxTreeView.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "desktop/windows/PolyvaneWindow.h"
#include "shared/AppSettings.h"
#include "support/AccessibleNames.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/KeptPicture.h"
#include "support/PolyvaneTreeRows.h"
#include "support/PressKeys.h"
#include "support/QueuedSignalSpy.h"
#include "support/ScreenFit.h"
#include "support/SimulatedServer.h"
#include "support/SimulatedTreeFacts.h"
#include "support/Sqlite3Program.h"
#include "support/ThemedGallery.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QQuickItem>
#include <QReadLocker>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtQuickWidgets/QQuickWidget>
#include <algorithm>
#include <memory>

namespace {

constexpr int firstServerId = 51;
constexpr int secondServerId = 52;
constexpr int failingServerId = 53;

} // namespace

// The window of all servers against two simulated servers and one that refuses the login, in both themes.
class tst_PolyvaneWindowScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(LocalDatabaseFixture::openFresh());
        m_second = std::make_unique<SimulatedServer>(SimulatedServer::defaultOptions(300, 7));
        QVERIFY(m_first.start());
        QVERIFY(m_second->start());
        addAccount(firstServerId, QStringLiteral("Head office"), m_first);
        addAccount(secondServerId, QStringLiteral("Branch <b>north</b>"), *m_second);
        addAccount(failingServerId, QStringLiteral("Lab"), *m_second);
    }

    // Runs first, before any test turns accessibility on: each control of the dashboard, its add-widget dialog and
    // the sets page is read by a name of its own, not only by a text Qt Quick reads once a screen reader runs.
    void quickPagesNameEveryControl()
    {
        QVERIFY(!QAccessible::isActive());
        // The first start's example tiles, one of each kind, which the later tests find in place.
        QQuickWidget *page = nullptr;
        const auto window = openDashboard(false, &page);
        QVERIFY(window && page);
        QTRY_VERIFY(findItem(page->rootObject(), QStringLiteral("selectionButton")));
        QTRY_VERIFY(findItem(page->rootObject(), QStringLiteral("rowName")));
        QStringList controls;
        QCOMPARE(unnamedControls(page->rootObject(), &controls), QStringList());
        QVERIFY2(controls.size() >= 6, qPrintable(controls.join(QLatin1Char(','))));
        QVERIFY(QMetaObject::invokeMethod(page->rootObject(), "openAddDialog"));
        QObject *dialog = page->rootObject()->findChild<QObject *>(QStringLiteral("addDialog"));
        QTRY_VERIFY(dialog && dialog->property("opened").toBool());
        auto *dialogContent = dialog->property("contentItem").value<QQuickItem *>();
        QVERIFY(dialogContent);
        QCOMPARE(unnamedControls(dialogContent, &controls), QStringList());

        QTest::mouseClick(window->navigationWidget()->button(Navigator::PolyvaneSetsPage), Qt::LeftButton);
        QQuickWidget *sets = quickView(QStringLiteral("polyvanesets.qml"));
        QVERIFY(sets);
        QQuickItem *setsPage = nullptr;
        QTRY_VERIFY((setsPage = sets->rootObject()->property("page").value<QQuickItem *>()) != nullptr);
        controls.clear();
        QCOMPARE(unnamedControls(setsPage, &controls), QStringList());
        // The fields are read by the labels above them, not by their placeholders.
        QVERIFY2(
            controls.contains(QStringLiteral("Name of Polyvane Set")), qPrintable(controls.join(QLatin1Char(','))));
        QVERIFY2(controls.contains(QStringLiteral("Search sensors")), qPrintable(controls.join(QLatin1Char(','))));
        QVERIFY(!QAccessible::isActive());
    }

    void detailsOfAllServers_data() { ThemedGallery::addThemeRows(); }

    void detailsOfAllServers()
    {
        QFETCH(bool, dark);
        int down = 0;
        const auto opened = openWindow(dark, true, &down);
        QVERIFY(opened);
        PolyvaneWindow &window = *opened;
        const auto *downCounter = window.findChild<StatusWidget *>(QStringLiteral("downStatus"));
        QCOMPARE(downCounter->countText(), QString::number(down));
        auto *details = qobject_cast<PolyvaneDetailsView *>(window.currentPage());
        QVERIFY(details);
        QTRY_VERIFY_WITH_TIMEOUT(details->tableView()->model()->rowCount() > 10, TestWaits::bound);
        QCOMPARE(details->errorBanner()->lines(),
            QStringList { QStringLiteral("Lab (%1) - %2").arg(m_second->user(), connectionErrorText(1)) });
        QTest::qWait(300);
        keepPicture(window.grab().toImage(),
            dark ? QStringLiteral("polyvane-details-table-dark") : QStringLiteral("polyvane-details-table-light"));
        lingerForGallery();
    }

    void detailsTreeOfAllServers_data() { ThemedGallery::addThemeRows(); }

    // The servers as rows, the first one open on its sensors, one of them chosen and shown beside the tree.
    void detailsTreeOfAllServers()
    {
        QFETCH(bool, dark);
        const auto opened = openWindow(dark, false);
        QVERIFY(opened);
        PolyvaneWindow &window = *opened;
        auto *details = qobject_cast<PolyvaneDetailsView *>(window.currentPage());
        QVERIFY(details && details->isTreeMode());
        PolyvaneListModel *servers = details->serverList();
        QTRY_VERIFY_WITH_TIMEOUT(
            servers->index(0).data(PolyvaneListModel::SensorCountRole).toInt() > 0, TestWaits::bound);
        servers->setData(servers->index(0), true, PolyvaneListModel::ExpandedRole);
        // The tree lays its rows out again as the server's sensors come in: the cell is clicked once it stands still.
        QQuickItem *cell = nullptr;
        QRectF lastPlace;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                cell = firstSensorCell(details->treePage()->rootObject());
                const QRectF place = cell ? cell->mapRectToScene(cell->boundingRect()) : QRectF();
                const bool still = !place.isEmpty() && place == lastPlace;
                lastPlace = place;
                return still;
            }(),
            TestWaits::bound);
        QTest::mouseClick(details->treePage(), Qt::LeftButton, {},
            cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint());
        QTRY_VERIFY(details->sensorPage()->isVisible());
        QTest::qWait(1000);
        keepPicture(window.grab().toImage(),
            dark ? QStringLiteral("polyvane-details-tree-dark") : QStringLiteral("polyvane-details-tree-light"));
        lingerForGallery();
    }

    // The details tree from the keyboard alone: Tab lands on the first server, Right opens it, Tab goes on into its
    // sensors, Enter opens the current one beside the tree, and Tab after the last stop leaves the tree.
    void detailsTreeWorksFromTheKeyboard()
    {
        const auto window = openDetailsTree();
        QVERIFY(window);
        auto *details = qobject_cast<PolyvaneDetailsView *>(window->currentPage());
        PolyvaneListModel *servers = details->serverList();
        QQuickWidget *tree = details->treePage();
        const auto focused = [tree] {
            QQuickItem *item = tree->quickWindow()->activeFocusItem();
            return item ? item->objectName() : QString();
        };
        QTRY_VERIFY(findItem(tree->rootObject(), QStringLiteral("serverRow")));
        tree->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(focused(), QStringLiteral("serverRow"));
        QTest::keyClick(tree, Qt::Key_Right);
        QTRY_VERIFY(servers->index(0).data(PolyvaneListModel::ExpandedRole).toBool());
        QTest::keyClick(tree, Qt::Key_Tab);
        QTRY_COMPARE(focused(), QStringLiteral("sensorCell"));
        QVERIFY(!details->sensorPage()->isVisible());
        QTest::keyClick(tree, Qt::Key_Return);
        QTRY_VERIFY(details->sensorPage()->isVisible());
        QTest::keyClick(tree, Qt::Key_Left);
        QTest::keyClick(tree, Qt::Key_Tab);
        QTRY_VERIFY(!tree->hasFocus());
    }

    // A screen reader reads each server of the details tree as a tree item with its user and count, and the sensors
    // of an open server as its items with their state and last value; pressing one shows its page.
    void detailsTreeReachesAScreenReader()
    {
        const auto window = openDetailsTree();
        QVERIFY(window);
        auto *details = qobject_cast<PolyvaneDetailsView *>(window->currentPage());
        PolyvaneListModel *servers = details->serverList();
        QAccessible::setActive(true);
        const QString name = servers->index(0).data(Qt::DisplayRole).toString();
        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(details->treePage());
        QAccessibleInterface *server = nullptr;
        QTRY_VERIFY((server = AccessibleNames::findNamed(page, name)) != nullptr);
        QCOMPARE(server->role(), QAccessible::TreeItem);
        const QString count = servers->index(0).data(PolyvaneListModel::SensorCountRole).toString();
        QVERIFY2(server->text(QAccessible::Description).endsWith(QStringLiteral("(%1)").arg(count)),
            qPrintable(server->text(QAccessible::Description)));
        QVERIFY(!server->text(QAccessible::Description).contains(QLatin1Char('<')));
        // The row's own labels are not read a second time.
        QCOMPARE(itemsWithRole(server, QAccessible::StaticText).size(), 0);
        QVERIFY(itemsWithRole(server, QAccessible::ListItem).isEmpty());

        server->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(servers->index(0).data(PolyvaneListModel::ExpandedRole).toBool());
        QQuickItem *cell = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (cell = firstSensorCell(details->treePage()->rootObject())) != nullptr, TestWaits::bound);
        QAccessibleInterface *sensor = nullptr;
        QTRY_VERIFY((sensor = AccessibleNames::findNamed(QAccessible::queryAccessibleInterface(details->treePage()),
                         cell->property("display").toString()))
            != nullptr);
        QCOMPARE(sensor->role(), QAccessible::ListItem);
        QVERIFY2(sensor->text(QAccessible::Description).startsWith(statusText(cell->property("status").toInt())),
            qPrintable(sensor->text(QAccessible::Description)));
        QAccessibleInterface *above = sensor->parent();
        while (above && above->role() != QAccessible::TreeItem)
            above = above->parent();
        QVERIFY(above);
        QCOMPARE(above->text(QAccessible::Name), name);
        sensor->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(details->sensorPage()->isVisible());
        QVERIFY(sensor->state().selected);
    }

    void devicesOfAllServers_data() { ThemedGallery::addThemeRows(); }

    // Overview: both servers' trees, a device of the first chosen through the quick search's jump, its page beside.
    void devicesOfAllServers()
    {
        QFETCH(bool, dark);
        const auto opened = openWindow(dark, false);
        QVERIFY(opened);
        PolyvaneWindow &window = *opened;
        QTest::mouseClick(window.navigationWidget()->button(Navigator::PolyvaneDevicesPage), Qt::LeftButton);
        auto *devices = qobject_cast<PolyvaneDevicesView *>(window.currentPage());
        QVERIFY(devices);
        const TreeFacts facts = findTreeFacts(m_first);
        VraxObject device;
        device.setAccountSqlId(firstServerId);
        device.setObjId(facts.devices.first());
        device.setParentId(facts.sourceGroup);
        // The tree loads what lies above the device as the rows are opened.
        QTRY_VERIFY_WITH_TIMEOUT(openTowards(devices, firstServerId, facts.sourceGroup), TestWaits::bound);
        window.jumpToObject(device);
        QTRY_COMPARE_WITH_TIMEOUT(
            devices->currentIndex().data(Qt::UserRole + 4).toInt(), device.objId(), TestWaits::bound);
        devices->treeView()->expand(devices->proxy()->index(1, 0));
        QTest::qWait(1500);
        keepPicture(window.grab().toImage(),
            dark ? QStringLiteral("polyvane-devices-dark") : QStringLiteral("polyvane-devices-light"));
        lingerForGallery();
    }

    void dashboardOfAllServers_data() { ThemedGallery::addThemeRows(); }

    // The first start's example tiles over the simulated servers and the example set: each kind of tile.
    void dashboardOfAllServers()
    {
        QFETCH(bool, dark);
        QQuickWidget *page = nullptr;
        const auto window = openDashboard(dark, &page);
        QVERIFY(window && page);
        QCOMPARE(window->currentView(), int(PolyvaneWindow::DASHBOARD_VIEW));
        QVERIFY(page->errors().isEmpty());
        auto *model = qobject_cast<DashboardWidgetModel *>(PolyvaneSingleton::instance()->dashboardWidgetModel());
        QTRY_VERIFY_WITH_TIMEOUT(model && model->isReady(), TestWaits::bound);
        // Five example tiles and the add tile.
        QCOMPARE(model->rowCount(), 6);
        // The tiles over servers show what the servers report.
        const auto donut = model->widgetStorage()->widgetData(1).dynamicCast<DonutWidgetData>();
        QVERIFY(donut);
        const int down = fetchStatus(CentralInformationManager::instance()->account(firstServerId)).alarms()
            + fetchStatus(CentralInformationManager::instance()->account(secondServerId)).alarms();
        QCOMPARE(donut->statusCounts().toList().at(0).toInt(), down);
        // The tile's ring follows its data object's counts and shown states.
        QQuickItem *donutTile = findItem(page->rootObject(), QStringLiteral("widgetTile1"));
        QVERIFY(donutTile);
        QQuickItem *chart = findItem(donutTile, QStringLiteral("donutChart"));
        QVERIFY(chart);
        QAbstractSeries *ring = nullptr;
        QVERIFY(QMetaObject::invokeMethod(chart, "series", Q_RETURN_ARG(QAbstractSeries *, ring), Q_ARG(int, 0)));
        const auto *series = qobject_cast<DonutSeries *>(ring);
        QVERIFY(series);
        QTRY_COMPARE(series->statusCounts(), donut->statusCounts());
        QCOMPARE(series->visibleStatuses().toList().size(), donut->visibleStatuses().toList().size());
        QTest::qWait(2500);
        keepPicture(page->grabFramebuffer(),
            dark ? QStringLiteral("polyvane-dashboard-dark") : QStringLiteral("polyvane-dashboard-light"));
        // The add-widget dialog over the same servers.
        QVERIFY(QMetaObject::invokeMethod(page->rootObject(), "openAddDialog"));
        QTest::qWait(800);
        keepPicture(page->grabFramebuffer(),
            dark ? QStringLiteral("polyvane-add-dialog-dark") : QStringLiteral("polyvane-add-dialog-light"));
        const QByteArray seconds = qgetenv("VRAX_GALLERY_SECONDS");
        if (!seconds.isEmpty())
            QTest::qWait(seconds.toInt() * 1000);
    }

    void statisticsOfAllServers_data() { ThemedGallery::addThemeRows(); }

    // One row per account with what its server reported, the totals under them.
    void statisticsOfAllServers()
    {
        QFETCH(bool, dark);
        const auto opened = openWindow(dark, false);
        QVERIFY(opened);
        PolyvaneWindow &window = *opened;
        QTest::mouseClick(window.navigationWidget()->button(Navigator::PolyvaneStatisticsPage), Qt::LeftButton);
        auto *page = qobject_cast<SensorsReportWidget *>(window.currentPage());
        QVERIFY(page);
        // The replies the queued polls would bring, the refused login among them.
        CentralInformationManager::instance()->account(failingServerId)->setValidity(true, VraxError::None);
        const int down = applyStatuses();
        QCOMPARE(page->totalsModel()->index(0, SensorsReportModel::ColumnSensorDown).data().toInt(), down);
        const QAbstractItemModel *rows = page->model();
        QCOMPARE(rows->rowCount(), 3);
        for (int row = 0; row < rows->rowCount(); ++row) {
            const bool failing = rows->index(row, 0).data(Qt::UserRole).toInt() == failingServerId;
            QCOMPARE(rows->index(row, SensorsReportModel::ColumnValid).data().toString(),
                failing ? QStringLiteral("No") : QStringLiteral("Yes"));
        }
        QTest::qWait(300);
        keepPicture(window.grab().toImage(),
            dark ? QStringLiteral("polyvane-statistics-dark") : QStringLiteral("polyvane-statistics-light"));
        lingerForGallery();
    }

    void dashboardTilesMoveAndListTheirSources_data() { ThemedGallery::addThemeRows(); }

    // A tile dragged by its title bar, the server list of a donut over several servers, and the kitten tile.
    void dashboardTilesMoveAndListTheirSources()
    {
        QFETCH(bool, dark);
        // A dashboard of its own: a donut and a list over all three servers, the kitten over the two that answer.
        DashboardWidgetStorage *storage = DashboardWidgetStorage::instance();
        storage->clearWidgets();
        const QVariantList allServers { firstServerId, secondServerId, failingServerId };
        storage->addStatusCountWidget(
            QStringLiteral("All servers"), int(PolyvaneGlobals::WidgetType::Donut), QVariantList(), allServers);
        storage->addStatusCountWidget(
            QStringLiteral("Server list"), int(PolyvaneGlobals::WidgetType::List), QVariantList(), allServers);
        storage->addStatusCountWidget(QStringLiteral("Meow"), int(PolyvaneGlobals::WidgetType::Kitten), QVariantList(),
            QVariantList { firstServerId, secondServerId });
        QQuickWidget *page = nullptr;
        const auto window = openDashboard(dark, &page);
        QVERIFY(window && page);
        auto *model = qobject_cast<DashboardWidgetModel *>(PolyvaneSingleton::instance()->dashboardWidgetModel());
        QTRY_VERIFY_WITH_TIMEOUT(model && model->isReady(), TestWaits::bound);
        QCOMPARE(model->rowCount(), 4);
        QTest::qWait(1500);
        QQuickItem *root = page->rootObject();
        QSignalSpy jumps(root, SIGNAL(jumpTo(int, int, int, int)));

        // The kitten: no title, the emblem in the colour of the first state that counts sensors.
        QQuickItem *kittenTile = findItem(root, QStringLiteral("widgetTile2"));
        QVERIFY(kittenTile);
        QQuickItem *emblem = findItem(kittenTile, QStringLiteral("kittenEmblem"));
        QVERIFY(emblem);
        const auto kitten = storage->widgetData(2).dynamicCast<DonutWidgetData>();
        const QVariantList counts = kitten->statusCounts().toList();
        const QStringList tints { "#e30613", "#e30613", "#e67278", "#f5c500", "#f59c00", "#b8c419", "#477ec0",
            "#878787" };
        int first = 0;
        while (first < counts.size() && counts.at(first).toInt() == 0)
            ++first;
        QVERIFY(first < counts.size());
        QTRY_COMPARE(emblem->property("tint").value<QColor>(), QColor(tints.at(first)));

        // The donut over all three servers, one of them refusing the login: its button lists them.
        QQuickItem *donutTile = findItem(root, QStringLiteral("widgetTile0"));
        QQuickItem *selection = findItem(donutTile, QStringLiteral("selectionButton"));
        QVERIFY(selection);
        QVERIFY(findItem(selection, QStringLiteral("selectionOfflineIcon"))->isVisible());
        clickItem(page, selection);
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = findItem(root->window()->contentItem(), QStringLiteral("serverListPopupList"))) != nullptr
            && list->isVisible());
        QTest::qWait(400);
        keepPicture(page->grabFramebuffer(),
            dark ? QStringLiteral("polyvane-server-list-dark") : QStringLiteral("polyvane-server-list-light"));
        const auto donut = storage->widgetData(0).dynamicCast<DonutWidgetData>();
        const int failingRow = donut->idsForAccounts().toList().indexOf(failingServerId);
        QVERIFY(failingRow >= 0);
        QQuickItem *failing = findItem(list, QStringLiteral("serverListPopupRow%1").arg(failingRow));
        QVERIFY(failing);
        clickItem(page, failing);
        QTRY_COMPARE(jumps.size(), 1);
        QCOMPARE(jumps.first(), (QList<QVariant> { -1, failingServerId, -1, -1 }));
        QTRY_VERIFY(!list->isVisible());

        // The first tile dragged by its title bar onto the third.
        const QSharedPointer<BaseWidgetData> dragged = storage->widgetData(0);
        QQuickItem *handle = findItem(findItem(root, QStringLiteral("widgetTile0")), QStringLiteral("tileDragArea"));
        QQuickItem *target = findItem(root, QStringLiteral("widgetTile2"));
        QVERIFY(handle && target);
        const QPoint from = handle->mapToScene(QPointF(handle->width() / 3, handle->height() / 2)).toPoint();
        const QPoint to = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint()
            - QPoint(0, int(target->height() / 2 - handle->height() / 2));
        QTest::mousePress(page, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 20; ++step) {
            QTest::mouseMove(page, from + (to - from) * step / 20);
            QTest::qWait(15);
        }
        QTest::qWait(300);
        keepPicture(page->grabFramebuffer(),
            dark ? QStringLiteral("polyvane-dragged-tile-dark") : QStringLiteral("polyvane-dragged-tile-light"));
        QTest::mouseRelease(page, Qt::LeftButton, {}, to);
        QTRY_COMPARE(storage->widgetData(2), dragged);
        QCOMPARE(model->rowCount(), 4);
        QTest::qWait(800);
        keepPicture(page->grabFramebuffer(),
            dark ? QStringLiteral("polyvane-kitten-dark") : QStringLiteral("polyvane-kitten-light"));
        // Nothing moves onto the add tile's place.
        const QSharedPointer<BaseWidgetData> last = storage->widgetData(2);
        model->move(2, 3);
        QCOMPARE(storage->widgetData(2), last);
        lingerForGallery();
    }

    // A screen reader follows the focus only to a control its parent counts among its children: one it cannot place
    // it takes for a control that is gone, and says nothing. So on each page of Qt Quick, as on the widgets' pages.
    void quickPagesKeepEveryControlAmongItsParentsChildren()
    {
        QQuickWidget *dashboard = nullptr;
        const auto window = openTwoTileDashboard(&dashboard);
        QVERIFY(window && dashboard);
        QAccessible::setActive(true);
        QTRY_VERIFY(findItem(dashboard->rootObject(), QStringLiteral("widgetTile1")));
        const auto detachedOn = [&window](const QString &page) {
            QStringList faults;
            for (const QString &control : AccessibleNames::census(window.get()).detached)
                faults << page + QStringLiteral(": ") + control;
            return faults;
        };
        QStringList faults = detachedOn(QStringLiteral("dashboard"));
        QVERIFY(QMetaObject::invokeMethod(dashboard->rootObject(), "openAddDialog"));
        QObject *dialog = dashboard->rootObject()->findChild<QObject *>(QStringLiteral("addDialog"));
        QTRY_VERIFY(dialog && dialog->property("opened").toBool());
        faults << detachedOn(QStringLiteral("add dialog"));
        QMetaObject::invokeMethod(dialog, "close");

        const QList<int> stored { storeSet(QStringLiteral("Core &amp; edge"), { 1001 }) };
        const auto removeStored = qScopeGuard([&stored] { removeSets(stored); });
        QTest::mouseClick(window->navigationWidget()->button(Navigator::PolyvaneSetsPage), Qt::LeftButton);
        QQuickWidget *sets = quickView(QStringLiteral("polyvanesets.qml"));
        QVERIFY(sets);
        // Each row's button reads "Delete", told apart by the set it deletes, as typed.
        const auto deletedSets = [sets] {
            QStringList described;
            for (QAccessibleInterface *button :
                itemsWithRole(QAccessible::queryAccessibleInterface(sets), QAccessible::Button)) {
                if (button->text(QAccessible::Name) == QStringLiteral("Delete"))
                    described << button->text(QAccessible::Description);
            }
            return described;
        };
        QTRY_VERIFY2(
            deletedSets().contains(QStringLiteral("Core & edge")), qPrintable(deletedSets().join(QLatin1Char(','))));
        faults << detachedOn(QStringLiteral("sets"));

        QTest::mouseClick(window->navigationWidget()->button(Navigator::PolyvaneDetailsPage), Qt::LeftButton);
        auto *details = qobject_cast<PolyvaneDetailsView *>(window->currentPage());
        QVERIFY(details && details->isTreeMode());
        QTRY_VERIFY_WITH_TIMEOUT(
            details->serverList()->index(0).data(PolyvaneListModel::SensorCountRole).toInt() > 0, TestWaits::bound);
        faults << detachedOn(QStringLiteral("details"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A screen reader reads each tile as an item of the dashboard's list, by its title with what it shows: a donut's
    // counts, a list's servers with theirs (on the tile and each a list item of the tile in the order shown), and
    // the tile's buttons by their action.
    void dashboardTilesReachAScreenReader()
    {
        DashboardWidgetStorage *storage = DashboardWidgetStorage::instance();
        QQuickWidget *page = nullptr;
        const auto window = openTwoTileDashboard(&page);
        QVERIFY(window && page);
        QAccessible::setActive(true);

        const auto donut = storage->widgetData(0).dynamicCast<DonutWidgetData>();
        QVERIFY(donut);
        QTRY_VERIFY(donut->statusCounts().toList().at(0).toInt() > 0);
        const int down = donut->statusCounts().toList().at(0).toInt();
        QQuickItem *donutTile = nullptr;
        QTRY_VERIFY((donutTile = findItem(page->rootObject(), QStringLiteral("widgetTile0"))) != nullptr);
        QAccessibleInterface *donutNode = QAccessible::queryAccessibleInterface(donutTile);
        QVERIFY(donutNode);
        QCOMPARE(donutNode->role(), QAccessible::ListItem);
        QCOMPARE(donutNode->text(QAccessible::Name), QStringLiteral("Both servers"));
        QTRY_VERIFY2(donutNode->text(QAccessible::Description).startsWith(QStringLiteral("%1 Down").arg(down)),
            qPrintable(donutNode->text(QAccessible::Description)));
        // The tile is found from the page down, as a screen reader walks it.
        QCOMPARE(
            AccessibleNames::findNamed(QAccessible::queryAccessibleInterface(page), QStringLiteral("Both servers")),
            donutNode);
        QVERIFY(AccessibleNames::findNamed(donutNode, QStringLiteral("Edit Widget")));

        QQuickItem *listTile = findItem(page->rootObject(), QStringLiteral("widgetTile1"));
        QVERIFY(listTile);
        QAccessibleInterface *listNode = QAccessible::queryAccessibleInterface(listTile);
        QCOMPARE(listNode->text(QAccessible::Name), QStringLiteral("Server list"));
        QList<QAccessibleInterface *> rows;
        QTRY_COMPARE((rows = itemsWithRole(listNode, QAccessible::ListItem)).size(), 2);
        const Account *first = CentralInformationManager::instance()->account(firstServerId);
        QCOMPARE(rows.first()->text(QAccessible::Name), first->name());
        QCOMPARE(rows.last()->text(QAccessible::Name),
            CentralInformationManager::instance()->account(secondServerId)->name());
        QReadLocker locker(first->lock());
        const int firstUp = first->currentStatus()->upSens();
        locker.unlock();
        QVERIFY(firstUp > 0);
        QVERIFY2(rows.first()->text(QAccessible::Description).contains(QStringLiteral("%1 Up").arg(firstUp)),
            qPrintable(rows.first()->text(QAccessible::Description)));
        // The tile itself, where Tab lands, reads what it shows: each row by its name and counts, from the top.
        const auto spoken = [](QAccessibleInterface *row) -> QString {
            return row->text(QAccessible::Name) + QStringLiteral(", ") + row->text(QAccessible::Description);
        };
        QTRY_COMPARE(listNode->text(QAccessible::Description),
            spoken(rows.first()) + QStringLiteral(". ") + spoken(rows.last()));
        // The server's name leads to its window, pressed by a screen reader as by a click.
        const QList<QAccessibleInterface *> links = itemsWithRole(rows.first(), QAccessible::Link);
        QCOMPARE(links.size(), 1);
        QCOMPARE(links.first()->text(QAccessible::Name), first->name());
        QSignalSpy jumps(page->rootObject(), SIGNAL(jumpTo(int, int, int, int)));
        links.first()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(jumps.size(), 1);
        QCOMPARE(jumps.first(), (QList<QVariant> { -1, firstServerId, -1, -1 }));
        storage->clearWidgets();
    }

    void dashboardKeysLeaveThePage_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    }

    // Tab walks into the dashboard and through its tiles' buttons; three stops in, the key leaves the page for
    // another control of the window, and F10 opens the first menu from inside the page.
    void dashboardKeysLeaveThePage()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        DashboardWidgetStorage *storage = DashboardWidgetStorage::instance();
        QQuickWidget *page = nullptr;
        const auto window = openTwoTileDashboard(&page);
        QVERIFY(window && page);
        QTRY_VERIFY(findItem(page->rootObject(), QStringLiteral("selectionButton")));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get(), TestWaits::bound));
        page->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(page->hasFocus());
        // Buttons by what a screen reader reads them as: the donut's state toggles are check boxes.
        QStringList stops;
        int buttons = 0;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QQuickItem *focused = page->quickWindow()->activeFocusItem();
            QVERIFY2(QApplication::focusWidget() == page && focused, qPrintable(stops.join(QLatin1Char(','))));
            stops << QString::fromLatin1(focused->metaObject()->className());
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(focused);
            buttons += node && (node->role() == QAccessible::Button || node->role() == QAccessible::CheckBox) ? 1 : 0;
        }
        QVERIFY2(buttons >= 2, qPrintable(stops.join(QLatin1Char(','))));

        // A server's name in the list tile is reached by Tab too, and Return follows it.
        QSignalSpy jumps(page->rootObject(), SIGNAL(jumpTo(int, int, int, int)));
        for (int i = 0; i < 20 && page->quickWindow()->activeFocusItem()->objectName() != QLatin1String("rowName"); ++i)
            QTest::keyClick(page, Qt::Key_Tab);
        QCOMPARE(page->quickWindow()->activeFocusItem()->objectName(), QStringLiteral("rowName"));
        QTest::keyClick(page, Qt::Key_Return);
        QCOMPARE(jumps.size(), 1);
        QCOMPARE(jumps.first().at(1).toInt(), firstServerId);

        QTest::keyClick(page, Qt::Key_F10);
        QMenu *file = window->menuBar()->actions().first()->menu();
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(file));
        file->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page));

        QTest::keyClick(page, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QWidget *reached = QApplication::focusWidget();
        QVERIFY(reached);
        QVERIFY2(reached != page && !page->isAncestorOf(reached) && window->isAncestorOf(reached),
            reached->metaObject()->className());
        storage->clearWidgets();
    }

    // Tab from the page's entry walks every tile and each of its buttons in the order shown, the list's page buttons
    // among them, ends at the add tile and then leaves the page; each stop is framed while the keyboard is on it.
    void dashboardTabReachesEveryTileAndButton()
    {
        DashboardWidgetStorage *storage = DashboardWidgetStorage::instance();
        storage->clearWidgets();
        const QStringList setTitles { QStringLiteral("Tab set 1"), QStringLiteral("Tab set 2"),
            QStringLiteral("Tab set 3"), QStringLiteral("Tab set 4") };
        QVariantList setIds;
        QList<int> created;
        for (const QString &title : setTitles) {
            created << storeSet(title, { 1001 });
            QVERIFY(created.last() > 0);
            setIds << created.last();
        }
        storage->addStatusCountWidget(QStringLiteral("Both servers"), int(PolyvaneGlobals::WidgetType::Donut),
            QVariantList(), QVariantList { firstServerId, secondServerId });
        storage->addStatusCountWidget(
            QStringLiteral("Set list"), int(PolyvaneGlobals::WidgetType::List), setIds, QVariantList());
        QQuickWidget *page = nullptr;
        const auto window = openDashboard(false, &page);
        QVERIFY(window && page);
        QTRY_VERIFY(findItem(page->rootObject(), QStringLiteral("selectionButton")));
        QTRY_VERIFY(findItem(page->rootObject(), QStringLiteral("pageButton")));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get(), TestWaits::bound));
        page->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(page->hasFocus());
        QTRY_VERIFY(page->quickWindow()->activeFocusItem() != page->quickWindow()->contentItem());

        QStringList stops;
        for (int i = 0; i < 30 && QApplication::focusWidget() == page; ++i) {
            QQuickItem *focused = page->quickWindow()->activeFocusItem();
            QVERIFY2(focused && focused->hasActiveFocus(), qPrintable(stops.join(QLatin1Char(','))));
            stops << spokenName(focused);
            QVERIFY2(framed(focused), qPrintable(stops.join(QLatin1Char(','))));
            QTest::keyClick(page, Qt::Key_Tab);
        }
        // The donut's switchable state toggles come between its edit button and the button naming its servers.
        const QStringList toggles = switchableToggleNames(findItem(page->rootObject(), QStringLiteral("widgetTile0")));
        QVERIFY(!toggles.isEmpty());
        const QStringList expected = QStringList { QStringLiteral("Both servers"), QStringLiteral("Edit Widget") }
            + toggles
            + QStringList { QStringLiteral("2 Servers"), QStringLiteral("Set list"), QStringLiteral("Edit Widget") }
            + setTitles.mid(0, 3)
            + QStringList { QStringLiteral("1/2"), QStringLiteral("Next Page"), QStringLiteral("Add Widget") };
        QCOMPARE(stops, expected);
        QVERIFY(window->isAncestorOf(QApplication::focusWidget()));
        storage->clearWidgets();
        QVERIFY(removeSets(created));
    }

    // In a window too small for all its tiles, each stop Tab reaches is scrolled into view whole, up to the add tile
    // below the shown row; the arrows go from tile to tile, from a tile's control too, and each lands on the tile
    // itself, named and framed, never on the cell that holds it.
    void dashboardKeyboardShowsEachStopWhole()
    {
        DashboardWidgetStorage *storage = DashboardWidgetStorage::instance();
        QQuickWidget *page = nullptr;
        const auto window = openTwoTileDashboard(&page);
        QVERIFY(window && page);
        QQuickItem *grid = findItem(page->rootObject(), QStringLiteral("tileGrid"));
        QVERIFY(grid);
        // Two columns, and the second row cut off by the window's lower edge.
        const QSizeF cell(grid->property("cellWidth").toReal(), grid->property("cellHeight").toReal());
        window->resize(window->width() - int(grid->width()) + int(cell.width() * 2.5),
            window->height() - int(grid->height()) + int(cell.height() * 1.5));
        QTRY_COMPARE(int(grid->width() / cell.width()), 2);
        QTRY_VERIFY(grid->property("contentHeight").toReal() > grid->height());
        QTRY_VERIFY(findItem(page->rootObject(), QStringLiteral("selectionButton")));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get(), TestWaits::bound));
        page->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(page->quickWindow()->activeFocusItem() != page->quickWindow()->contentItem());

        QStringList stops;
        for (int i = 0; i < 30 && QApplication::focusWidget() == page; ++i) {
            QQuickItem *focused = page->quickWindow()->activeFocusItem();
            stops << spokenName(focused);
            QTRY_VERIFY2(
                shownWhole(grid, page->quickWindow()->activeFocusItem()), qPrintable(stops.join(QLatin1Char(','))));
            QTest::keyClick(page, Qt::Key_Tab);
        }
        QCOMPARE(stops.last(), QStringLiteral("Add Widget"));

        page->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(page->quickWindow()->activeFocusItem()->objectName(), QStringLiteral("widgetTile0"));
        QTest::keyClick(page, Qt::Key_Tab);
        QCOMPARE(page->quickWindow()->activeFocusItem()->objectName(), QStringLiteral("editButton"));
        const QList<QPair<Qt::Key, QString>> arrows { { Qt::Key_Right, QStringLiteral("widgetTile1") },
            { Qt::Key_Left, QStringLiteral("widgetTile0") }, { Qt::Key_Down, QStringLiteral("widgetTile2") },
            { Qt::Key_Up, QStringLiteral("widgetTile0") } };
        for (const auto &[key, tile] : arrows) {
            QTest::keyClick(page, key);
            QQuickItem *focused = page->quickWindow()->activeFocusItem();
            QCOMPARE(focused->objectName(), tile);
            QVERIFY2(!spokenName(focused).isEmpty() && framed(focused), qPrintable(tile));
            QTRY_VERIFY2(shownWhole(grid, focused), qPrintable(tile));
        }
        storage->clearWidgets();
    }

    void editButtonOpensTheDialogFromTheKeyboard_data() { addPressKeyRows(); }

    // A tile's edit button is a stop of Tab: each key that presses a button opens the tile's dialog.
    void editButtonOpensTheDialogFromTheKeyboard()
    {
        QFETCH(int, key);
        QQuickWidget *page = nullptr;
        const auto window = openTwoTileDashboard(&page);
        QVERIFY(window && page);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get(), TestWaits::bound));
        page->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(page->quickWindow()->activeFocusItem()->objectName(), QStringLiteral("widgetTile0"));
        QTest::keyClick(page, Qt::Key_Tab);
        QCOMPARE(page->quickWindow()->activeFocusItem()->objectName(), QStringLiteral("editButton"));
        QTest::keyClick(page, Qt::Key(key));
        QObject *dialog = page->rootObject()->findChild<QObject *>(QStringLiteral("addDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        DashboardWidgetStorage::instance()->clearWidgets();
    }

    // Tile titles and the names of their sets read as typed, once, whether the dialog stored them escaped or a
    // file brought them in unescaped.
    void tileTitlesAndSetNamesReadAsTyped()
    {
        DashboardWidgetStorage *storage = DashboardWidgetStorage::instance();
        storage->clearWidgets();
        const int typedSet = storeSet(QStringLiteral("R&amp;D"), { 1001 });
        const int importedSet = storeSet(QStringLiteral("<img src=file:///etc/hostname> lab"), { 1002 });
        QVERIFY(typedSet > 0 && importedSet > 0);
        storage->addStatusCountWidget(QStringLiteral("R&amp;D &lt;b&gt;tile&lt;/b&gt;"),
            int(PolyvaneGlobals::WidgetType::Donut), QVariantList { typedSet }, QVariantList());
        storage->addStatusCountWidget(QStringLiteral("<img src=file:///etc/hostname> <b>list</b>"),
            int(PolyvaneGlobals::WidgetType::Donut), QVariantList { importedSet }, QVariantList());
        QQuickWidget *page = nullptr;
        const auto window = openDashboard(false, &page);
        QVERIFY(window && page);
        auto *model = qobject_cast<DashboardWidgetModel *>(PolyvaneSingleton::instance()->dashboardWidgetModel());
        QTRY_VERIFY_WITH_TIMEOUT(model && model->isReady(), TestWaits::bound);
        const QList<QPair<QString, QString>> tiles { { QStringLiteral("R&D <b>tile</b>"), QStringLiteral("R&D") },
            { QStringLiteral("<img src=file:///etc/hostname> <b>list</b>"),
                QStringLiteral("<img src=file:///etc/hostname> lab") } };
        for (int index = 0; index < tiles.size(); ++index) {
            QQuickItem *tile = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(
                (tile = findItem(page->rootObject(), QStringLiteral("widgetTile%1").arg(index))) != nullptr, 30000);
            QQuickItem *title = findItem(tile, QStringLiteral("tileTitle"));
            QVERIFY(title);
            QCOMPARE(title->property("text").toString(), tiles.at(index).first);
            QCOMPARE(title->property("textFormat").toInt(), int(Qt::PlainText));
            // The button under the donut names its one set, shown as text.
            QQuickItem *selection = findItem(tile, QStringLiteral("selectionButton"));
            QVERIFY(selection);
            QTRY_COMPARE(selection->property("text").toString(), tiles.at(index).second);
        }
        storage->clearWidgets();
        QVERIFY(removeSets({ typedSet, importedSet }));
    }

    // A donut's toggles hold all their rows inside the tile, and the button under the ring stays clear of them,
    // even when it names a set too long for the room.
    void donutTogglesStayClearOfItsSelection()
    {
        QQuickWidget *page = nullptr;
        const auto window = openDashboard(false, &page);
        QVERIFY(window && page);
        DashboardWidgetStorage *storage = DashboardWidgetStorage::instance();
        storage->clearWidgets();
        const int set = storeSet(QStringLiteral("Core switches and firewalls of the northern data centre"), { 1001 });
        QVERIFY(set > 0);
        storage->addStatusCountWidget(
            QStringLiteral("Core"), int(PolyvaneGlobals::WidgetType::Donut), QVariantList { set }, QVariantList());
        QQuickItem *tile = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (tile = findItem(page->rootObject(), QStringLiteral("widgetTile0"))) != nullptr, TestWaits::bound);
        QQuickItem *toggles = nullptr;
        QTRY_VERIFY((toggles = findItem(tile, QStringLiteral("toggleColumn"))) && toggles->isVisible());
        QQuickItem *selection = findItem(tile, QStringLiteral("selectionButton"));
        QVERIFY(selection);
        QTRY_COMPARE(toggles->property("count").toInt(), 8);
        QTRY_VERIFY(toggles->property("contentHeight").toReal() > 0);
        const auto area
            = [](const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        QVERIFY(toggles->property("contentHeight").toReal() <= toggles->height());
        QVERIFY(area(tile).contains(area(toggles)));
        QVERIFY2(!area(toggles).intersects(area(selection)), qPrintable(selection->property("text").toString()));
        storage->clearWidgets();
        QVERIFY(removeSets({ set }));
    }

    // The first search of a new set lays out what it found: the count beside the field, the table under the hint,
    // the buttons under the table.
    void firstSearchOfTheSetsPagePlacesItsResults()
    {
        const auto opened = openWindow(false, false);
        QVERIFY(opened);
        QTest::mouseClick(opened->navigationWidget()->button(Navigator::PolyvaneSetsPage), Qt::LeftButton);
        QQuickWidget *view = quickView(QStringLiteral("polyvanesets.qml"));
        QVERIFY(view);
        QObject *page = nullptr;
        QTRY_VERIFY((page = view->rootObject()->property("page").value<QObject *>()) != nullptr);
        QObject *search = page->property("editor").value<QObject *>()->property("search").value<QObject *>();
        auto item = [search](const char *name) { return search->property(name).value<QQuickItem *>(); };
        const auto box = [](QQuickItem *shown) { return shown->mapRectToScene(shown->boundingRect()); };
        item("searchField")->setProperty("text", QStringLiteral("Probe Health"));
        QVERIFY(QMetaObject::invokeMethod(search, "startSearch"));
        QTRY_VERIFY_WITH_TIMEOUT(search->property("resultCount").toInt() > 0, TestWaits::bound);
        QQuickItem *table = item("table");
        QTRY_VERIFY(table->isVisible() && table->height() > table->property("headerHeight").toInt());
        QTRY_VERIFY(box(item("countLine")).left() >= box(item("searchField")).right());
        QTRY_VERIFY(box(item("selectAll")).top() >= box(table).bottom());
        QVERIFY(box(table).top() > box(item("searchField")).bottom());
        QVERIFY(box(item("addButton")).top() >= box(table).bottom());
    }

    void setsPageFitsANarrowWindow_data() { InterfaceLanguage::addLanguageRows(); }

    // A window about as narrow as a small screen with large fonts leaves it (1024 x 768 at 120 dpi: 819 of the
    // window's own pixels): the name and search fields give way so that Cancel and Save stay inside the page.
    void setsPageFitsANarrowWindow()
    {
        QFETCH(QString, language);
        const InterfaceLanguage shown(language);
        QVERIFY(shown.shows(language));
        const auto opened = openWindow(false, false);
        QVERIFY(opened);
        opened->resize(790, 614);
        QTest::mouseClick(opened->navigationWidget()->button(Navigator::PolyvaneSetsPage), Qt::LeftButton);
        QQuickWidget *view = quickView(QStringLiteral("polyvanesets.qml"));
        QVERIFY(view);
        QObject *page = nullptr;
        QTRY_VERIFY((page = view->rootObject()->property("page").value<QObject *>()) != nullptr);
        auto *save = page->property("editor").value<QObject *>()->property("saveButton").value<QQuickItem *>();
        QTRY_VERIFY(save->isVisible() && save->width() > 0);
        QTRY_COMPARE(ScreenFit::unreachableControls(opened.get()).join(QLatin1Char('\n')), QString());
        // A set opened for editing: its sensors' table keeps each row's Remove in view, as the sets' table does.
        auto *elements = static_cast<SetsTabElements *>(SetsTabElements::instance(nullptr, nullptr));
        QTRY_VERIFY(elements->allSetsModel()->rowCount() > 0);
        elements->setSelectedSetRow(0);
        QTRY_VERIFY(elements->activeSetModel()->rowCount() > 0);
        // The sets' table and the set's sensors, each whole inside the page and not scrolling sideways.
        const auto tableFaults = [view] {
            QStringList faults;
            int shown = 0;
            for (QQuickItem *table : view->rootObject()->findChildren<QQuickItem *>()) {
                if (!table->isVisible() || table->width() <= 0 || !table->property("scrollsSideways").isValid())
                    continue;
                ++shown;
                const QRectF place = table->mapRectToScene(table->boundingRect());
                if (place.right() > view->width() || table->property("scrollsSideways").toBool())
                    faults << QStringLiteral("%1 %2 wide at %3 in a page %4 wide")
                                  .arg(QString::fromLatin1(table->parentItem()->metaObject()->className()))
                                  .arg(place.width())
                                  .arg(place.left())
                                  .arg(view->width());
            }
            return shown >= 2 ? faults : QStringList { QStringLiteral("the tables are not shown yet") };
        };
        QTRY_COMPARE(tableFaults(), QStringList());
        elements->setSelectedSetRow(-1);
    }

    void setsStepsStayInViewOnASmallScreen_data() { ThemedGallery::addThemeRows(); }

    // At 1366 x 768 beside a full table of sets, a new set's next steps stay in view: the button that adds the ticked
    // results, then Save.
    void setsStepsStayInViewOnASmallScreen()
    {
        QFETCH(bool, dark);
        const auto opened = openWindow(dark, false);
        QVERIFY(opened);
        opened->resize(1366, 700);
        QList<int> stored;
        for (int i = 0; i < 6; ++i)
            stored << storeSet(QStringLiteral("Set %1").arg(i), { 1001 });
        const auto removeStored = qScopeGuard([&stored] { removeSets(stored); });
        QTest::mouseClick(opened->navigationWidget()->button(Navigator::PolyvaneSetsPage), Qt::LeftButton);
        QQuickWidget *view = quickView(QStringLiteral("polyvanesets.qml"));
        QVERIFY(view);
        QObject *page = nullptr;
        QTRY_VERIFY((page = view->rootObject()->property("page").value<QObject *>()) != nullptr);
        auto *elements = static_cast<SetsTabElements *>(SetsTabElements::instance(nullptr, nullptr));
        QTRY_VERIFY(elements->allSetsModel()->rowCount() >= 6);
        QObject *editor = page->property("editor").value<QObject *>();
        editor->property("nameField").value<QObject *>()->setProperty("text", QStringLiteral("Edge"));
        QObject *search = editor->property("search").value<QObject *>();
        search->property("searchField").value<QObject *>()->setProperty("text", QStringLiteral("Health"));
        QVERIFY(QMetaObject::invokeMethod(search, "startSearch"));
        QTRY_VERIFY_WITH_TIMEOUT(elements->searchResultsModel()->rowCount() > 0, TestWaits::bound);

        const auto shownWhole = [view](QQuickItem *item) {
            const QRectF place = item->mapRectToScene(item->boundingRect());
            return item->isVisible() && QRectF(view->rect()).contains(place);
        };
        auto *selectAll = search->property("selectAll").value<QQuickItem *>();
        auto *add = search->property("addButton").value<QQuickItem *>();
        QTRY_VERIFY(shownWhole(add) && shownWhole(selectAll));
        const auto click = [view](QQuickItem *item) {
            QTest::mouseClick(
                view, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        click(selectAll);
        QTRY_VERIFY(add->isEnabled());
        click(add);
        QTRY_VERIFY(elements->activeSetValid());
        auto *save = editor->property("saveButton").value<QQuickItem *>();
        QTRY_VERIFY(save->isEnabled() && shownWhole(save));
        keepPicture(view->grabFramebuffer(),
            dark ? QStringLiteral("polyvane-sets-small-screen-dark")
                 : QStringLiteral("polyvane-sets-small-screen-light"));
    }

    void setsPage_data() { ThemedGallery::addThemeRows(); }

    // The sets page: the stored sets, one chosen for editing with a search beside it, and a save that fails.
    void setsPage()
    {
        QFETCH(bool, dark);
        const auto opened = openWindow(dark, false);
        QVERIFY(opened);
        PolyvaneWindow &window = *opened;
        const int stored = storeSet(QStringLiteral("Core &amp; edge"), { 1001, 1002 });
        QVERIFY(stored > 0);
        QTest::mouseClick(window.navigationWidget()->button(Navigator::PolyvaneSetsPage), Qt::LeftButton);
        QCOMPARE(window.currentView(), int(PolyvaneWindow::SETS_VIEW));
        QCOMPARE(window.currentPage()->objectName(), QStringLiteral("polyvaneSetsPage"));
        QQuickWidget *view = quickView(QStringLiteral("polyvanesets.qml"));
        QVERIFY(view);
        QVERIFY(view->errors().isEmpty());
        QObject *page = nullptr;
        QTRY_VERIFY((page = view->rootObject()->property("page").value<QObject *>()) != nullptr);
        auto *elements = static_cast<SetsTabElements *>(SetsTabElements::instance(nullptr, nullptr));
        QAbstractItemModel *sets = elements->allSetsModel();
        QTRY_VERIFY(rowOfSet(sets, stored) >= 0);
        // Every cell of the new row is placed, its delete button too.
        QObject *table = page->property("setsTable").value<QObject *>()->property("table").value<QObject *>();
        auto *tableView = table->property("tableView").value<QObject *>();
        QTRY_VERIFY(cellAt(tableView, 3, rowOfSet(sets, stored)));
        // Titles read as typed, and one a file brought in unescaped reads as it stands, never as markup.
        const QString importedTitle = QStringLiteral("<img src=file:///etc/hostname> <b>R&D</b>");
        const int imported = storeSet(importedTitle, { 1003 });
        QVERIFY(imported > 0);
        // The table lays out the new row on later turns of the event loop.
        const auto titleText = [&](int sqlId) {
            return findItem(cellAt(tableView, 0, rowOfSet(sets, sqlId)), QStringLiteral("cellText"));
        };
        const auto shownTitle = [&](int sqlId) {
            QQuickItem *text = titleText(sqlId);
            return text ? text->property("text").toString() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(shownTitle(stored), QStringLiteral("Core & edge"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(shownTitle(imported), importedTitle, 30000);
        for (int sqlId : { stored, imported })
            QCOMPARE(titleText(sqlId)->property("textFormat").toInt(), int(Qt::PlainText));
        elements->deleteSet(rowOfSet(sets, imported));
        QTRY_COMPARE(rowOfSet(sets, imported), -1);
        QTest::qWait(800);
        keepPicture(view->grabFramebuffer(),
            dark ? QStringLiteral("polyvane-sets-dark") : QStringLiteral("polyvane-sets-light"));

        // Chosen for editing: the field shows the title as typed, and typing stores it escaped once.
        QVERIFY(QMetaObject::invokeMethod(page, "chooseRow", Q_ARG(QVariant, rowOfSet(sets, stored))));
        QCOMPARE(elements->selectedSetRow(), rowOfSet(sets, stored));
        QObject *editor = page->property("editor").value<QObject *>();
        auto *nameField = editor->property("nameField").value<QQuickItem *>();
        QCOMPARE(nameField->property("text").toString(), QStringLiteral("Core & edge"));
        nameField->forceActiveFocus();
        QTest::keyClick(view, Qt::Key_End);
        for (const char key : { ' ', '<', 'x', '>' })
            QTest::keyClick(view, key);
        QCOMPARE(elements->activeSetTitle(), QStringLiteral("Core &amp; edge &lt;x&gt;"));
        QCOMPARE(nameField->property("text").toString(), QStringLiteral("Core & edge <x>"));
        // Another set chosen with edits open asks first; the question opens on Cancel, so that Space keeps the edits.
        auto *discard = page->property("discardDialog").value<QObject *>();
        const int other = rowOfSet(sets, stored) == 0 ? 1 : 0;
        QVERIFY(QMetaObject::invokeMethod(page, "chooseRow", Q_ARG(QVariant, other)));
        QTRY_VERIFY(discard->property("opened").toBool());
        QCOMPARE(discard->property("targetRow").toInt(), other);
        QCOMPARE(elements->selectedSetRow(), rowOfSet(sets, stored));
        QTest::qWait(300);
        keepPicture(view->grabFramebuffer(),
            dark ? QStringLiteral("polyvane-sets-discard-dark") : QStringLiteral("polyvane-sets-discard-light"));
        QTest::keyClick(view, Qt::Key_Space);
        QTRY_VERIFY(!discard->property("visible").toBool());
        QCOMPARE(elements->selectedSetRow(), rowOfSet(sets, stored));
        QCOMPARE(elements->activeSetTitle(), QStringLiteral("Core &amp; edge &lt;x&gt;"));
        QObject *search = editor->property("search").value<QObject *>();
        search->property("searchField").value<QObject *>()->setProperty("text", QStringLiteral("Health"));
        QVERIFY(QMetaObject::invokeMethod(search, "startSearch"));
        QTRY_VERIFY_WITH_TIMEOUT(elements->searchResultsModel()->rowCount() > 0, TestWaits::bound);
        QTest::qWait(800);
        keepPicture(view->grabFramebuffer(),
            dark ? QStringLiteral("polyvane-sets-editing-dark") : QStringLiteral("polyvane-sets-editing-light"));

        // A save the sets file cannot take: the edits come back with a notice.
        const QString file = PolyvaneSetsDatabase::path();
        runSqlite3(file, QStringLiteral("ALTER TABLE sets RENAME TO hidden;"));
        QVERIFY(QMetaObject::invokeMethod(editor, "saveRequested"));
        auto *notice = page->property("failureNotice").value<QQuickItem *>();
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), TestWaits::bound);
        runSqlite3(file, QStringLiteral("ALTER TABLE hidden RENAME TO sets;"));
        QCOMPARE(elements->selectedSetRow(), rowOfSet(sets, stored));
        QCOMPARE(nameField->property("text").toString(), QStringLiteral("Core & edge <x>"));
        QVERIFY(editor->property("saveButton").value<QQuickItem *>()->isEnabled());
        QTest::qWait(500);
        keepPicture(view->grabFramebuffer(),
            dark ? QStringLiteral("polyvane-sets-failure-dark") : QStringLiteral("polyvane-sets-failure-light"));

        QueuedSignalSpy updated(PolyvaneSetStorage::instance(), &PolyvaneSetStorage::updatedSet);
        QVERIFY(QMetaObject::invokeMethod(editor, "saveRequested"));
        QTRY_VERIFY(!updated.isEmpty());
        QVERIFY(!notice->isVisible());
        QCOMPARE(runSqlite3(file, QStringLiteral("SELECT title FROM sets WHERE _id=%1;").arg(stored)),
            QStringLiteral("Core &amp; edge &lt;x&gt;"));
        QTRY_COMPARE(
            sets->data(sets->index(rowOfSet(sets, stored), 0)).toString(), QStringLiteral("Core &amp; edge &lt;x&gt;"));
        elements->deleteSet(rowOfSet(sets, stored));
        QTRY_COMPARE(rowOfSet(sets, stored), -1);
        lingerForGallery();
    }

    void sensorChannelPageOfTheAddDialog_data() { ThemedGallery::addThemeRows(); }

    // The add dialog's sensor-channel page: a search, a chosen sensor and two of its channels, saved as a tile.
    void sensorChannelPageOfTheAddDialog()
    {
        QFETCH(bool, dark);
        const auto opened = openWindow(dark, false);
        QVERIFY(opened);
        QTest::mouseClick(opened->navigationWidget()->button(Navigator::PolyvaneDashboardPage), Qt::LeftButton);
        QQuickWidget *view = quickView(QStringLiteral("dashboard.qml"));
        QVERIFY(view);
        auto *model = qobject_cast<DashboardWidgetModel *>(PolyvaneSingleton::instance()->dashboardWidgetModel());
        QTRY_VERIFY_WITH_TIMEOUT(model && model->isReady(), TestWaits::bound);
        const int tiles = model->rowCount();
        QVERIFY(QMetaObject::invokeMethod(view->rootObject(), "openAddDialog"));
        QObject *dialog = view->rootObject()->findChild<QObject *>(QStringLiteral("addDialog"));
        QVERIFY(dialog);
        dialog->findChild<QObject *>(QStringLiteral("sensorChannelChoice"))->setProperty("checked", true);
        QObject *channelPage = dialog->property("sensorChannelPage").value<QObject *>();
        channelPage->property("searchField").value<QObject *>()->setProperty("text", QStringLiteral("Core Health"));
        QVERIFY(QMetaObject::invokeMethod(channelPage, "startSearch"));
        AddDialogSensorTableModel *sensors
            = static_cast<SensorChannelWidgetTabElements *>(SensorChannelWidgetTabElements::instance())
                  ->sensorTableModel();
        QTRY_VERIFY_WITH_TIMEOUT(sensors->rowCount() > 0, TestWaits::bound);
        QVERIFY(sensors->setData(sensors->index(0, 0), true, Qt::UserRole + 15));
        const Sensor chosen = sensors->selectedSensor();
        auto *channels = channelPage->property("channels").value<QObject *>();
        QAbstractItemModel *channelTable = channels->property("channelModel").value<QAbstractItemModel *>();
        QTRY_VERIFY_WITH_TIMEOUT(channelTable->rowCount() >= 2, TestWaits::bound);
        QVERIFY(channelTable->setData(channelTable->index(0, 0), true, Qt::UserRole + 15));
        QVERIFY(channelTable->setData(channelTable->index(1, 0), true, Qt::UserRole + 15));
        QTRY_VERIFY(dialog->property("canSave").toBool());
        QTest::qWait(800);
        keepPicture(view->grabFramebuffer(),
            dark ? QStringLiteral("polyvane-add-channel-dark") : QStringLiteral("polyvane-add-channel-light"));

        // The dialog empties its tables as it closes.
        const QString firstChannel = channelTable->index(0, 0).data().toString();
        QVERIFY(!firstChannel.isEmpty());
        QVERIFY(QMetaObject::invokeMethod(dialog, "save"));
        QTRY_COMPARE(model->rowCount(), tiles + 1);
        const auto tile = model->widgetStorage()->widgetData(tiles - 1).dynamicCast<SensorChannelWidgetData>();
        QVERIFY(tile);
        QCOMPARE(tile->accountSqlId().toInt(), chosen.accountSqlId());
        QCOMPARE(tile->sensorObjId().toInt(), chosen.objId());
        QCOMPARE(tile->channelIdList().size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(
            tile->sensorChannelListModel()->index(0, 0).data().toString(), firstChannel, TestWaits::bound);
        QCOMPARE(channelTable->rowCount(), 0);
        model->widgetStorage()->removeWidget(tiles - 1);
        lingerForGallery();
    }

private:
    // The QML page of the window loaded from that file.
    static QQuickWidget *quickView(const QString &file)
    {
        for (QWidget *shown : QApplication::allWidgets()) {
            auto *quick = qobject_cast<QQuickWidget *>(shown);
            if (quick && quick->source().fileName() == file)
                return quick;
        }
        return nullptr;
    }

    // The placed delegate of a table view's cell, null while it is not placed.
    static QQuickItem *cellAt(QObject *tableView, int column, int row)
    {
        QQuickItem *cell = nullptr;
        QMetaObject::invokeMethod(
            tableView, "itemAtCell", Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(QPoint, QPoint(column, row)));
        return cell;
    }

    static int rowOfSet(const QAbstractItemModel *sets, int sqlId)
    {
        for (int row = 0; row < sets->rowCount(); ++row) {
            if (sets->index(row, 0).data(Qt::UserRole + 10).toInt() == sqlId)
                return row;
        }
        return -1;
    }

    // Removes the sets through the storage's thread; whether all went.
    static bool removeSets(const QList<int> &sqlIds)
    {
        PolyvaneSetStorage *sets = PolyvaneSetStorage::instance();
        QueuedSignalSpy removed(sets, &PolyvaneSetStorage::removedSet);
        for (int sqlId : sqlIds)
            QMetaObject::invokeMethod(
                sets, [sets, sqlId] { sets->removeSet(sqlId); }, Qt::QueuedConnection);
        return QTest::qWaitFor([&] { return removed.size() == sqlIds.size(); }, 30000);
    }

    // A set of the first server's sensors, stored through the storage's thread; its id once stored.
    static int storeSet(const QString &title, const QList<int> &objIds)
    {
        auto *set = new PolyvaneSet;
        set->setTitle(title);
        for (int objId : objIds) {
            Sensor sensor;
            sensor.setObjId(objId);
            sensor.setAccountSqlId(firstServerId);
            set->addSensor(sensor);
        }
        PolyvaneSetStorage *storage = PolyvaneSetStorage::instance();
        QMetaObject::invokeMethod(
            storage, [storage, set] { storage->writeSet(set); }, Qt::QueuedConnection);
        // The window's first start may add the example set meanwhile.
        int sqlId = -1;
        const bool stored = QTest::qWaitFor(
            [&] {
                for (PolyvaneSet *stored : storage->cloneSets()) {
                    if (stored->title() == title)
                        sqlId = stored->sqlId();
                    delete stored;
                }
                return sqlId != -1;
            },
            TestWaits::bound);
        return stored ? sqlId : -1;
    }

    // The window over the servers in that theme, on the table or the tree of the details, with fresh statuses.
    std::unique_ptr<PolyvaneWindow> openWindow(bool dark, bool table, int *down = nullptr)
    {
        applyTheme(dark);
        AppSettings().remove(QStringLiteral("multiCore"));
        AppSettings().setValue(QStringLiteral("multiCore/view"), int(PolyvaneWindow::DETAILS_VIEW));
        if (table)
            AppSettings().setValue(QStringLiteral("multiCore/showTable"), true);
        const int sum = applyStatuses();
        if (down)
            *down = sum;
        auto window = std::make_unique<PolyvaneWindow>();
        window->resize(1280, 720);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get(), TestWaits::bound))
            return nullptr;
        return window;
    }

    // A window on the details tree once its first server's sensors are counted; null when it did not come to that.
    std::unique_ptr<PolyvaneWindow> openDetailsTree()
    {
        auto window = openWindow(false, false);
        auto *details = window ? qobject_cast<PolyvaneDetailsView *>(window->currentPage()) : nullptr;
        const auto counted = [details] {
            return details->serverList()->index(0).data(PolyvaneListModel::SensorCountRole).toInt() > 0;
        };
        if (!details || !details->isTreeMode() || !QTest::qWaitFor(counted, TestWaits::bound))
            return nullptr;
        return window;
    }

    static void lingerForGallery()
    {
        const QByteArray seconds = qgetenv("VRAX_GALLERY_SECONDS");
        if (!seconds.isEmpty())
            QTest::qWait(seconds.toInt() * 1000);
    }

    // The statuses of both reachable servers as their poll would bring them, the third refusing the login; the
    // sum of their down sensors.
    int applyStatuses()
    {
        CentralInformationManager::instance()->account(failingServerId)->setValidity(false, VraxError::InvalidPassword);
        int down = 0;
        for (int sqlId : { firstServerId, secondServerId }) {
            Account *account = CentralInformationManager::instance()->account(sqlId);
            account->setValidity(true, VraxError::None);
            const Status status = fetchStatus(account);
            if (!status.isValid())
                qWarning() << "No status from" << account->displayName();
            down += status.alarms();
            account->applyStatus(status, false);
        }
        return down;
    }

    // A new window on a dashboard of a donut "Both servers" and a list "Server list" over the two servers that
    // answer, once its tiles are made; null when it did not show.
    std::unique_ptr<PolyvaneWindow> openTwoTileDashboard(QQuickWidget **page)
    {
        DashboardWidgetStorage *storage = DashboardWidgetStorage::instance();
        storage->clearWidgets();
        const QVariantList servers { firstServerId, secondServerId };
        storage->addStatusCountWidget(
            QStringLiteral("Both servers"), int(PolyvaneGlobals::WidgetType::Donut), QVariantList(), servers);
        storage->addStatusCountWidget(
            QStringLiteral("Server list"), int(PolyvaneGlobals::WidgetType::List), QVariantList(), servers);
        auto window = openDashboard(false, page);
        auto *model = qobject_cast<DashboardWidgetModel *>(PolyvaneSingleton::instance()->dashboardWidgetModel());
        if (!window || !QTest::qWaitFor([model] { return model && model->isReady(); }, TestWaits::bound))
            return nullptr;
        return window;
    }

    // A new window on its dashboard over the servers in that theme, with fresh statuses; null when it did not show.
    std::unique_ptr<PolyvaneWindow> openDashboard(bool dark, QQuickWidget **page)
    {
        applyTheme(dark);
        AppSettings().remove(QStringLiteral("multiCore"));
        applyStatuses();
        auto window = std::make_unique<PolyvaneWindow>();
        window->resize(1440, 900);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get(), TestWaits::bound))
            return nullptr;
        *page = quickView(QStringLiteral("dashboard.qml"));
        return window;
    }

    static QQuickItem *findItem(QQuickItem *item, const QString &name)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // The names a screen reader reads for the donut's state toggles that Tab reaches: those that count sensors, from
    // the top down.
    static QStringList switchableToggleNames(QQuickItem *item)
    {
        QList<QQuickItem *> toggles;
        QList<QQuickItem *> pending { item };
        while (!pending.isEmpty()) {
            QQuickItem *next = pending.takeFirst();
            if (next->objectName() == QLatin1String("stateToggle") && next->isVisible() && next->isEnabled())
                toggles << next;
            pending << next->childItems();
        }
        std::sort(toggles.begin(), toggles.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        QStringList names;
        for (QQuickItem *toggle : std::as_const(toggles))
            names << QAccessible::queryAccessibleInterface(toggle)->text(QAccessible::Name);
        return names;
    }

    // The controls a user works below this item, shown ones only: the names they are read by go to *names, and the
    // ones read by no name of their own are given back.
    static QStringList unnamedControls(QQuickItem *item, QStringList *names)
    {
        QStringList unnamed;
        if (!item || !item->isVisible())
            return unnamed;
        const bool control = item->activeFocusOnTab() || item->inherits("QQuickAbstractButton")
            || item->inherits("QQuickTextInput") || item->inherits("QQuickComboBox");
        if (control && item->isEnabled()) {
            const QString name = spokenName(item);
            if (name.trimmed().isEmpty())
                unnamed << QStringLiteral("%1 '%2'").arg(
                    QString::fromLatin1(item->metaObject()->className()), item->property("text").toString());
            else
                *names << name;
        }
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children)
            unnamed << unnamedControls(child, names);
        return unnamed;
    }

    // Whether the keyboard's place shows on the item: a tile's frame, or the frame around a button.
    static bool framed(QQuickItem *item)
    {
        if (item->objectName().startsWith(QLatin1String("widgetTile")))
            return item->property("border").value<QObject *>()->property("width").toReal() >= 2;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.cbegin(), children.cend(), [](const QQuickItem *child) {
            return QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String("FocusFrame"))
                && child->isVisible();
        });
    }

    static QString spokenName(QQuickItem *item)
    {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
        return node ? node->text(QAccessible::Name) : QString();
    }

    // The item lies whole inside the part of the grid that is shown.
    static bool shownWhole(QQuickItem *grid, QQuickItem *item)
    {
        const QRectF shown(0, 0, grid->width(), grid->height());
        return shown.contains(item->mapRectToItem(grid, QRectF(0, 0, item->width(), item->height())));
    }

    // The accessible items below this one with that role, depth first.
    static QList<QAccessibleInterface *> itemsWithRole(QAccessibleInterface *parent, QAccessible::Role role)
    {
        QList<QAccessibleInterface *> found;
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            QAccessibleInterface *child = parent->child(i);
            if (child && child->role() == role)
                found << child;
            found << itemsWithRole(child, role);
        }
        return found;
    }

    static void clickItem(QQuickWidget *view, QQuickItem *item)
    {
        QTest::mouseClick(
            view, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    static QQuickItem *firstSensorCell(QQuickItem *item)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == QLatin1String("sensorCell") && item->isVisible()
            && !item->property("loading").toBool())
            return item;
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = firstSensorCell(child))
                return found;
        }
        return nullptr;
    }

    static void applyTheme(bool dark)
    {
        VraxDesktopApplication::instance()->setDarkModeActive(dark);
        applyColorScheme(VraxDesktopApplication::instance(), dark);
        applyApplicationStyleSheet(VraxDesktopApplication::instance(), dark);
    }

    static void addAccount(int sqlId, const QString &name, SimulatedServer &server)
    {
        auto *account = new Account;
        account->setSqlId(sqlId);
        account->setName(name);
        account->setServer(server.url());
        account->setUsername(server.user());
        account->setPasshash(server.passhash());
        CentralInformationManager::instance()->addOrUpdateAccount(account);
    }

    static Status fetchStatus(Account *account)
    {
        GetStatusRequest request(VraxClient::instance(), account);
        QSignalSpy received(&request, &GetStatusRequest::statusReceived);
        QSignalSpy failed(&request, &BaseRequest::error);
        request.go();
        [&] { QTRY_VERIFY(received.count() + failed.count() > 0); }();
        return received.isEmpty() ? Status() : received.first().first().value<Status>();
    }

    SimulatedServer m_first;
    std::unique_ptr<SimulatedServer> m_second;
};

VRAX_APPLICATION_TEST_MAIN(tst_PolyvaneWindowScreens)
#include "tst_polyvanewindowscreens.moc"
