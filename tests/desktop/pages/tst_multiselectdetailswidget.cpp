#include "desktop/model/PGDObject.h"
#include "desktop/model/Sensor.h"
#include "desktop/model/VraxTypes.h"
#include "desktop/pages/MultiGraphWidget.h"
#include "desktop/pages/MultiSelectDetailsWidget.h"
#include "desktop/pages/MultiselectTableWidget.h"
#include "desktop/storage/Account.h"
#include "desktop/views/VraxTableView.h"
#include "desktop/widgets/controls/BulkActionsWidget.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QApplication>
#include <QComboBox>
#include <QTabBar>

namespace {

const QString chartPath = QStringLiteral("/chart.png");

} // namespace

// The multi-selection pane: rows and at most five graphs, the range of all graphs, removal, the compare form and
// bulk actions on objects outside the object cache.
class tst_MultiSelectDetailsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 231, QString(), "{multi-select}");
        m_server.simulation().withState([this](VraxSim::DataSet &data, auto &, auto &) {
            for (int index = 0; index < data.nodes().size() && m_sensors.size() < 7; ++index) {
                if (data.at(index).alive && data.at(index).kind == VraxSim::NodeKind::Sensor)
                    m_sensors.append(data.at(index).id);
            }
        });
        QCOMPARE(m_sensors.size(), 7);
    }

    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
    }

    void graphsOfTheFirstFive_data()
    {
        QTest::addColumn<int>("objects");
        QTest::addColumn<int>("graphs");
        QTest::addColumn<QString>("header");
        QTest::newRow("seven") << 7 << 5 << "Showing only 5";
        QTest::newRow("five") << 5 << 5 << "Showing only 5";
        QTest::newRow("four") << 4 << 4 << "Showing";
    }

    void graphsOfTheFirstFive()
    {
        QFETCH(int, objects);
        QFETCH(int, graphs);
        QFETCH(QString, header);
        MultiSelectDetailsWidget pane;
        addSensors(pane, objects);
        pane.addSensor(sensorRecord(0));
        QCOMPARE(pane.table()->tableView()->model()->rowCount(), objects);
        QCOMPARE(pane.graphs().size(), graphs);
        QCOMPARE(pane.graphsHeader(), header);
        QTRY_COMPARE(m_server.requests(chartPath).size(), graphs);
    }

    // "365 days" asks every graph again with graph id 3; the range box is usable again afterwards.
    void rangeReachesEveryGraph()
    {
        MultiSelectDetailsWidget pane;
        addSensors(pane, 7);
        QTRY_COMPARE(m_server.requests(chartPath).size(), 5);
        m_server.clearRequests();
        pane.graphRange()->setCurrentIndex(3);
        QVERIFY(pane.graphRange()->isEnabled());
        QTRY_COMPARE(m_server.requests(chartPath).size(), 5);
        for (const VraxSim::HttpRequest &request : m_server.requests(chartPath))
            QCOMPARE(request.item("graphid"), QStringLiteral("3"));
    }

    // A graphed object leaving the selection takes its graph along; no other object gets one in its place.
    void removingAGraphedObject()
    {
        MultiSelectDetailsWidget pane;
        addSensors(pane, 7);
        pane.removeObject(m_sensors.at(1), m_account->sqlId());
        QCOMPARE(pane.graphs().size(), 4);
        QCOMPARE(pane.table()->tableView()->model()->rowCount(), 6);
        QCOMPARE(pane.graphsHeader(), QStringLiteral("Showing"));
        QVERIFY(!pane.objectIds().contains(m_sensors.at(1)));
    }

    // In the compare window only the table is left.
    void compareForm()
    {
        MultiSelectDetailsWidget pane;
        pane.setCompareMode(true);
        pane.removeGraphsTab();
        addSensors(pane, 3);
        QCOMPARE(pane.tabBar()->count(), 1);
        QVERIFY(pane.graphs().isEmpty());
        QVERIFY(pane.bulkActions()->isHidden());
        QCOMPARE(pane.table()->tableView()->model()->rowCount(), 3);
    }

    // Objects the object cache does not hold are left out; with none left no dialog opens.
    void bulkActionWithoutCachedObjects()
    {
        MultiSelectDetailsWidget pane;
        PGDObject device;
        device.setType(Vrax::DeviceType);
        device.setObjId(987654);
        device.setAccountSqlId(m_account->sqlId());
        pane.addObject(device);
        QVERIFY(pane.selectedStorageIds().isEmpty());
        const int before = QApplication::topLevelWidgets().size();
        pane.bulkStatusActionTriggered(BaseActionDialog::Pause, 60);
        QCOMPARE(QApplication::topLevelWidgets().size(), before);
    }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    // The pane's Overview and Graphs tabs with seven sensors, saved beside the test program for a look.
    void gallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        MultiSelectDetailsWidget pane;
        pane.resize(1300, 900);
        addSensors(pane, 7);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QVERIFY(ThemedGallery::saveBesideBinary(pane.grab().toImage(), QStringLiteral("pane-overview"), dark));
        pane.tabBar()->setCurrentIndex(1);
        for (MultiGraphWidget *graph : pane.graphs())
            QTRY_VERIFY_WITH_TIMEOUT(!graph->isLoading(), 10000);
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(pane.grab().toImage(), QStringLiteral("pane-graphs"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

private:
    Sensor sensorRecord(int offset) const
    {
        Sensor sensor;
        sensor.setObjId(m_sensors.at(offset));
        sensor.setName(QStringLiteral("Sensor %1").arg(offset));
        sensor.setAccountSqlId(m_account->sqlId());
        return sensor;
    }

    void addSensors(MultiSelectDetailsWidget &pane, int count)
    {
        for (int offset = 0; offset < count; ++offset)
            pane.addSensor(sensorRecord(offset));
    }

    SimulatedServer m_server;
    Account *m_account = nullptr;
    QList<int> m_sensors;
};

VRAX_APPLICATION_TEST_MAIN(tst_MultiSelectDetailsWidget)
#include "tst_multiselectdetailswidget.moc"
