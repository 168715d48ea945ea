// The links of the sensor page in every view that shows one: the origin of a trigger the sensor inherits leads to
// that device of the same server, whichever list the sensor was picked from.
#include "ViewTestSupport.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dashboard/PolyvaneDetailsView.h"
#include "desktop/pages/ObjectTriggerWidget.h"
#include "desktop/pages/SensorWidget.h"
#include "desktop/pages/TriggersAndNotifications.h"
#include "desktop/storage/Account.h"
#include "desktop/storage/LocalDatabaseFixture.h"
#include "desktop/views/AlarmsView.h"
#include "desktop/views/LibrariesView.h"
#include "desktop/views/LogsView.h"
#include "desktop/views/SensorsView.h"
#include "desktop/windows/SingleServerWindow.h"
#include "desktop/windows/WindowManager.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <QLabel>
#include <memory>

namespace {

// The account is registered under this id, and the links must carry the same id back, so the
// checks compare against it.
constexpr int accountId = 61;

// The values pass through the int column of the test data and are cast back to Host, so a new view
// needs an entry here, a case in createHost and a data row.
enum Host { Alarms, Sensors, Logs, Libraries, PolyvaneDetails };

// The caller owns the returned widget, as each view is made without a parent. The account goes to
// the four views of one server only; PolyvaneDetailsView is told the account later, by id. A value
// outside the enum gives a null pointer.
QWidget *createHost(Host host, Account *account)
{
    switch (host) {
    case Alarms:
        return new AlarmsView(account, EventBus::instance(), nullptr);
    case Sensors:
        return new SensorsView(account, EventBus::instance(), nullptr);
    case Logs:
        return new LogsView(account, EventBus::instance(), nullptr);
    case Libraries:
        return new LibrariesView(account, EventBus::instance(), nullptr);
    case PolyvaneDetails:
        return new PolyvaneDetailsView;
    }
    return nullptr;
}

// The "Inherited from" link of the first trigger the shown sensor inherits, once the tab has listed it.
QLabel *inheritedFromLink(const SensorWidget *page)
{
    // Each lookup passes a null on instead of following it, so the test can call this repeatedly
    // while the tab is still being filled.
    const auto *tab = page->findChild<TriggersAndNotifications *>();
    const auto *inherited = tab ? tab->findChild<QWidget *>(QStringLiteral("inheritedTriggersWidget")) : nullptr;
    // Only direct children of the container count as inherited triggers. With several of them the
    // first one found is used.
    const auto *editor
        = inherited ? inherited->findChild<ObjectTriggerWidget *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return editor ? editor->findChild<QLabel *>(QStringLiteral("inheritedFrom")) : nullptr;
}

} // namespace

// One server, account and window manager serve all data rows; each row builds its own view, shows
// the same sensor in it and clicks the same link.
class tst_SensorPageLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(LocalDatabaseFixture::openFresh());
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, accountId, QString(), QStringLiteral("{links}"));
        // The expected link target comes from the simulated server's own data: the parent of its
        // first sensor. Both ids must be positive, since they start at -1 and a failed lookup must
        // not pass for a device.
        const VraxSim::Node sensor = m_server.firstNode(VraxSim::NodeKind::Sensor);
        m_sensor = sensor.id;
        m_device = m_server.parentId(sensor);
        QVERIFY(m_sensor > 0 && m_device > 0);
        m_windows = std::make_unique<WindowManager>();
        VraxDesktopApplication::instance()->setWindowManager(m_windows.get());
        // The window of the server stands in a view of its own for the devices view, which records where it opened.
        Navigator::registerViewFactory(Navigator::Devices,
            [this](Account *account, EventBus *, BaseNavigationParameters *parameters, QWidget *parent) {
                // Other or missing parameters leave the recorded pair untouched, so a window
                // opened without a device fails the later comparison.
                if (const auto *devices = dynamic_cast<const DevicesNavigationParameters *>(parameters))
                    m_windowOpened = { account->sqlId(), devices->objId() };
                return new ViewTestSupport::OtherView(Navigator::Devices, parent);
            });
    }

    // The factory captures this object and the application holds a plain pointer to the window
    // manager, so both are withdrawn before the manager is destroyed.
    void cleanupTestCase()
    {
        Navigator::unregisterViewFactory(Navigator::Devices);
        VraxDesktopApplication::instance()->setWindowManager(nullptr);
        m_windows.reset();
    }

    void inheritedTriggerLeadsToItsDevice_data()
    {
        QTest::addColumn<int>("host");
        QTest::addColumn<bool>("serverWindow");
        QTest::newRow("alarms") << int(Alarms) << false;
        QTest::newRow("sensors") << int(Sensors) << false;
        QTest::newRow("logs") << int(Logs) << false;
        QTest::newRow("libraries") << int(Libraries) << false;
        // The view of all servers has no devices view of one server: that server's window opens there.
        QTest::newRow("Polyvane details") << int(PolyvaneDetails) << true;
    }

    void inheritedTriggerLeadsToItsDevice()
    {
        QFETCH(int, host);
        QFETCH(bool, serverWindow);
        const std::unique_ptr<QWidget> view(createHost(Host(host), m_account));
        view->resize(1200, 800);
        view->show();
        auto *page = view->findChild<SensorWidget *>();
        QVERIFY(page);
        // The details view is given only the two ids and finds the sensor itself. The other pages
        // get a sensor filled with just its account, its own id and its parent's id.
        if (auto *details = qobject_cast<PolyvaneDetailsView *>(view.get())) {
            details->showSensor(accountId, m_sensor);
        } else {
            Sensor sensor;
            sensor.setAccountSqlId(accountId);
            sensor.setObjId(m_sensor);
            sensor.setParentId(m_device);
            page->setSensor(m_account, sensor);
        }
        QTRY_COMPARE(page->sensor().objId(), m_sensor);
        QVERIFY(page->showTab(SensorWidget::TriggersTab));
        // The label is looked up afresh on each poll and again for the click, so no pointer is
        // kept across a refill of the tab.
        QTRY_VERIFY(inheritedFromLink(page));

        // Without this reset a pair recorded earlier could satisfy the comparison below.
        m_windowOpened = {};
        if (serverWindow) {
            // The signal is called by name because the pointer is a plain QLabel, which declares
            // no clicked signal.
            QMetaObject::invokeMethod(inheritedFromLink(page), "clicked");
            QCOMPARE(m_windowOpened, qMakePair(accountId, m_device));
            QVERIFY(m_windows->hasServerWindow(accountId));
            // The window manager outlives this row, so the window opened here is closed again.
            m_windows->closeServerWindow(accountId);
            return;
        }
        // The spy has to exist before the click, as it records only signals emitted after its
        // construction.
        QSignalSpy navigated(qobject_cast<NavigatableWidget *>(view.get()), &NavigatableWidget::navigateTo);
        QMetaObject::invokeMethod(inheritedFromLink(page), "clicked");
        QCOMPARE(navigated.size(), 1);
        QCOMPARE(navigated.first().at(0).value<Navigator::Destination>(), Navigator::Devices);
        const NavigationParametersPointer parameters(navigated.first().at(1).value<BaseNavigationParameters *>());
        const auto *devices = dynamic_cast<const DevicesNavigationParameters *>(parameters.data());
        QVERIFY(devices);
        // The account is compared along with the device, since a device id alone does not say
        // which server it belongs to.
        QCOMPARE(qMakePair(devices->accountSqlId(), devices->objId()), qMakePair(accountId, m_device));
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    int m_sensor = -1;
    int m_device = -1;
    std::unique_ptr<WindowManager> m_windows;
    // Account id and device id of the last devices view the factory built; {0, 0} after a reset.
    QPair<int, int> m_windowOpened;
};

VRAX_APPLICATION_TEST_MAIN(tst_SensorPageLinks)
#include "tst_sensorpagelinks.moc"
