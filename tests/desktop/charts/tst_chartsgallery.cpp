/*
 * Puts charts on screen once in the light and once in the dark theme, with data built here or
 * served by a simulated server, and grabs them as pictures. A test fetches its theme, holds a
 * ThemedGallery::Run while its widgets live, asks that run for style parse warnings, and in the
 * gallery tests hands the grabbed picture on to be kept. The legend box test measures contrast in
 * the picture instead. initTestCase() must come first: it starts the server and picks the account
 * and the sensor that the sunburst and graph window tests use.
 */
#include "desktop/charts/ChartLegend.h"
#include "desktop/charts/ChartLegendItem.h"
#include "desktop/charts/ChordDiagramView.h"
#include "desktop/charts/ChordDiagramWidget.h"
#include "desktop/charts/GaugeWidget.h"
#include "desktop/charts/SunburstView.h"
#include "desktop/pages/GraphDialog.h"
#include "desktop/records/Channel.h"
#include "support/ApplicationTestMain.h"
#include "support/Contrast.h"
#include "support/DeviceTreeFixture.h"
#include "support/KeptPicture.h"
#include "support/RequestFixture.h"
#include "support/ThemedGallery.h"

#include <QGridLayout>
#include <QJsonArray>
#include <QLabel>
#include <QtTest>

namespace {

// The text and the raw value come from the same number, so they agree. On the scale from 0 to 100
// the warning limit is 80 and the error limit 90; the status stays 3 whatever the value.
QJsonObject gaugeRow(int id, const QString &name, bool primary, double value)
{
    return QJsonObject { { "id", id }, { "name", name }, { "lastvalue", QStringLiteral("%1 %").arg(value) },
        { "lastvalueraw", value }, { "status", 3 }, { "graphmin", "0 %" }, { "graphmax", "100 %" },
        { "graphminraw", 0.0 }, { "graphmaxraw", 100.0 }, { "primary", primary }, { "limitmaxwarning", 80 },
        { "limitmaxerror", 90 }, { "limitmode", 1 } };
}

// Has lookups in place of a scale and limits. The raw value 1.0 matches the first lookup, "Up".
QJsonObject lookupRow(int id, const QString &name)
{
    return QJsonObject { { "id", id }, { "name", name }, { "lastvalue", "Up" }, { "lastvalueraw", 1.0 },
        { "status", 3 },
        // Each lookup: value, text, state (1 ok, 3 warning, 2 error), upper value, kind and three unused fields.
        { "lookups",
            QJsonArray { QJsonArray { 1, "Up", "1", 1, 0, 0, 0, 0 }, QJsonArray { 2, "Degraded", "3", 2, 0, 0, 0, 0 },
                QJsonArray { 3, "Down", "2", 3, 0, 0, 0, 0 } } } };
}

QJsonObject flowReply()
{
    QJsonArray entries;
    const QStringList hosts = { "10.0.0.5", "10.0.0.9", "192.168.1.20", "172.16.4.2", "10.0.0.77" };
    for (int i = 0; i < 12; ++i) {
        // Sizes fall from 90000 to 24000. Source and destination both repeat after five flows, so
        // the twelve flows have five distinct pairs: flows 0, 5 and 10 all run from host 0 to host
        // 1, and flows 2 and 7 run from host 2 to itself. That gives the diagram duplicates and a
        // loop to draw.
        entries.append(QJsonObject { { "position", i + 1 }, { "Size", 90000.0 - i * 6000 },
            { "SourceIP", hosts.at(i % 5) }, { "DestinationIP", hosts.at((i * 3 + 1) % 5) }, { "Protocol", "TCP" } });
    }
    // The remainder has the text "Other" for its position and no addresses.
    entries.append(QJsonObject { { "position", "Other" }, { "Size", 40000.0 }, { "SourceIP", "" },
        { "DestinationIP", "" }, { "Protocol", "" } });
    return QJsonObject { { "data", QJsonObject { { "topdata", entries } } } };
}

// More than a background: at least a few colours.
bool paintsSomething(const QImage &picture)
{
    // Looks at every third pixel in both directions, which is enough for a coarse check and keeps
    // it quick. An empty picture yields no colours and so fails.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3)
            colours.insert(picture.pixel(x, y));
    }
    return colours.size() > 3;
}

} // namespace

// Every chart under the light and the dark application style: no style rule it cannot read, something drawn, the
// gauge's pointer in the theme's colour. VRAX_SCREENSHOT_DIR keeps the pictures.
class TestChartsGallery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ThemedGallery::useDesktopStyle();
        QVERIFY(m_server.start());
        m_account = RequestFixture::registeredAccount(m_server, 51);
        m_account->setGraphSizes({ 60, 2, 30, 365 });
        // Takes the first living sensor with more than two channels, so that the legend has
        // several entries to show. Both returns of the lambda must have the same type, since its
        // return type is deduced from them; -1 means that no sensor fits.
        m_sensor = m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
            for (int index = 0; index < data.nodes().size(); ++index) {
                if (data.at(index).alive && data.at(index).kind == VraxSim::NodeKind::Sensor
                    && data.channelIds(index).size() > 2)
                    return data.at(index).id;
            }
            return -1;
        });
    }

    void gauges_data() { ThemedGallery::addThemeRows(); }
    void gauges()
    {
        QFETCH(bool, dark);
        // Declared before the widgets, so it is destroyed after them.
        ThemedGallery::Run run(dark);
        QWidget page;
        auto *grid = new QGridLayout(&page);
        auto *large = new GaugeWidget(true);
        // 63 lies below both limits, while the 92 of the small gauge lies above both, so the two
        // gauges show different ranges.
        large->setSensor(Channel::fromJson(gaugeRow(1, QStringLiteral("CPU Load"), true, 63)));
        auto *small = new GaugeWidget(false);
        small->setSensor(Channel::fromJson(gaugeRow(2, QStringLiteral("Memory"), false, 92)));
        auto *lookup = new GaugeWidget(false);
        lookup->setSensor(Channel::fromJson(lookupRow(3, QStringLiteral("Service State"))));
        // Adding the gauges to the page's layout makes them children of the page, which deletes
        // them.
        grid->addWidget(large, 0, 0, 1, 2);
        grid->addWidget(small, 1, 0);
        grid->addWidget(lookup, 1, 1);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(run.parseWarnings().isEmpty());
        // The pointer must be black in the light theme and must not be black in the dark one.
        QCOMPARE(large->pointerColor() == QColor(Qt::black), !dark);
        const QImage picture = page.grab().toImage();
        QVERIFY(paintsSomething(picture));
        keepThemedPicture(picture, QStringLiteral("gauges"), dark);
    }

    void sunburstAndLegend_data() { ThemedGallery::addThemeRows(); }
    void sunburstAndLegend()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        DeviceTreeFixture tree(52);
        const HierarchyId probe = tree.addObject(tree.root(), 4, 10, QStringLiteral("Local Probe"));
        int objId = 100;
        // Each group takes five ids, one for itself and four for its devices: Servers is 100 with
        // 101 to 104, Network starts at 105 and Lab at 110. Device 1 of a group has a sensor down
        // and device 2 one in warning, so the rings show more than one state.
        for (const QString &group : { QStringLiteral("Servers"), QStringLiteral("Network"), QStringLiteral("Lab") }) {
            const HierarchyId g = tree.addObject(probe, 5, objId++, group);
            for (int d = 0; d < 4; ++d) {
                tree.addObject(g, 6, objId++, QStringLiteral("%1-%2").arg(group.toLower()).arg(d), false, true,
                    QJsonObject { { "upsens", 3 }, { "downsens", d == 1 ? 1 : 0 }, { "warnsens", d == 2 ? 1 : 0 } });
            }
        }
        SunburstView view;
        view.resize(900, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.fitInView(tree.storage(), probe, 350);
        QPixmap graph(350, 150);
        graph.fill(dark ? QColor(0x2b2b2b) : QColor(0xf3f2f2));
        for (int i = 0; i < 3; ++i)
            view.addGraph(graph, i);
        auto *legend = new ChartLegend;
        legend->resize(350, 60);
        legend->requestLegend(m_account, m_sensor, true, false, false);
        // The entries are made when the reply arrives. Without this wait the picture could be
        // taken with an empty legend.
        QTRY_VERIFY(!legend->findChildren<QWidget *>().isEmpty());
        view.addWidget(legend, 3, 150);
        QVERIFY(run.parseWarnings().isEmpty());
        const QImage picture = view.grab().toImage();
        QVERIFY(paintsSomething(picture));
        keepThemedPicture(picture, QStringLiteral("sunburst"), dark);
    }

    void legendBoxesStandOut_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("shown");
        // Channel colours a server may send that all but match the theme's background.
        for (const bool shown : { true, false }) {
            QTest::addRow("light, pale yellow, %s", shown ? "shown" : "hidden") << false << "ffff99" << shown;
            QTest::addRow("dark, navy, %s", shown ? "shown" : "hidden") << true << "000080" << shown;
        }
    }

    // The box of a channel's colour stays visible whatever the colour: its outline keeps the contrast of graphics
    // (3:1) against the background.
    void legendBoxesStandOut()
    {
        QFETCH(bool, dark);
        QFETCH(QString, colour);
        QFETCH(bool, shown);
        ThemedGallery::Run run(dark);
        QWidget host;
        host.resize(300, 60);
        auto *item = new ChartLegendItem(QStringLiteral("Traffic In  kbit/s "), &host);
        item->setColor(colour);
        item->setChecked(shown);
        // sizeHint() also settles the size of the box, which is read further down.
        item->resize(item->sizeHint());
        // Keeps the entry off the edges, so that plain background surrounds it and is the most
        // frequent colour of the picture.
        item->move(20, 20);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QImage picture = host.grab().toImage();
        const QColor background = Contrast::mostFrequentColour(picture);
        const QRect box(item->pos(), QSize(item->boxSize(), item->boxSize()));
        // Asks for two box sides' worth of pixels. With a box of 16 that is 32 of its 256 pixels,
        // while a closed outline one pixel wide has 60, so part of the outline may blend in with
        // the background.
        QVERIFY2(Contrast::pixelsStandingOut(picture, box, background, 3.0) >= 2 * item->boxSize(),
            qPrintable(QStringLiteral("#%1 on %2").arg(colour, background.name())));
    }

    void chordDiagrams_data() { ThemedGallery::addThemeRows(); }
    void chordDiagrams()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        ChordDiagramWidgetParams params;
        params.name = QStringLiteral("Top Connections");
        params.toplistId = 1;
        params.sensorId = 2;
        params.data = flowReply();
        ChordDiagramWidget full(51);
        full.resize(700, 600);
        full.show();
        QVERIFY(QTest::qWaitForWindowExposed(&full));
        // Both widgets get the same parameters; the second argument alone makes the difference
        // between the full and the compact form.
        full.setParams(params, false, 0);
        ChordDiagramWidget compact(51);
        compact.resize(220, 220);
        compact.show();
        compact.setParams(params, true, 0);
        QVERIFY(run.parseWarnings().isEmpty());
        for (ChordDiagramWidget *widget : { &full, &compact }) {
            // The diagram paints a slice at a time: the gallery keeps the whole picture.
            QTRY_VERIFY(widget->findChild<ChordDiagramView *>()->isPictureFinished());
            const QImage picture = widget->grab().toImage();
            QVERIFY(paintsSomething(picture));
            keepThemedPicture(picture, QStringLiteral("chord-%1").arg(widget == &full ? "full" : "compact"), dark);
        }
    }

    void graphWindow_data() { ThemedGallery::addThemeRows(); }
    void graphWindow()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        GraphDialog dialog(m_account, m_sensor, 60, 0, QStringLiteral("Local Probe > Servers > db1 > "),
            QStringLiteral("Ping"), 3, true, true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Found by its object name, so the name has to stay the same in the dialog.
        auto *image = dialog.findChild<QLabel *>(QStringLiteral("graphContainer"));
        // The label has no picture until the graph has come from the server.
        QTRY_VERIFY_WITH_TIMEOUT(!image->pixmap().isNull(), TestWaits::bound);
        QVERIFY(run.parseWarnings().isEmpty());
        ThemedGallery::lingerIfAsked();
        keepThemedPicture(dialog.grab().toImage(), QStringLiteral("graph-window"), dark);
    }

private:
    SimulatedServer m_server;
    Account *m_account = nullptr;
    int m_sensor = -1;
};

VRAX_APPLICATION_TEST_MAIN(TestChartsGallery)
#include "tst_chartsgallery.moc"
