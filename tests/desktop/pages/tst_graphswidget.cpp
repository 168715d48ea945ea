#include "desktop/charts/ChartLegend.h"
#include "desktop/pages/GraphsWidget.h"
#include "desktop/pages/MultiGraphWidget.h"
#include "desktop/pages/ValueTableWidget.h"
#include "desktop/storage/Account.h"
#include "shared/AppSettings.h"
#include "support/ApplicationTestMain.h"
#include "support/InterfaceLanguage.h"
#include "support/RequestFixture.h"
#include "support/SimulatedServer.h"
#include "support/ThemedGallery.h"

#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void storeChoice(const QVariant &graphs, const QVariant &values)
{
    AppSettings settings;
    settings.beginGroup(QStringLiteral("graphs"));
    settings.remove(QString());
    if (graphs.isValid())
        settings.setValue(QStringLiteral("showgraphs"), graphs);
    if (values.isValid())
        settings.setValue(QStringLiteral("showvalues"), values);
    settings.endGroup();
}

QVariant storedChoice(const char *key)
{
    AppSettings settings;
    return settings.value(QStringLiteral("graphs/") + QLatin1String(key));
}

QList<int> graphIds(const GraphsWidget &tab)
{
    QList<int> ids;
    for (MultiGraphWidget *graph : tab.graphs())
        ids.append(graph->graphId());
    return ids;
}

// The graph images asked for one object. Tabs of earlier tests may still have requests on their way, so each test
// that counts requests shows an object no other test shows.
QList<VraxSim::HttpRequest> chartRequests(const SimulatedServer &server, int objectId)
{
    QList<VraxSim::HttpRequest> asked;
    for (const VraxSim::HttpRequest &request : server.requests(QStringLiteral("/chart.png"))) {
        if (request.item(QStringLiteral("id")) == QString::number(objectId))
            asked.append(request);
    }
    return asked;
}

} // namespace

// The Graphs tab: its rows, the graph width beside the tables, the show and hide choice and its storage, and the
// channel buttons reaching graphs and tables.
class tst_GraphsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 211, QString(), "{graphs-tab}");
        // As the account's status sets it: the value tables show their times in the server's zone.
        m_account->setTimeZone(QStringLiteral("UTC+02:00"));
        m_sensor = m_server.firstNode(VraxSim::NodeKind::Sensor).id;
        m_device = m_server.firstNode(VraxSim::NodeKind::Device).id;
    }

    void init()
    {
        m_server.clearFaults();
        m_server.clearRequests();
        storeChoice({}, {});
    }

    void rows_data()
    {
        QTest::addColumn<bool>("sensor");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("sensor") << true << QList<int> { 0, 1, 2, 3 };
        QTest::newRow("device") << false << QList<int> { 1, 2, 3 };
    }

    void rows()
    {
        QFETCH(bool, sensor);
        QFETCH(QList<int>, ids);
        GraphsWidget tab;
        tab.load(m_account, sensor ? m_sensor : m_device, "Probe > ", "Object", 60, sensor);
        QCOMPARE(graphIds(tab), ids);
        QCOMPARE(tab.valueTables().size(), ids.size());
        QTRY_COMPARE(m_server.requests(QStringLiteral("/api/table.xml")).size(), ids.size());
        // Shown again by its page after a reload, the tab keeps its rows.
        tab.load(m_account, sensor ? m_sensor : m_device, "Probe > ", "Object", 60, sensor);
        QCOMPARE(tab.graphs().size(), ids.size());
    }

    void widths_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("withTables");
        QTest::newRow("2000") << 2000 << 1320;
        QTest::newRow("1320") << 1320 << 871;
        // A page in the pane beside the tree of a laptop screen.
        QTest::newRow("600") << 600 << 396;
    }

    // 66 % of the tab beside the tables, all of it without them.
    void widths()
    {
        QFETCH(int, width);
        QFETCH(int, withTables);
        GraphsWidget tab;
        tab.resize(width, 800);
        tab.load(m_account, m_sensor, "Probe > ", "Ping", 60, true);
        QCOMPARE(tab.graphWidth(), withTables);
        tab.findChild<QToolButton *>("toggleTables")->click();
        QCOMPARE(tab.graphWidth(), width);
    }

    // Hiding both shows both again; the choice is stored when the tab goes and read by the next one.
    void togglesAreSaved()
    {
        {
            GraphsWidget tab;
            auto *graphs = tab.findChild<QToolButton *>("toggleGraphs");
            auto *tables = tab.findChild<QToolButton *>("toggleTables");
            QCOMPARE(tab.visibleContainers(),
                GraphsWidget::ContainerFlags(GraphsWidget::Graphs | GraphsWidget::ValueTables));
            graphs->click();
            QCOMPARE(graphs->text(), QStringLiteral("Show Graphs"));
            tables->click();
            QCOMPARE(graphs->text(), QStringLiteral("Hide Graphs"));
            QCOMPARE(tables->text(), QStringLiteral("Hide Value Tables"));
            tables->click();
            QCOMPARE(tab.visibleContainers(), GraphsWidget::ContainerFlags(GraphsWidget::Graphs));
        }
        QCOMPARE(storedChoice("showgraphs").toBool(), true);
        QCOMPARE(storedChoice("showvalues").toBool(), false);
        GraphsWidget next;
        QCOMPARE(next.findChild<QToolButton *>("toggleTables")->text(), QStringLiteral("Show Value Tables"));
        next.load(m_account, m_sensor, "Probe > ", "Ping", 60, true);
        for (ValueTableWidget *table : next.valueTables())
            QVERIFY(table->isHidden());
    }

    // A page makes the tab and loads it before showing it: the graphs are asked for at the width the page then
    // gives the tab, never at the width of a widget not yet laid out.
    void loadedBeforeShownTakesThePagesWidth()
    {
        QWidget page;
        page.resize(600, 900);
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        page.show();
        auto *tab = new GraphsWidget(&page);
        tab->hide();
        layout->addWidget(tab);
        const int sensor = liveSensor(1);
        tab->load(m_account, sensor, "Probe > ", "Ping", 60, true);
        tab->show();
        // One image per graph, asked for once the tab has its width.
        QTRY_COMPARE(chartRequests(m_server, sensor).size(), 4);
        QCOMPARE(tab->graphWidth(), 396);
        for (const VraxSim::HttpRequest &request : chartRequests(m_server, sensor))
            QCOMPARE(request.item(QStringLiteral("width")), QStringLiteral("396"));
        QVERIFY(tab->width() <= page.width());
    }

    // "Hide All Channels" reaches every graph request and leaves the tables without value columns.
    void hideAllChannels()
    {
        GraphsWidget tab;
        tab.resize(1400, 1000);
        tab.show();
        const int sensor = liveSensor(2);
        tab.load(m_account, sensor, "Probe > ", "Ping", 60, true);
        QTRY_VERIFY(tab.legend()->isVisible());
        for (ValueTableWidget *table : tab.valueTables())
            QTRY_VERIFY(table->tableView()->model());
        QTRY_COMPARE(chartRequests(m_server, sensor).size(), 4);
        m_server.clearRequests();
        tab.findChild<QToolButton *>("hideChannels")->click();
        QTRY_COMPARE(chartRequests(m_server, sensor).size(), 4);
        for (const VraxSim::HttpRequest &request : chartRequests(m_server, sensor))
            QVERIFY(!request.item("hide").isEmpty());
        for (ValueTableWidget *table : tab.valueTables())
            QVERIFY(!table->tableView()->isEnabled());
        tab.findChild<QToolButton *>("showChannels")->click();
        for (ValueTableWidget *table : tab.valueTables())
            QVERIFY(table->tableView()->isEnabled());
    }

    void headerFitsANarrowPaneInGerman_data() { ThemedGallery::addThemeRows(); }

    // The German button texts are longer than the pane of a laptop screen's page: the buttons wrap instead of
    // widening the page, which would scroll it sideways and cut the page's tab row.
    void headerFitsANarrowPaneInGerman()
    {
        QFETCH(bool, dark);
        InterfaceLanguage german(QStringLiteral("de"));
        QVERIFY(german.isInstalled());
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        QWidget pane;
        auto *layout = new QVBoxLayout(&pane);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *tab = new GraphsWidget(&pane);
        layout->addWidget(tab);
        const QRect narrow(0, 0, 560, 700);
        pane.resize(narrow.size());
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        for (const char *name : { "hideChannels", "showChannels", "toggleGraphs", "toggleTables" }) {
            const auto *button = tab->findChild<QToolButton *>(QLatin1String(name));
            const QRect shown(button->mapTo(&pane, QPoint(0, 0)), button->size());
            QVERIFY2(narrow.contains(shown) && button->width() >= button->sizeHint().width(),
                qPrintable(QStringLiteral("%1 at %2..%3").arg(button->text()).arg(shown.left()).arg(shown.right())));
        }
    }

    void gallery_data() { ThemedGallery::addThemeRows(); }

    // A sensor's Graphs tab, saved beside the test program for a look.
    void gallery()
    {
        QFETCH(bool, dark);
        ThemedGallery::useDesktopStyle();
        ThemedGallery::Run run(dark);
        GraphsWidget tab;
        tab.resize(1400, 1500);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        tab.load(m_account, m_sensor, "Probe > Device > ", "Ping", 60, true);
        QTRY_VERIFY(tab.legend()->isVisible());
        for (MultiGraphWidget *graph : tab.graphs())
            QTRY_VERIFY_WITH_TIMEOUT(!graph->isLoading(), TestWaits::bound);
        QTest::qWait(1000);
        ThemedGallery::lingerIfAsked();
        QVERIFY(ThemedGallery::saveBesideBinary(tab.grab().toImage(), QStringLiteral("tab-graphs"), dark));
        QVERIFY2(run.parseWarnings().isEmpty(), qPrintable(run.parseWarnings().join('\n')));
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    int m_sensor = -1;
    int m_device = -1;

    // The sensor after the given number of others, in the server's order; the first is m_sensor.
    int liveSensor(int skipped)
    {
        return m_server.simulation().withState([skipped](VraxSim::DataSet &data, auto &, auto &) mutable {
            for (const VraxSim::Node &node : data.nodes()) {
                if (node.kind == VraxSim::NodeKind::Sensor && node.alive && node.parent >= 0 && skipped-- == 0)
                    return node.id;
            }
            return -1;
        });
    }
};

VRAX_APPLICATION_TEST_MAIN(tst_GraphsWidget)
#include "tst_graphswidget.moc"
