#include "desktop/charts/ChartLegend.h"
#include "desktop/pages/MultiGraphWidget.h"
#include "desktop/storage/Account.h"
#include "support/ApplicationTestMain.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"

#include <QLabel>

namespace {

const QString chartPath = QStringLiteral("/chart.png");

} // namespace

// The graph of one object: the size it asks for, failures and their retry, a broken image, the live graph of a
// device, the newest of two requests and a legend click.
class tst_MultiGraphWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 201, QString(), "{multi-graph}");
        m_sensor = m_server.firstNode(VraxSim::NodeKind::Sensor).id;
        m_device = m_server.firstNode(VraxSim::NodeKind::Device).id;
    }

    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
    }

    // The width times the screen's scale, the height a 3.3th of it: 500 at scale 2 asks for 1000 x 303.
    void requestedSize()
    {
        const QString expected = qEnvironmentVariable("VRAX_EXPECTED_MULTIGRAPH_SIZE", QStringLiteral("500x151"));
        MultiGraphWidget graph(m_account->sqlId(), m_sensor, 1, "Probe > ", "Ping", true, 60);
        graph.setGraphWidth(500);
        graph.reload(false, false);
        QTRY_COMPARE(m_server.requests(chartPath).size(), 1);
        const VraxSim::HttpRequest request = m_server.requests(chartPath).first();
        QCOMPARE(request.item("width") + QLatin1Char('x') + request.item("height"), expected);
        QVERIFY(!request.hasItem("bgcolor"));
        QTRY_VERIFY(!graph.isLoading());
        QCOMPARE(graph.imageLabel()->pixmap().deviceIndependentSize().width(), 500.0);
    }

    // A refused request shows its error and ends the spinner; the next reload asks again and shows the picture.
    void failureThenRetry()
    {
        m_server.setFault(chartPath, VraxSim::Fault::httpStatus(500));
        MultiGraphWidget graph(m_account->sqlId(), m_sensor, 2, "Probe > ", "Ping", true, 60);
        graph.reload(false, false);
        QTRY_VERIFY(!graph.isLoading());
        QVERIFY(graph.imageLabel()->pixmap().isNull());
        QVERIFY(!graph.imageLabel()->text().isEmpty());
        QVERIFY(!graph.isFailed());
        m_server.clearFaults();
        graph.reload(false, false);
        QVERIFY(graph.isLoading());
        QTRY_VERIFY(!graph.isLoading());
        QVERIFY(!graph.imageLabel()->pixmap().isNull());
        QCOMPARE(m_server.requests(chartPath).size(), 2);
    }

    // A reply that is no picture blocks reloads until the graph id is set again.
    void brokenImageWaitsForANewGraphId()
    {
        m_server.setFault(chartPath, VraxSim::Fault::replacedBody("not a picture"));
        MultiGraphWidget graph(m_account->sqlId(), m_sensor, 2, "Probe > ", "Ping", true, 60);
        graph.reload(false, false);
        QTRY_COMPARE(graph.imageLabel()->text(), QStringLiteral("Invalid graph"));
        QVERIFY(graph.isFailed());
        m_server.clearFaults();
        graph.reload(true, false);
        emit graph.legend()->clickedLegend(QStringLiteral("3"), false, 3);
        QTest::qWait(200);
        QCOMPARE(m_server.requests(chartPath).size(), 1);
        graph.setGraphId(3);
        graph.reload(false, false);
        QTRY_COMPARE(m_server.requests(chartPath).size(), 2);
        QCOMPARE(m_server.requests(chartPath).last().item("graphid"), QStringLiteral("3"));
    }

    // Live graphs exist for sensors only: a device asks for nothing until another range is chosen.
    void liveGraphOfADevice()
    {
        MultiGraphWidget graph(m_account->sqlId(), m_device, 0, "Probe > ", "Device", false, 60);
        graph.reload(false, true);
        QCOMPARE(graph.imageLabel()->text(), QStringLiteral("Live graphs are only available for sensors."));
        QTest::qWait(200);
        QVERIFY(m_server.requests(chartPath).isEmpty());
        graph.setGraphId(1);
        graph.reload(false, false);
        QTRY_VERIFY(!graph.imageLabel()->pixmap().isNull());
    }

    // Of two quick range changes the second wins: the first request is dropped before its reply.
    void newestRequestWins()
    {
        m_server.setFault(chartPath, VraxSim::Fault::delay(300));
        MultiGraphWidget graph(m_account->sqlId(), m_sensor, 1, "Probe > ", "Ping", true, 60);
        graph.setGraphWidth(400);
        graph.reload(false, false);
        graph.setGraphId(2);
        graph.setGraphWidth(660);
        graph.reload(false, false);
        QTRY_VERIFY(!graph.isLoading());
        QTest::qWait(500);
        QCOMPARE(graph.imageLabel()->pixmap().deviceIndependentSize().toSize().width(), 660);
        QCOMPARE(graph.findChildren<BaseRequest *>().size(), 0);
    }

    // A refused legend leaves the picture shown, without the spinner.
    void refusedLegendEndsTheSpinner()
    {
        m_server.setFault(QStringLiteral("/api/chartlegend.json"), VraxSim::Fault::httpStatus(500));
        MultiGraphWidget graph(m_account->sqlId(), m_sensor, 1, "Probe > ", "Ping", true, 60);
        graph.reload(false, true);
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/chartlegend.json")).size(), 1);
        QTRY_VERIFY(!graph.isLoading());
        QVERIFY(!graph.imageLabel()->pixmap().isNull());
    }

    // Unchecking a channel asks for the picture without it.
    void legendClickHidesTheChannel()
    {
        MultiGraphWidget graph(m_account->sqlId(), m_sensor, 1, "Probe > ", "Ping", true, 60);
        graph.reload(false, true);
        QTRY_VERIFY(!graph.isLoading());
        // The legend is asked for once the picture is in; its request must not be counted as the click's.
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/chartlegend.json")).size(), 1);
        m_server.clearRequests();
        emit graph.legend()->clickedLegend(QStringLiteral("0,3"), false, 3);
        QTRY_COMPARE(m_server.requests(chartPath).size(), 1);
        QCOMPARE(m_server.requests(chartPath).first().item("hide"), QStringLiteral("0,3"));
        QVERIFY(m_server.requests(QStringLiteral("/api/chartlegend.json")).isEmpty());
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    int m_sensor = -1;
    int m_device = -1;
};

VRAX_APPLICATION_TEST_MAIN(tst_MultiGraphWidget)
#include "tst_multigraphwidget.moc"
