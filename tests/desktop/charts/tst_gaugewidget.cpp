/*
 * Checks where a gauge places its dial and texts at given sizes, what its tooltip says and which
 * mouse presses it reports. Most tests follow one path: valueChannel() makes a record, setSensor()
 * hands it to the gauge, resizeTo() brings about the layout, and the getters are then read. The
 * order matters, as the texts of the record decide what has to fit. No gauge is shown in a window;
 * where painting is wanted, grab() renders it.
 */
#include "desktop/charts/GaugeWidget.h"
#include "desktop/records/Channel.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

using Segments = QList<QPair<int, int>>;

namespace {

// A channel of the server's table; fields in texts replace the ones of a ping time.
Channel *valueChannel(
    const QString &name = QStringLiteral("Ping Time"), bool primary = true, const QJsonObject &texts = QJsonObject())
{
    // Display texts and raw numbers are separate fields. A test that changes the scale's end sets
    // both graphmax and graphmaxraw, or the two would disagree.
    QJsonObject row { { QStringLiteral("id"), 2 }, { QStringLiteral("name"), name },
        { QStringLiteral("lastvalue"), QStringLiteral("12 ms") }, { QStringLiteral("lastvalueraw"), 12.0 },
        { QStringLiteral("status"), 3 }, { QStringLiteral("graphmin"), QStringLiteral("0 ms") },
        { QStringLiteral("graphmax"), QStringLiteral("100 ms") }, { QStringLiteral("graphminraw"), 0.0 },
        { QStringLiteral("graphmaxraw"), 100.0 }, { QStringLiteral("primary"), primary } };
    // insert() replaces the value of a key that is already there, so the caller's fields win over
    // these defaults and unnamed ones keep theirs.
    for (auto field = texts.begin(); field != texts.end(); ++field)
        row.insert(field.key(), field.value());
    return Channel::fromJson(row);
}

// Qt holds back the resize event of a widget that is not shown yet. Sending one by hand makes the
// gauge handle its new size at once, so its getters can be read right after this returns.
void resizeTo(GaugeWidget &gauge, const QSize &size)
{
    gauge.resize(size);
    QResizeEvent event(size, gauge.size());
    QCoreApplication::sendEvent(&gauge, &event);
}

} // namespace

// The gauge of a channel or sensor: its layout at the sizes the pages give it, its tooltip and its clicks.
class TestGaugeWidget : public QObject
{
    Q_OBJECT
private slots:
    void sizes();
    void wideValueGaugeGeometry();
    void lookupSegments_data();
    void lookupSegments();
    void displayTextIsElidedFromTheFullText();
    void titleShowsWholeWhereTheGaugeCanGrow_data();
    void titleShowsWholeWhereTheGaugeCanGrow();
    void scaleEndsShowWholeBesideTheValue_data();
    void scaleEndsShowWholeBesideTheValue();
    void textsStayApartOnASmallGauge_data();
    void textsStayApartOnASmallGauge();
    void tooltipEscapesServerTexts();
    void presses();
};

void TestGaugeWidget::sizes()
{
    GaugeWidget large(true);
    GaugeWidget small(false);
    // No sensor is set here, so these are the base sizes. A title can widen the hint later, as the
    // title test below shows.
    QCOMPARE(large.sizeHint(), QSize(316, 150));
    QCOMPARE(small.sizeHint(), QSize(154, 71));
    QCOMPARE(small.minimumSize(), QSize(100, 50));
}

void TestGaugeWidget::wideValueGaugeGeometry()
{
    GaugeWidget gauge(true);
    gauge.setSensor(valueChannel());
    resizeTo(gauge, QSize(316, 150));
    QCOMPARE(gauge.arcWidth(), 45);
    QCOMPARE(gauge.gaugeRect(), QRect(192, 26, 98, 98));
    QCOMPARE(gauge.discRect(), QRect(178, 31, 102, 102));
    // The needle reaches from the centre to the middle of the arc band; its base is two ticks of 3 wide.
    QCOMPARE(gauge.needle(), QPolygonF({ QPointF(0, -49 - 22), QPointF(-3, 0), QPointF(3, 0) }));
    // grab() runs the paint code without a window. The test asks only for an image, not for
    // certain pixels.
    const QImage picture = gauge.grab().toImage();
    QVERIFY(!picture.isNull());
}

void TestGaugeWidget::lookupSegments_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<Segments>("segments");
    // Each pair is a start and a span in Qt's sixteenths of a degree, with negative spans running
    // clockwise. Three states get 120 degrees each, less a gap of one: 119 * 16 = 1904. The first
    // starts at 89 * 16 = 1424, the next 120 * 16 = 1920 further on, at -496.
    QTest::newRow("three states") << 3 << Segments { { 1424, -1904 }, { -496, -1904 }, { -2416, -1904 } };
    // A lone state keeps the gap too: 359 * 16 = 5744.
    QTest::newRow("one state") << 1 << Segments { { 1424, -5744 } };
    QTest::newRow("none") << 0 << Segments();
}

void TestGaugeWidget::lookupSegments()
{
    QFETCH(int, count);
    QFETCH(Segments, segments);
    QCOMPARE(GaugeWidget::lookupSegments(count), segments);
}

void TestGaugeWidget::displayTextIsElidedFromTheFullText()
{
    GaugeWidget gauge(true);
    Channel *record = valueChannel();
    const QString message = QStringLiteral("The sensor's last scan reported a rather long message text");
    // The message is set before the record reaches the gauge, so the layout that follows already
    // works with it.
    record->setMessage(message);
    gauge.setSensor(record);
    resizeTo(gauge, QSize(120, 60));
    QVERIFY(gauge.displayText() != message);
    // 0x2026 is the ellipsis that Qt puts at the end of an elided text.
    QVERIFY(gauge.displayText().endsWith(QChar(0x2026)));
    // Growing again must bring back the whole message. That works only if the gauge shortens a
    // copy and leaves the record's own text alone, since a text once cut could not be restored.
    resizeTo(gauge, QSize(900, 150));
    QCOMPARE(gauge.displayText(), message);
    QCOMPARE(gauge.sensor()->message(), message);
}

// At its size hint a gauge shows its whole title; only a title longer than twice its width is elided.
void TestGaugeWidget::titleShowsWholeWhereTheGaugeCanGrow_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    QTest::newRow("small") << false << QStringLiteral("SSL Certificate") << true;
    QTest::newRow("large") << true << QStringLiteral("Days to Expiration") << true;
    QTest::newRow("too long") << false
                              << QStringLiteral("Days to Expiration of the Certificate of the Intranet Web Server")
                              << false;
}

void TestGaugeWidget::titleShowsWholeWhereTheGaugeCanGrow()
{
    QFETCH(bool, large);
    QFETCH(QString, name);
    QFETCH(bool, whole);
    GaugeWidget gauge(large);
    gauge.setSensor(valueChannel(name, large));
    const QSize base = large ? QSize(316, 150) : QSize(154, 71);
    // Only the width may grow for a title, up to 308 for the small gauge and 632 for the large
    // one; the height stays as it was.
    QCOMPARE(gauge.sizeHint().height(), base.height());
    QVERIFY(gauge.sizeHint().width() <= 2 * base.width());
    // The hint is read after setSensor(), because the title has a say in it.
    resizeTo(gauge, gauge.sizeHint());
    QCOMPARE(gauge.elidedTitle() == name, whole);
    // Comparing two truth values checks both directions: the width reaches its limit if the title
    // is elided, and stays below it if the title is whole.
    QCOMPARE(gauge.width() == 2 * base.width(), !whole);
}

// The scale's ends share the line under the dial with the last value: at the sizes the pages give, each shows whole
// and none runs into another or out of the gauge.
void TestGaugeWidget::scaleEndsShowWholeBesideTheValue_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << QSize(154, 71);
    QTest::newRow("large") << QSize(316, 150);
}

void TestGaugeWidget::scaleEndsShowWholeBesideTheValue()
{
    QFETCH(QSize, size);
    // The table gives sizes only, so the height picks the kind of gauge: 71 makes a small one, 150
    // a large one.
    GaugeWidget gauge(size.height() > 71);
    gauge.setSensor(valueChannel());
    resizeTo(gauge, size);
    QCOMPARE(gauge.minLabel(), QStringLiteral("0 ms"));
    QCOMPARE(gauge.maxLabel(), QStringLiteral("100 ms"));
    const QFontMetricsF small(gauge.font());
    QVERIFY(gauge.minLabelPos().x() < gauge.maxLabelPos().x());
    // The position is the left end of the text, so its measured width is added to find where it
    // stops.
    QVERIFY(gauge.maxLabelPos().x() + small.horizontalAdvance(gauge.maxLabel()) <= size.width());
}

// A gauge too small for its texts shortens or leaves out the scale's ends: no text covers another or the ring, and
// the title stays clear of the ring.
void TestGaugeWidget::textsStayApartOnASmallGauge_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("value");
    QTest::newRow("small") << QSize(154, 71) << QStringLiteral("5 kbit/s");
    QTest::newRow("small, long value") << QSize(154, 71) << QStringLiteral("87654 kbit/s");
    // This size is still tested with the small kind of gauge, as only heights above 88 make a
    // large one.
    QTest::newRow("larger texts") << QSize(192, 88) << QStringLiteral("87654 kbit/s");
    QTest::newRow("narrowed") << QSize(120, 71) << QStringLiteral("5 kbit/s");
    // The minimum size of the small gauge, so the tightest layout it has to cope with.
    QTest::newRow("least") << QSize(100, 50) << QStringLiteral("87654 kbit/s");
    QTest::newRow("large") << QSize(316, 150) << QStringLiteral("87654 kbit/s");
}

void TestGaugeWidget::textsStayApartOnASmallGauge()
{
    QFETCH(QSize, size);
    QFETCH(QString, value);
    GaugeWidget gauge(size.height() > 88);
    // Long scale ends and a long title make the texts compete for room; the value differs by row.
    gauge.setSensor(valueChannel(QStringLiteral("Traffic Total of the Uplink"), true,
        { { QStringLiteral("lastvalue"), value }, { QStringLiteral("graphmin"), QStringLiteral("0 kbit/s") },
            { QStringLiteral("graphmax"), QStringLiteral("90000 kbit/s") },
            { QStringLiteral("graphmaxraw"), 90000.0 } }));
    resizeTo(gauge, size);
    // The gauge draws what it laid out.
    QVERIFY(!gauge.grab().isNull());
    const QList<QPair<const char *, QRectF>> texts { { "title", gauge.titleBox() }, { "value", gauge.valueBox() },
        { "minimum", gauge.minLabelBox() }, { "maximum", gauge.maxLabelBox() } };
    const QRectF ring = gauge.ringBox();
    // An empty ring would intersect nothing, and the checks against it below would then pass
    // without proving anything.
    QVERIFY(!ring.isEmpty());
    for (int index = 0; index < texts.size(); ++index) {
        const auto &[name, box] = texts.at(index);
        // An empty box stands for a text that was left out, which is allowed here and cannot cover
        // anything.
        if (box.isEmpty())
            continue;
        // The name goes into the failure message, to tell which of the texts left the gauge.
        QVERIFY2(QRectF(gauge.rect()).contains(box), name);
        // The last value shares the gauge's bottom line with the ring's open bottom.
        if (qstrcmp(name, "value") != 0)
            QVERIFY2(!box.intersects(ring), name);
        // Starting behind the current text compares each pair once. Boxes that merely touch at an
        // edge do not count as intersecting.
        for (int other = index + 1; other < texts.size(); ++other)
            QVERIFY2(texts.at(other).second.isEmpty() || !box.intersects(texts.at(other).second),
                qPrintable(QStringLiteral("%1 and %2").arg(QLatin1String(name), QLatin1String(texts.at(other).first))));
    }
}

void TestGaugeWidget::tooltipEscapesServerTexts()
{
    GaugeWidget gauge(false);
    // The tooltip is rich text, so a name with angle brackets or an ampersand would be read as
    // markup. It has to arrive escaped and show as plain characters.
    gauge.setSensor(valueChannel(QStringLiteral("<img src=x>Disk & Co")));
    QVERIFY(gauge.toolTip().startsWith(QStringLiteral("<b>&lt;img src=x&gt;Disk &amp; Co</b><br>")));
    QVERIFY(gauge.toolTip().contains(QStringLiteral("ID: 2")));
    // Looks at the whole tooltip, since the name must not turn up unescaped further down either.
    QVERIFY(!gauge.toolTip().contains(QStringLiteral("<img")));
}

void TestGaugeWidget::presses()
{
    GaugeWidget gauge(false);
    gauge.setSensor(valueChannel());
    QSignalSpy clicked(&gauge, &GaugeWidget::clickedGauge);
    QSignalSpy menu(&gauge, &GaugeWidget::customContextMenuRequested);
    // Presses alone must be enough, as no button is released. The middle one comes first and must
    // cause neither signal, which the counts of one below confirm.
    QTest::mousePress(&gauge, Qt::MiddleButton, {}, QPoint(5, 6));
    QTest::mousePress(&gauge, Qt::RightButton, {}, QPoint(7, 8));
    QTest::mousePress(&gauge, Qt::LeftButton, {}, QPoint(9, 9));
    QCOMPARE(menu.size(), 1);
    // The menu signal carries the point of the right press, in the gauge's own coordinates.
    QCOMPARE(menu.first().first().toPoint(), QPoint(7, 8));
    QCOMPARE(clicked.size(), 1);
    // The click reports the id that valueChannel() gave the record.
    QCOMPARE(clicked.first().first().toInt(), 2);
}

VRAX_TEST_MAIN(TestGaugeWidget)
#include "tst_gaugewidget.moc"
