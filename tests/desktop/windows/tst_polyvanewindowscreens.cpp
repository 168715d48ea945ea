#include "desktop/api/GetStatusRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/dashboard/ConnectionErrorText.h"
#include "desktop/dashboard/DashboardWidgetModel.h"
#include "desktop/dashboard/DashboardWidgetStorage.h"
#include "desktop/dashboard/DonutWidgetData.h"
#include "desktop/dashboard/PolyvaneDetailsView.h"
#include "desktop/dashboard/PolyvaneSingleton.h"
#include "desktop/dashboard/PolyvaneTableErrorWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/views/VraxTableView.h"
#include "desktop/widgets/StatusWidget.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "desktop/windows/PolyvaneWindow.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/KeptPicture.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>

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
        applyTheme(dark);
        AppSettings().remove(QStringLiteral("multiCore"));
        AppSettings().setValue(QStringLiteral("multiCore/view"), int(PolyvaneWindow::DETAILS_VIEW));
        Account *failing = CentralInformationManager::instance()->account(failingServerId);
        failing->setValidity(false, VraxError::InvalidPassword);
        int down = 0;
        for (int sqlId : { firstServerId, secondServerId }) {
            Account *account = CentralInformationManager::instance()->account(sqlId);
            account->setValidity(true, VraxError::None);
            const Status status = fetchStatus(account);
            QVERIFY(status.isValid());
            down += status.alarms();
            account->applyStatus(status, false);
        }

        PolyvaneWindow window;
        window.resize(1280, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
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
        const QByteArray seconds = qgetenv("VRAX_GALLERY_SECONDS");
        if (!seconds.isEmpty())
            QTest::qWait(seconds.toInt() * 1000);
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
