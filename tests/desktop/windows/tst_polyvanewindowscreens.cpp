#include "desktop/api/GetStatusRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/ConnectionErrorText.h"
#include "desktop/dashboard/DashboardWidgetModel.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/dashboard/DonutWidgetData.h"
#include "desktop/dashboard/NavigationMulticoreWidget.h"
#include "desktop/dashboard/PolyvaneDetailsView.h"
#include "desktop/dashboard/PolyvaneDevicesView.h"
#include "desktop/dashboard/PolyvaneListModel.h"
#include "desktop/dashboard/PolyvaneSingleton.h"
#include "desktop/dashboard/PolyvaneTableErrorWidget.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/views/DevicesModel.h"
#include "desktop/views/VraxTableView.h"
#include "desktop/views/VraxTreeView.h"
#include "desktop/widgets/FilterDevicesModel.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "desktop/windows/PolyvaneWindow.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/SimulatedServer.h"
#include "support/SimulatedTreeFacts.h"
#include "support/ThemedGallery.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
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
        auto *details = qobject_cast<PolyvaneDetailsView *>(window.centralWidget());
        QVERIFY(details);
        QTRY_VERIFY_WITH_TIMEOUT(details->tableView()->model()->rowCount() > 10, 15000);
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
        auto *details = qobject_cast<PolyvaneDetailsView *>(window.centralWidget());
        QVERIFY(details && details->isTreeMode());
        PolyvaneListModel *servers = details->serverList();
        QTRY_VERIFY_WITH_TIMEOUT(servers->index(0).data(PolyvaneListModel::SensorCountRole).toInt() > 0, 15000);
        servers->setData(servers->index(0), true, PolyvaneListModel::ExpandedRole);
        QTest::qWait(500);
        QQuickItem *cell = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((cell = firstSensorCell(details->treeQuickView()->rootObject())) != nullptr, 15000);
        QTest::mouseClick(details->treeQuickView(), Qt::LeftButton, {},
            cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint());
        QTRY_VERIFY(details->sensorPage()->isVisible());
        QTest::qWait(1000);
        // The tree is a window of its own inside the view: a grab of the widgets leaves its place empty.
        QImage picture = window.grab().toImage();
        QPainter painter(&picture);
        painter.drawImage(details->treePage()->mapTo(&window, QPoint(0, 0)), details->treeQuickView()->grabWindow());
        painter.end();
        keepPicture(picture,
            dark ? QStringLiteral("polyvane-details-tree-dark") : QStringLiteral("polyvane-details-tree-light"));
        lingerForGallery();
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
        auto *devices = qobject_cast<PolyvaneDevicesView *>(window.centralWidget());
        QVERIFY(devices);
        const TreeFacts facts = findTreeFacts(m_first);
        VraxObject device;
        device.setAccountSqlId(firstServerId);
        device.setObjId(facts.devices.first());
        device.setParentId(facts.sourceGroup);
        // The tree loads what lies above the device as the rows are opened.
        QTRY_VERIFY_WITH_TIMEOUT(openTowards(devices, firstServerId, facts.sourceGroup), 15000);
        window.jumpToObject(device);
        QTRY_COMPARE_WITH_TIMEOUT(devices->currentIndex().data(Qt::UserRole + 4).toInt(), device.objId(), 15000);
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
        applyTheme(dark);
        AppSettings().remove(QStringLiteral("multiCore"));
        for (int sqlId : { firstServerId, secondServerId }) {
            Account *account = CentralInformationManager::instance()->account(sqlId);
            account->setValidity(true, VraxError::None);
            account->applyStatus(fetchStatus(account), false);
        }

        PolyvaneWindow window;
        window.resize(1440, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.currentView(), int(PolyvaneWindow::DASHBOARD_VIEW));
        QQuickView *page = nullptr;
        for (QWindow *shown : QGuiApplication::allWindows()) {
            if (auto *quick = qobject_cast<QQuickView *>(shown))
                page = quick;
        }
        QVERIFY(page);
        QVERIFY(page->errors().isEmpty());
        auto *model = qobject_cast<DashboardWidgetModel *>(PolyvaneSingleton::instance()->dashboardWidgetModel());
        QTRY_VERIFY_WITH_TIMEOUT(model && model->isReady(), 15000);
        // Five example tiles and the add tile.
        QCOMPARE(model->rowCount(), 6);
        // The tiles over servers show what the servers report.
        const auto donut = model->widgetStorage()->widgetData(1).dynamicCast<DonutWidgetData>();
        QVERIFY(donut);
        const int down = fetchStatus(CentralInformationManager::instance()->account(firstServerId)).alarms()
            + fetchStatus(CentralInformationManager::instance()->account(secondServerId)).alarms();
        QCOMPARE(donut->statusCounts().toList().at(0).toInt(), down);
        QTest::qWait(2500);
        keepPicture(page->grabWindow(),
            dark ? QStringLiteral("polyvane-dashboard-dark") : QStringLiteral("polyvane-dashboard-light"));
        // The add-widget dialog over the same servers.
        QVERIFY(QMetaObject::invokeMethod(page->rootObject(), "openAddDialog"));
        QTest::qWait(800);
        keepPicture(page->grabWindow(),
            dark ? QStringLiteral("polyvane-add-dialog-dark") : QStringLiteral("polyvane-add-dialog-light"));
        const QByteArray seconds = qgetenv("VRAX_GALLERY_SECONDS");
        if (!seconds.isEmpty())
            QTest::qWait(seconds.toInt() * 1000);
    }

private:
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
        if (!QTest::qWaitForWindowExposed(window.get()))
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

    // Opens the loaded rows above the object; true once the object's row is there.
    static bool openTowards(PolyvaneDevicesView *view, int sqlId, int objId)
    {
        if (view->model()->indexForObject(objId, sqlId).isValid())
            return true;
        QList<QModelIndex> open { view->proxy()->index(view->accountIds().indexOf(sqlId), 0) };
        while (!open.isEmpty()) {
            const QModelIndex row = open.takeFirst();
            if (!view->proxy()->hasChildren(row))
                continue;
            if (!view->treeView()->isExpanded(row)) {
                view->treeView()->expand(row);
                continue;
            }
            for (int child = 0; child < view->proxy()->rowCount(row); ++child) {
                const QModelIndex next = view->proxy()->index(child, 0, row);
                if (next.data(Qt::UserRole + 2).toInt() != Vrax::DeviceType)
                    open.append(next);
            }
        }
        return false;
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
