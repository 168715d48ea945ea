#include "desktop/core/EventBus.h"
#include "desktop/pages/CompareWindow.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/pages/MultiselectTableWidget.h"
#include "desktop/records/Sensor.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/viewkit/VraxTableView.h"
#include "desktop/views/ContextMenuHelper.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <QMenu>

namespace {

constexpr int compareAccountId = 241;

} // namespace

// The Compare Sensors window: the compared set, its list against the simulated server, the selection reaching the
// table, removal, overlapping reloads, closing, and the context menu entry that fills it.
class tst_CompareWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, compareAccountId, QString(), "{compare-window}");
        m_server.simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
            for (int index = 0; index < data.nodes().size() && m_sensors.size() < 3; ++index) {
                if (data.at(index).alive && data.at(index).kind == VraxSim::NodeKind::Sensor)
                    m_sensors.append(data.at(index).id);
            }
        });
        QCOMPARE(m_sensors.size(), 3);
    }

    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
    }

    void cleanup() { CompareWindow::instance()->close(); }

    // Ids already compared are not added twice; a new account keeps its list as given.
    void addingMergesTheIds()
    {
        CompareWindow *window = CompareWindow::instance();
        window->addSensors(compareAccountId, { 1, 2 });
        window->addSensors(compareAccountId, { 2, 3 });
        window->addSensors(9999, { 5, 5 });
        QCOMPARE(window->comparedSensors().value(compareAccountId), QList<int>({ 1, 2, 3 }));
        QCOMPARE(window->comparedSensors().value(9999), QList<int>({ 5, 5 }));
    }

    // The list fills from the server; selected rows reach the table; removing them all drops the account.
    void listSelectionAndRemoval()
    {
        CompareWindow *window = CompareWindow::instance();
        window->showAndRaise();
        QVERIFY(window->isOpen());
        QCOMPARE(CompareWindow::openInstance(), window);
        window->addSensors(compareAccountId, m_sensors.mid(0, 2));
        QAbstractItemModel *list = window->listView()->model();
        QTRY_COMPARE(list->rowCount(), 2);
        QTRY_VERIFY(window->refreshButton()->isEnabled());
        window->listView()->selectAll();
        QCOMPARE(window->details()->table()->tableView()->model()->rowCount(), 2);
        window->removeSensors();
        QVERIFY(!window->comparedSensors().contains(compareAccountId));
        QCOMPARE(window->details()->table()->tableView()->model()->rowCount(), 0);
        QTRY_COMPARE(list->rowCount(), 0);
    }

    // A second reload while the first waits for its reply: only the second's rows are listed.
    void newerReloadWins()
    {
        CompareWindow *window = CompareWindow::instance();
        window->showAndRaise();
        VraxSim::Fault slow = VraxSim::Fault::delay(600);
        slow.times = 1;
        m_server.setFault(QStringLiteral("/api/table.json"), slow);
        window->addSensors(compareAccountId, { m_sensors.at(0) });
        QTest::qWait(100);
        window->addSensors(compareAccountId, { m_sensors.at(1) });
        QTRY_COMPARE(window->listView()->model()->rowCount(), 2);
        QTest::qWait(1000);
        QCOMPARE(window->listView()->model()->rowCount(), 2);
        QVERIFY(window->refreshButton()->isEnabled());
    }

    // Closing forgets every compared sensor and leaves the window menus without it.
    void closingEmptiesTheWindow()
    {
        CompareWindow *window = CompareWindow::instance();
        window->showAndRaise();
        window->addSensors(compareAccountId, { m_sensors.at(2) });
        QTRY_COMPARE(window->listView()->model()->rowCount(), 1);
        window->close();
        QVERIFY(!window->isOpen());
        QVERIFY(!CompareWindow::openInstance());
        QVERIFY(window->comparedSensors().isEmpty());
        QCOMPARE(window->listView()->model()->rowCount(), 0);
    }

    // "Add to Compare Sensors..." of a sensor's menu opens the window with that sensor.
    void contextMenuFillsTheWindow()
    {
        ContextMenuHelper helper(compareAccountId, EventBus::instance(), nullptr);
        Sensor sensor;
        sensor.setObjId(m_sensors.at(0));
        sensor.setAccountSqlId(compareAccountId);
        std::unique_ptr<QMenu> menu(helper.legacy_createSensorMenu(sensor, QString(), false));
        QAction *entry = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == QLatin1String("Add to Compare Sensors..."))
                entry = action;
        }
        QVERIFY(entry);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QVERIFY(CompareWindow::openInstance());
        QCOMPARE(CompareWindow::instance()->comparedSensors().value(compareAccountId), QList<int>({ m_sensors.at(0) }));
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    QList<int> m_sensors;
};

VRAX_APPLICATION_TEST_MAIN(tst_CompareWindow)
#include "tst_comparewindow.moc"
