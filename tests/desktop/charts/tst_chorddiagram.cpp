/*
 * Tests the chord diagram at three levels: layoutOf(), which turns a reply into entries, arcs and
 * chords without drawing; the view, which turns that layout into scene items; and the tile around
 * the view, with header, menu and requests. setData() lays out the reply, on a worker if it is
 * large, then makes the items and paints the picture in slices, so tests that look at the result
 * wait for isPictureFinished(). Several tests call layoutOf() with the view's own entry limit to
 * learn what the view must hold. The server matters to the tests of deleting and editing.
 */
#include "desktop/charts/ArcBand.h"
#include "desktop/charts/ChartView.h"
#include "desktop/charts/ChordDiagramArcGraphicsItem.h"
#include "desktop/charts/ChordDiagramCubicGraphicsItem.h"
#include "desktop/charts/ChordDiagramGroup.h"
#include "desktop/charts/ChordDiagramTextItem.h"
#include "desktop/charts/ChordDiagramView.h"
#include "desktop/charts/ChordDiagramWidget.h"
#include "desktop/web/WebModalDialog.h"
#include "support/MessageBoxAnswerer.h"
#include "support/RequestFixture.h"
#include "support/ShownText.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QThreadPool>
#include <QUrlQuery>
#include <QtTest>

using VraxSim::Fault;

namespace {

// The position is a JSON value because replies may give it as a number, a text or null. The size
// goes in as a double, which is exact for whole numbers up to 2^53.
QJsonObject flow(const QJsonValue &position, qint64 size, const QString &source, const QString &destination)
{
    return QJsonObject { { QStringLiteral("position"), position }, { QStringLiteral("Size"), double(size) },
        { QStringLiteral("SourceIP"), source }, { QStringLiteral("DestinationIP"), destination },
        { QStringLiteral("Protocol"), QStringLiteral("TCP") } };
}

QJsonObject reply(const QJsonArray &entries)
{
    return QJsonObject { { QStringLiteral("data"), QJsonObject { { QStringLiteral("topdata"), entries } } } };
}

// n distinct flows into a destination that is no source, so nothing merges or moves.
QJsonArray distinctFlows(int count)
{
    QJsonArray entries;
    // Sizes rise by one from 100, so a sum tells which flows went into an entry.
    for (int i = 0; i < count; ++i)
        entries.append(flow(i + 1, 100 + i, QStringLiteral("10.0.0.%1").arg(i), QStringLiteral("sink")));
    return entries;
}

// Flows of as many sources, some of them also destinations, as a busy network's toplist has them.
QJsonArray manyFlows(int count)
{
    QJsonArray entries;
    // Sources differ for each flow, and many destinations are sources of other flows: flow 1 goes
    // to the source of flow 47. Sizes fall from 5000, so the count has to stay below that to keep
    // them positive.
    for (int i = 0; i < count; ++i)
        entries.append(flow(i + 1, 5000 - i, QStringLiteral("10.0.%1.%2").arg(i % 40).arg(i / 40),
            QStringLiteral("10.0.%1.%2").arg(i * 7 % 40).arg(i % 13)));
    return entries;
}

QStringList sourcesOf(const QList<ChordDiagramItem> &items)
{
    QStringList list;
    for (const ChordDiagramItem &item : items)
        list.append(item.source);
    return list;
}

QList<ChordDiagramArcGraphicsItem *> arcItems(const ChordDiagramView &view)
{
    QList<ChordDiagramArcGraphicsItem *> arcs;
    // Ascending order lists the lowest item first, and siblings of equal height in the order they
    // were added, so index i is the arc of entry i. The type check is what makes the static_cast
    // valid.
    for (QGraphicsItem *item : view.scene()->items(Qt::AscendingOrder)) {
        if (item->type() == ChordDiagramArcGraphicsItem::Type)
            arcs.append(static_cast<ChordDiagramArcGraphicsItem *>(item));
    }
    return arcs;
}

// What a plain view of the same scene, seen the same way, paints: every item in one paint event.
QImage paintedInOneGo(ChordDiagramView &view)
{
    QGraphicsView plain;
    ChartView::setUp(&plain, view.scene());
    plain.resize(view.size());
    plain.show();
    // An empty image stands for failure; it equals no real picture, so the caller's comparison
    // fails.
    if (!QTest::qWaitForWindowExposed(&plain))
        return {};
    plain.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value());
    plain.verticalScrollBar()->setValue(view.verticalScrollBar()->value());
    // Pictures can be compared pixel by pixel only if both views map the scene alike, including
    // how far they are scrolled.
    if (plain.viewportTransform() != view.viewportTransform())
        return {};
    // Brought to one pixel format, the same as in shown(), because images of different formats do
    // not compare reliably.
    return plain.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage shown(ChordDiagramView &view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The chord diagram of a flow toplist: what the reply becomes (entries, arcs, chords and their colours), what is
// drawn, and the tile with its menu against the simulated server.
class TestChordDiagram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tooFewEntriesDrawNothing_data();
    void tooFewEntriesDrawNothing();
    void positionsAndRemainder();
    void singleKeyRingHasAnArcPerEntry();
    void duplicateFlowsMerge();
    void entryLimitFillsTheRemainder_data();
    void entryLimitFillsTheRemainder();
    void reverseOfTheTopFlowMovesUp();
    void chordsOfPairsOneWayAndLoneFlows();
    void chordColoursFollowTheirSource();
    void percentTexts_data();
    void percentTexts();
    void remainderOfAnEarlierReplyIsForgotten();
    void zeroTotalDrawsNothing();
    void compactDiagramHasNoLabels();
    void wheelStopsAtTheBounds();
    void hoverDimsUnrelatedChords();
    void slicedPictureIsTheOneTheViewWouldPaint();
    void aLargeDiagramIsMadeInSlicesAsTheLayoutHasIt();
    void newDataWhileADiagramIsMadeShowsOnlyTheNewOne_data();
    void newDataWhileADiagramIsMadeShowsOnlyTheNewOne();
    void aViewDeletedWhileItsDiagramIsMadeLeavesNothingDue();
    void headerShowsNameOrError();
    void toolTipsShowFlowNamesAsTyped_data();
    void toolTipsShowFlowNamesAsTyped();
    void deleteAsksAndReports_data();
    void deleteAsksAndReports();
    void editOpensTheServersToplistForm();
    void menuOpensAtThePointer();

private:
    // Checks inside this helper return from the helper, not from the test that calls it.
    void chooseDelete(ChordDiagramWidget &widget);

    SimulatedServer m_server;
    Account *m_account = nullptr;
};

void TestChordDiagram::initTestCase()
{
    QVERIFY(m_server.start());
    // The id 31 is the one the tiles are built with, which is how they find this account.
    m_account = RequestFixture::registeredAccount(m_server, 31);
}

void TestChordDiagram::tooFewEntriesDrawNothing_data()
{
    QTest::addColumn<QJsonArray>("entries");
    QTest::newRow("empty") << QJsonArray();
    QTest::newRow("one entry") << QJsonArray { flow(1, 10, "a", "b") };
}

void TestChordDiagram::tooFewEntriesDrawNothing()
{
    QFETCH(QJsonArray, entries);
    ChordDiagramView view;
    // Draws a real diagram first, so the test also proves that the second reply removes it.
    view.setData(reply(distinctFlows(3)), 200, false, false, "t", 1, 1);
    QVERIFY(!arcItems(view).isEmpty());
    view.setData(reply(entries), 200, false, false, "t", 1, 1);
    QCOMPARE(view.mode(), 0);
    // The one item left is the group that holds the diagram's items.
    QCOMPARE(view.scene()->items().size(), 1);
}

// A position given as the number 3 or the text "3" reads the same. The text "Other" and a null
// position both mark a remainder, and the first of them shows that its source "c" is replaced by
// "Other". The total counts remainders too: 10 + 20 + 30 + 5 = 65.
void TestChordDiagram::positionsAndRemainder()
{
    const ChordDiagramLayout layout
        = ChordDiagramView::layoutOf(reply({ flow(3, 10, "a", "x"), flow("3", 20, "b", "x"),
                                         flow("Other", 30, "c", "x"), flow(QJsonValue(), 5, "d", "x") }),
            100);
    QCOMPARE(layout.mode, 1);
    QCOMPARE(layout.entries.at(0).position, QStringLiteral("3"));
    QCOMPARE(layout.entries.at(1).position, QStringLiteral("3"));
    QVERIFY(!layout.entries.at(1).isRemainder);
    QVERIFY(layout.entries.at(2).isRemainder);
    QCOMPARE(layout.entries.at(2).source, QStringLiteral("Other"));
    QVERIFY(layout.entries.at(3).isRemainder);
    QCOMPARE(layout.total, 65.0);
    QVERIFY(sourcesOf(layout.arcs).contains(QStringLiteral("Other")));
}

// Entries with one key and no source and destination give mode 2, a ring without chords. Here 60
// entries keep 60 arcs although they share three names and the limit is 5, so neither merging nor
// the limit applies. Entry 4 is named p1, since 4 % 3 is 1.
void TestChordDiagram::singleKeyRingHasAnArcPerEntry()
{
    QJsonArray entries;
    for (int i = 0; i < 60; ++i) {
        entries.append(
            QJsonObject { { "position", i + 1 }, { "Size", 10 }, { "Port", QStringLiteral("p%1").arg(i % 3) } });
    }
    const ChordDiagramLayout layout = ChordDiagramView::layoutOf(reply(entries), 5);
    QCOMPARE(layout.mode, 2);
    QCOMPARE(layout.arcs.size(), 60);
    QVERIFY(layout.chords.isEmpty());
    QCOMPARE(layout.arcs.at(4).source, QStringLiteral("p1"));
}

// The third flow is added to the first, 10 + 5 = 15, and keeps the first one's place. The reverse
// direction is a flow of its own and stays at 7.
void TestChordDiagram::duplicateFlowsMerge()
{
    const ChordDiagramLayout layout
        = ChordDiagramView::layoutOf(reply({ flow(1, 10, "A", "B"), flow(2, 7, "B", "A"), flow(3, 5, "A", "B") }), 100);
    QCOMPARE(layout.entries.size(), 2);
    QCOMPARE(layout.entries.at(0).source, QStringLiteral("A"));
    QCOMPARE(layout.entries.at(0).size, 15);
    QCOMPARE(layout.entries.at(1).size, 7);
}

void TestChordDiagram::entryLimitFillsTheRemainder_data()
{
    QTest::addColumn<bool>("withRemainder");
    QTest::newRow("into the remainder entry") << true;
    QTest::newRow("into the top entry") << false;
}

void TestChordDiagram::entryLimitFillsTheRemainder()
{
    QFETCH(bool, withRemainder);
    QJsonArray entries = distinctFlows(100);
    if (withRemainder)
        entries.append(flow("Other", 1000000, "rest", "sink"));
    // A limit of 23 keeps entries 0 to 23, so flows 24 to 99 are folded together: 76 flows with a
    // sum of 12274. With a remainder entry that makes 1012274 there; without one the top entry
    // grows from 100 to 12374.
    qint64 capped = 0;
    for (int i = 24; i < 100; ++i)
        capped += 100 + i;
    const ChordDiagramLayout layout = ChordDiagramView::layoutOf(reply(entries), 23);
    // The 24 kept flows, plus the remainder entry where the reply has one.
    QCOMPARE(layout.entries.size(), withRemainder ? 25 : 24);
    const ChordDiagramItem &bucket = withRemainder ? layout.entries.last() : layout.entries.first();
    QCOMPARE(bucket.size, (withRemainder ? 1000000 : 100) + capped);
    QCOMPARE(layout.entries.last().isRemainder, withRemainder);
    QCOMPARE(layout.entries.at(23).source, QStringLiteral("10.0.0.23"));
}

// B to A is the smallest flow but moves up to follow A to B. Offsets are sums of the sizes before
// an entry, so B starts at 50 and C at 50 + 20 = 70.
void TestChordDiagram::reverseOfTheTopFlowMovesUp()
{
    const ChordDiagramLayout layout = ChordDiagramView::layoutOf(
        reply({ flow(1, 50, "A", "B"), flow(2, 30, "C", "D"), flow(3, 20, "B", "A") }), 100);
    QCOMPARE(sourcesOf(layout.entries), QStringList({ "A", "B", "C" }));
    QCOMPARE(layout.entries.at(0).offset, 0);
    QCOMPARE(layout.entries.at(1).offset, 50);
    QCOMPARE(layout.entries.at(2).offset, 70);
}

void TestChordDiagram::chordsOfPairsOneWayAndLoneFlows()
{
    const ChordDiagramLayout layout
        = ChordDiagramView::layoutOf(reply({ flow(1, 50, "A", "B"), flow(2, 20, "B", "A"), flow(3, 10, "A", "C"),
                                         flow(4, 8, "C", "E"), flow(5, 4, "F", "Z") }),
            100);
    // The ring holds A's flows first (A->B at 0, A->C at 50), then B->A at 60, C->E at 80 and F->Z at 88.
    QCOMPARE(layout.chords.size(), 5);
    // The two directions of a pair point at each other's place in the ring: this chord ends at 60,
    // where B to A starts, and is 20 wide there.
    const ChordDiagramCubicItem &fromA = layout.chords.at(0);
    QCOMPARE(fromA.sourceOffset, 0);
    QCOMPARE(fromA.destinationOffset, 60);
    QCOMPARE(fromA.destinationSize, 20);
    QCOMPARE(fromA.source, QStringLiteral("A"));
    const ChordDiagramCubicItem &fromB = layout.chords.at(1);
    QCOMPARE(fromB.sourceOffset, 60);
    QCOMPARE(fromB.destinationOffset, 0);
    // The chord of the flow from B to A carries A as its source, so both chords of the pair look
    // like one connection in A's colour.
    QCOMPARE(fromB.source, QStringLiteral("A"));
    // C's first flow has no reverse, and E is no source: it loops back onto C's arc.
    const ChordDiagramCubicItem &fromC = layout.chords.at(2);
    QCOMPARE(fromC.source, QStringLiteral("C"));
    QCOMPARE(fromC.destinationOffset, -1);
    QCOMPARE(fromC.destinationSize, 10000);
    const ChordDiagramCubicItem &fromF = layout.chords.at(3);
    QCOMPARE(fromF.source, QStringLiteral("F"));
    // The later flow A->C is nobody's reverse: a lone chord to the top of the ring.
    const ChordDiagramCubicItem &lone = layout.chords.at(4);
    QCOMPARE(lone.source, QStringLiteral("A"));
    QCOMPARE(lone.destination, QStringLiteral("C"));
    QCOMPARE(lone.sourceOffset, 50);
    QCOMPARE(lone.destinationOffset, 0);
    QCOMPARE(lone.destinationSize, 9);
    // A one-way flow to a node that is a source ends at that node's last entry.
    const ChordDiagramLayout oneWay = ChordDiagramView::layoutOf(
        reply({ flow(1, 50, "A", "C"), flow(2, 20, "C", "X"), flow(3, 5, "C", "Y") }), 100);
    // C has two entries, at 50 and at 70. The chord must end at the later one, entry 2.
    QCOMPARE(oneWay.chords.first().destinationOffset, oneWay.entries.at(2).offset);
    QCOMPARE(oneWay.chords.first().destinationSize, 10000);
}

// There are nine sources for seven colours, so the colours start again: s7 gets colour 0 and s8
// gets colour 1. The number in a source's name gives the colour expected for it.
void TestChordDiagram::chordColoursFollowTheirSource()
{
    QJsonArray entries;
    for (int i = 0; i < 9; ++i)
        entries.append(flow(i + 1, 100 - i, QStringLiteral("s%1").arg(i), QStringLiteral("t%1").arg(i)));
    ChordDiagramView view;
    view.resize(400, 400);
    view.setData(reply(entries), 300, false, false, "t", 1, 1);
    // This limit and the view's are both far above nine entries, so both layouts keep all the
    // flows.
    const ChordDiagramLayout layout = ChordDiagramView::layoutOf(reply(entries), 1000);
    for (const ChordDiagramCubicItem &chord : layout.chords) {
        const int k = QStringView(chord.source).mid(1).toInt();
        QCOMPARE(chord.colour, ChordDiagramView::colours().at(k % 7));
    }
    const QList<ChordDiagramArcGraphicsItem *> arcs = arcItems(view);
    QCOMPARE(arcs.size(), 9);
    QCOMPARE(arcs.at(7)->brush().color(), ChordDiagramView::colours().at(0));
    // The index is read from the chord's own source, because the view's chords are not in the
    // layout's order.
    for (ChordDiagramCubicGraphicsItem *chord : view.chordItems()) {
        const int k = QStringView(chord->source()).mid(1).toInt();
        QCOMPARE(chord->brush().color(), ChordDiagramView::colours().at(k % 7));
        QCOMPARE(chord->opacity(), 0.3);
    }
}

void TestChordDiagram::percentTexts_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("named");
    // Shares under one percent are rounded and put between "<" and "%": 0.3 gives "<0%" and 0.7
    // gives "<1%". Larger ones are the bare rounded number. A share that rounds to zero also gets
    // no name beside its arc.
    QTest::newRow("0.3") << 0.3 << QStringLiteral("<0%") << false;
    QTest::newRow("0.7") << 0.7 << QStringLiteral("<1%") << true;
    QTest::newRow("12.4") << 12.4 << QStringLiteral("12") << true;
    QTest::newRow("99.6") << 99.6 << QStringLiteral("100") << true;
}

void TestChordDiagram::percentTexts()
{
    QFETCH(double, percent);
    QFETCH(QString, text);
    QFETCH(bool, named);
    // Angles are in Qt's sixteenths of a degree: 1440 is 90 degrees, the top of the circle, and a
    // negative span runs clockwise. A share of 12.4 percent spans -714.24. The empty name is
    // expected to read "Other".
    ChordDiagramArcGraphicsItem arc(QString(), percent, 1440, -5760 * percent / 100, QPointF(100, 100), false, 1);
    arc.setRect(0, 0, 200, 200);
    arc.setPen(QPen(Qt::red, 20));
    arc.prepare();
    QCOMPARE(arc.percentText(), text);
    QCOMPARE(arc.name(), QStringLiteral("Other"));
    QCOMPARE(arc.toolTip(), QStringLiteral("Other"));
    const ChordDiagramTextItem label(QStringLiteral("server.example.com"), percent);
    // The text is dropped for a tiny share, but the tool tip still names the flow.
    QCOMPARE(label.text().isEmpty(), !named);
    QCOMPARE(label.toolTip(), QStringLiteral("server.example.com"));
}

void TestChordDiagram::remainderOfAnEarlierReplyIsForgotten()
{
    ChordDiagramView view;
    view.resize(400, 400);
    QJsonArray withRemainder = distinctFlows(10);
    // Places the remainder in the middle, at index 5, where a leftover index would do visible harm
    // with the next reply.
    withRemainder.insert(5, flow("Other", 7, "rest", "sink"));
    view.setData(reply(withRemainder), 15, true, false, "t", 1, 1);
    // The next reply has no remainder: what is over the limit goes into the top entry, never into entry 5.
    QJsonArray entries = distinctFlows(30);
    view.setData(reply(entries), 15, true, false, "t", 1, 1);
    // A size of 15 allows floor(pi * 15 * 0.5) = 23 as the limit, so 24 arcs remain.
    const QList<ChordDiagramArcGraphicsItem *> arcs = arcItems(view);
    QCOMPARE(arcs.size(), 24);
    double total = 0;
    for (int i = 0; i < 30; ++i)
        total += 100 + i;
    // Flows 24 to 29 add 759 to the first entry's 100. The expected share is 859 of 3435, about 25
    // percent, while entry 5 keeps its own 105.
    double top = 100;
    for (int i = 24; i < 30; ++i)
        top += 100 + i;
    QVERIFY(qAbs(arcs.first()->percent() - top / total * 100) < 1e-9);
    QVERIFY(qAbs(arcs.at(5)->percent() - 105 / total * 100) < 1e-9);
}

// Shares are parts of the total, so a total of zero has no shares to draw even though there are
// enough entries.
void TestChordDiagram::zeroTotalDrawsNothing()
{
    ChordDiagramView view;
    view.setData(reply({ flow(1, 0, "A", "B"), flow(2, 0, "B", "A") }), 200, false, false, "t", 1, 1);
    QCOMPARE(view.scene()->items().size(), 1);
    QVERIFY(view.chordItems().isEmpty());
}

void TestChordDiagram::compactDiagramHasNoLabels()
{
    ChordDiagramView view;
    view.resize(300, 300);
    view.setData(reply(distinctFlows(4)), 100, true, false, "t", 1, 1);
    for (QGraphicsItem *item : view.scene()->items())
        QVERIFY(item->type() != QGraphicsSimpleTextItem::Type);
    // The starting scale depends on the kind of diagram: 0.9 for flows, 0.6 for a ring of single
    // keys.
    QCOMPARE(view.scale(), 0.9);
    QJsonArray ring;
    for (int i = 0; i < 4; ++i)
        ring.append(QJsonObject { { "position", i + 1 }, { "Size", 10 }, { "Port", QString::number(i) } });
    view.setData(reply(ring), 100, true, false, "t", 1, 1);
    QCOMPARE(view.scale(), 0.6);
}

void TestChordDiagram::wheelStopsAtTheBounds()
{
    ChordDiagramView view;
    view.resize(300, 300);
    view.setData(reply(distinctFlows(4)), 100, true, true, "t", 1, 1);
    // The event goes to the viewport, where a scroll area receives its wheel events. A delta of
    // 120 is one notch of an ordinary wheel.
    const auto wheel = [&view](int delta) {
        const QPointF at(150, 150);
        QWheelEvent event(at, view.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &event);
    };
    // The diagram starts at its upper bound, so the first notch up changes nothing.
    wheel(120);
    QCOMPARE(view.scale(), 0.9);
    wheel(-120);
    QVERIFY(qAbs(view.scale() - 0.8) < 1e-6);
    for (int i = 0; i < 10; ++i)
        wheel(-120);
    // One notch is a step of 0.1, and eleven of them would run below zero without a bound.
    // Repeated steps of 0.1 are not exact in binary, so the check accepts a stop anywhere from 0.2
    // to just above 0.3.
    QVERIFY(view.scale() >= 0.2);
    QVERIFY(view.scale() < 0.31);
    QVERIFY(qAbs(view.group()->scale() - view.scale()) < 1e-9);
}

void TestChordDiagram::hoverDimsUnrelatedChords()
{
    ChordDiagramView view;
    view.resize(500, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setData(
        reply({ flow(1, 50, "A", "B"), flow(2, 30, "B", "A"), flow(3, 20, "C", "D") }), 300, false, false, "t", 1, 1);
    ChordDiagramArcGraphicsItem *arcC = nullptr;
    for (ChordDiagramArcGraphicsItem *arc : arcItems(view)) {
        if (arc->name() == QLatin1String("C"))
            arcC = arc;
    }
    QVERIFY(arcC);
    // The arc is a thin band, so the point to hover is taken halfway along its centre line; the
    // middle of its rectangle would lie inside the ring.
    const QPointF middle = arcC->mapToScene(
        ArcBand::centreLine(arcC->rect(), arcC->startAngle(), arcC->spanAngle()).pointAtPercent(0.5));
    const auto moveTo = [&view](const QPoint &at) {
        QMouseEvent move(
            QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
    };
    // Chords from C keep the normal opacity of 0.3 and the others drop to 0.03. The corner point
    // afterwards lies off the ring and must bring all of them back.
    moveTo(view.mapFromScene(middle));
    for (ChordDiagramCubicGraphicsItem *chord : view.chordItems())
        QCOMPARE(chord->opacity(), chord->source() == QLatin1String("C") ? 0.3 : 0.03);
    moveTo(QPoint(2, 2));
    for (ChordDiagramCubicGraphicsItem *chord : view.chordItems())
        QCOMPARE(chord->opacity(), 0.3);
}

// The diagram is painted a slice at a time: the whole picture is the one a plain view of the same scene paints in one
// go, and a change of the chords' opacity paints it anew.
void TestChordDiagram::slicedPictureIsTheOneTheViewWouldPaint()
{
    ChordDiagramView view;
    view.resize(500, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The picture is still unfinished right after the call, which shows that the painting is
    // spread over later turns of the event loop.
    view.setData(reply(manyFlows(300)), 600, false, true, "t", 1, 1);
    QVERIFY(!view.isPictureFinished());
    QTRY_VERIFY(view.isPictureFinished());
    const QImage whole = paintedInOneGo(view);
    QCOMPARE(shown(view), whole);

    for (ChordDiagramCubicGraphicsItem *chord : view.chordItems())
        chord->setOpacity(0.03);
    // Waits for the old picture to be given up first. Asking for a finished picture straight away
    // could be answered by the one from before the change.
    QTRY_VERIFY(!view.isPictureFinished());
    QTRY_VERIFY(view.isPictureFinished());
    const QImage dimmed = paintedInOneGo(view);
    // Makes sure the change is visible at all; otherwise an outdated picture would pass the next
    // comparison.
    QVERIFY(dimmed != whole);
    QCOMPARE(shown(view), dimmed);
}

// A reply of many entries is laid out on a worker and its items made a slice at a time, unseen until whole: the
// diagram then holds the layout's arcs and chords, in its order.
void TestChordDiagram::aLargeDiagramIsMadeInSlicesAsTheLayoutHasIt()
{
    ChordDiagramView view;
    view.resize(500, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QJsonObject data = reply(manyFlows(1000));
    view.setData(data, 600, false, true, "t", 1, 1);
    // No items yet, because the layout is still on the worker and its result needs the event loop
    // to get here.
    QVERIFY(view.chordItems().isEmpty());
    QVERIFY(!view.isPictureFinished());
    // The first slice after the layout came back makes some items, which stay unseen.
    QElapsedTimer waited;
    waited.start();
    // Handles events step by step and stops as soon as the first items exist. QTRY_VERIFY polls
    // with pauses in between, and the diagram could be complete by the time it looked.
    while (view.chordItems().isEmpty() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QVERIFY(!view.chordItems().isEmpty());
    QVERIFY(!view.isPictureFinished());
    // The half-made diagram is kept out of sight by the opacity of its group, which goes to 1 when
    // all is ready.
    QCOMPARE(view.group()->opacity(), 0.0);

    QTRY_VERIFY_WITH_TIMEOUT(view.isPictureFinished(), 30000);
    QCOMPARE(view.group()->opacity(), 1.0);
    // The view's own limit for size 600: floor(pi * 600 * 0.5) = 942. The 1000 flows go over it,
    // so the expected layout has to be cut at the same place.
    const ChordDiagramLayout layout = ChordDiagramView::layoutOf(data, int(std::floor(M_PI * 600 * 0.5)));
    QCOMPARE(sourcesOf(layout.arcs), [&view] {
        QStringList names;
        for (ChordDiagramArcGraphicsItem *arc : arcItems(view))
            names.append(arc->name());
        return names;
    }());
    QCOMPARE(view.chordItems().size(), layout.chords.size());
    // The view holds its chords in reverse, with the layout's last chord as its first item.
    QCOMPARE(view.chordItems().first()->source(), layout.chords.last().source);
    QCOMPARE(view.chordItems().last()->source(), layout.chords.first().source);
    // Only the diagram's own items are in the scene.
    QCOMPARE(view.scene()->items().size(), view.group()->childItems().size() + 1);
}

void TestChordDiagram::newDataWhileADiagramIsMadeShowsOnlyTheNewOne_data()
{
    QTest::addColumn<int>("newFlows");
    QTest::addColumn<bool>("whileLaidOut");
    // The rows cross the size of the new reply with the stage the old diagram has reached, since a
    // pending layout and half-made items have to be given up in different ways.
    QTest::newRow("small, while laid out") << 4 << true;
    QTest::newRow("small, while its items are made") << 4 << false;
    QTest::newRow("large, while laid out") << 500 << true;
    QTest::newRow("large, while its items are made") << 500 << false;
}

// New data replaces a diagram still being made, whether its layout is still on the worker or its items half made:
// only the new diagram is shown, and the old one's items leave the scene.
void TestChordDiagram::newDataWhileADiagramIsMadeShowsOnlyTheNewOne()
{
    QFETCH(int, newFlows);
    QFETCH(bool, whileLaidOut);
    ChordDiagramView view;
    view.resize(500, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setData(reply(manyFlows(1000)), 600, false, true, "old", 1, 1);
    // Once some items exist the layout is back from the worker; without this wait the old diagram
    // is replaced before that.
    if (!whileLaidOut)
        QTRY_VERIFY(!view.chordItems().isEmpty());

    const QJsonObject data = reply(distinctFlows(newFlows));
    view.setData(data, 600, false, true, "new", 1, 1);
    QTRY_VERIFY_WITH_TIMEOUT(view.isPictureFinished(), 30000);
    const ChordDiagramLayout layout = ChordDiagramView::layoutOf(data, int(std::floor(M_PI * 600 * 0.5)));
    QCOMPARE(view.chordItems().size(), layout.chords.size());
    // In the new reply all flows go to "sink" and in the old one none do, so a chord that was left
    // over gives itself away.
    for (ChordDiagramCubicGraphicsItem *chord : view.chordItems())
        QCOMPARE(chord->destination(), QStringLiteral("sink"));
    QCOMPARE(view.scene()->items().size(), view.group()->childItems().size() + 1);
}

// The view goes while its layout is on the worker, or while its items are made.
void TestChordDiagram::aViewDeletedWhileItsDiagramIsMadeLeavesNothingDue()
{
    for (const bool whileLaidOut : { true, false }) {
        // Held by pointer so that the view can be destroyed in the middle of its work.
        auto view = std::make_unique<ChordDiagramView>();
        view->resize(500, 500);
        view->show();
        view->setData(reply(manyFlows(1000)), 600, false, true, "t", 1, 1);
        if (!whileLaidOut)
            QTRY_VERIFY(!view->chordItems().isEmpty());
        QVERIFY(!view->isPictureFinished());
        view.reset();
        // The worker must be finished before events are delivered: only then has it posted what it
        // had for the view. Handling those events now shows that nothing reaches for the deleted
        // view.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void TestChordDiagram::toolTipsShowFlowNamesAsTyped_data()
{
    QTest::addColumn<QString>("name");
    // Qt shows a tool tip as rich text if it looks like markup. Names with tags or entities would
    // then change their look, and the picture row would even load a local file, so each must come
    // out as typed.
    QTest::newRow("plain") << "10.0.0.1:443";
    QTest::newRow("ampersand") << "R&D";
    QTest::newRow("tag") << "<b>flow</b>";
    QTest::newRow("local picture") << "<img src=file:///etc/hostname>";
    QTest::newRow("entity") << "a &lt; b";
}

// Flow names come from the server: every tool tip of the diagram shows them as they are, once.
void TestChordDiagram::toolTipsShowFlowNamesAsTyped()
{
    QFETCH(QString, name);
    // A share of 20 percent spans 5760 * 0.2 = 1152 sixteenths of a degree, clockwise.
    const ChordDiagramArcGraphicsItem arc(name, 20, 1440, -1152, QPointF(100, 100), false, 1);
    // Compared by what is shown and not by the raw string, since the tool tip may hold the name in
    // escaped form.
    QCOMPARE(shownText(arc.toolTip()), name);
    const ChordDiagramCubicGraphicsItem chord(name, QStringLiteral("other"), 0, 90, 10, 10, QPointF(100, 100), 20, 0);
    QCOMPARE(shownText(chord.toolTip()), name);
    const ChordDiagramTextItem label(name, 20);
    QCOMPARE(shownText(label.toolTip()), name);
    ChordDiagramWidget widget(31);
    ChordDiagramWidgetParams named;
    named.name = name;
    named.toplistId = 4;
    named.sensorId = 2001;
    widget.setParams(named, true, 100);
    QCOMPARE(shownText(widget.headerLabel()->toolTip()), name);
}

void TestChordDiagram::headerShowsNameOrError()
{
    ChordDiagramWidget widget(31);
    ChordDiagramWidgetParams failed;
    failed.error = true;
    failed.errorMessage = QStringLiteral("<b>timeout</b>");
    widget.setParams(failed, true, 100);
    QCOMPARE(shownText(widget.headerLabel()->toolTip()).trimmed(), QStringLiteral("error: <b>timeout</b>"));
    // Plain text keeps the label from reading tags in the server's message.
    QCOMPARE(widget.headerLabel()->textFormat(), Qt::PlainText);
    QVERIFY(widget.view()->isHidden());
    ChordDiagramWidgetParams named;
    named.name = QStringLiteral("Top Talkers");
    named.toplistId = 4;
    named.sensorId = 2001;
    named.data = reply(distinctFlows(3));
    widget.setParams(named, true, 100);
    // The same tile recovers from the error: valid parameters bring the hidden view back.
    QVERIFY(!widget.view()->isHidden());
    QCOMPARE(widget.headerLabel()->text(), QStringLiteral("Top Talkers"));
    QCOMPARE(widget.view()->mode(), 1);
    ChordDiagramWidgetParams unnamed = named;
    unnamed.name.clear();
    // Empty data leaves the diagram that is already drawn, so the mode stays 1 below, while the id
    // and the header follow the new parameters.
    unnamed.data = QJsonObject();
    unnamed.toplistId = 5;
    widget.setParams(unnamed, true, 100);
    QVERIFY(widget.headerLabel()->isHidden());
    QCOMPARE(widget.toplistId(), 5);
    QCOMPARE(widget.view()->mode(), 1);
    QSignalSpy clicked(&widget, &ChordDiagramWidget::clicked);
    // The release alone counts as the click, and the signal carries the id set last.
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toInt(), 5);
}

void TestChordDiagram::chooseDelete(ChordDiagramWidget &widget)
{
    QMouseEvent press(
        QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    widget.createContextMenu(&press);
    // A guarded pointer, because the menu may be deleted while its action runs; it then turns null
    // and the check at the end skips it.
    QPointer<QMenu> menu = widget.findChild<QMenu *>();
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Edit"));
    // The action opens the question, so the caller must have told its MessageBoxAnswerer the
    // answer before calling this.
    actions.at(1)->trigger();
    // The question closes the menu, which deletes itself once hidden.
    if (menu)
        menu->hide();
}

void TestChordDiagram::deleteAsksAndReports_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("failing");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("updates");
    // Declining sends no request. After a yes the request goes out, but the tile asks for an
    // update only if the server accepted it.
    QTest::newRow("no") << QMessageBox::No << false << 0 << 0;
    QTest::newRow("yes") << QMessageBox::Yes << false << 1 << 1;
    QTest::newRow("yes, server refuses") << QMessageBox::Yes << true << 1 << 0;
}

void TestChordDiagram::deleteAsksAndReports()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, failing);
    QFETCH(int, requests);
    QFETCH(int, updates);
    const QString path = QStringLiteral("/api/toplistdelete.htm");
    m_server.clearRequests();
    m_server.clearFaults();
    if (failing)
        m_server.setFault(path, Fault::httpStatus(500));
    ChordDiagramWidget widget(31);
    // Takes the ids of a toplist the simulation holds at this moment, looked up afresh for each
    // row, so that the server knows what it is asked to delete.
    ChordDiagramWidgetParams params = m_server.simulation().withState([](VraxSim::DataSet &data, auto &, auto &) {
        ChordDiagramWidgetParams known;
        known.toplistId = data.toplists().first().id;
        known.sensorId = data.toplists().first().sensorId;
        return known;
    });
    params.name = QStringLiteral("Top Talkers");
    widget.setParams(params, true, 100);
    QSignalSpy updated(&widget, &ChordDiagramWidget::triggerUpdate);
    MessageBoxAnswerer answerer;
    answerer.answerNext(answer);
    chooseDelete(widget);
    QCOMPARE(answerer.shown().size(), 1);
    QCOMPARE(answerer.shown().first().title, QStringLiteral("Delete Toplist"));
    QCOMPARE(answerer.shown().first().text, QStringLiteral("Are you sure you want to delete \"Top Talkers\"?"));
    // The request is a child of the tile and is gone once it has been answered.
    if (requests > 0)
        QTRY_VERIFY(widget.findChildren<BaseRequest *>().isEmpty());
    // Gives a request that should not have been sent the time to arrive, so that a count of zero
    // means something.
    QTest::qWait(50);
    QCOMPARE(m_server.requests(path).size(), requests);
    QCOMPARE(updated.size(), updates);
    // A refusal is reported in a second box with the same title as the question.
    if (failing) {
        QTRY_COMPARE(answerer.shown().size(), 2);
        QCOMPARE(answerer.shown().at(1).title, QStringLiteral("Delete Toplist"));
    }
}

void TestChordDiagram::editOpensTheServersToplistForm()
{
    m_server.clearRequests();
    ChordDiagramWidget widget(31);
    ChordDiagramWidgetParams params;
    params.toplistId = 3;
    params.sensorId = 2104;
    params.name = QStringLiteral("Top Talkers");
    widget.setParams(params, true, 100);
    QMouseEvent press(
        QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    widget.createContextMenu(&press);
    QMenu *menu = widget.findChild<QMenu *>();
    QVERIFY(menu);
    // The menu deletes itself after it is hidden, so its action has to be triggered before the
    // event loop runs again.
    menu->hide();
    menu->actions().at(0)->trigger();
    WebModalDialog *dialog = nullptr;
    // The dialog is a window of its own and not found through the tile, so the application's
    // top-level windows are searched.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<WebModalDialog *>(window))
            dialog = found;
    }
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Toplist"));
    // Either of the two pages may serve as the frame around the form, so the test accepts
    // whichever was asked for.
    QTRY_VERIFY_WITH_TIMEOUT(
        !(m_server.requests(QStringLiteral("/wingui.htm")) + m_server.requests(QStringLiteral("/udc_ui_win.htm")))
             .isEmpty(),
        TestWaits::bound);
    const VraxSim::HttpRequest frame
        = (m_server.requests(QStringLiteral("/wingui.htm")) + m_server.requests(QStringLiteral("/udc_ui_win.htm")))
              .first();
    // The frame's action item is itself a URL, that of the form. Its id is the sensor, 2104, and
    // its subId the toplist, 3; swapping them would open the wrong form.
    const QUrl form(frame.item(QStringLiteral("action")));
    QCOMPARE(form.path(), QStringLiteral("/controls/toplistedit.htm"));
    QCOMPARE(QUrlQuery(form).queryItemValue(QStringLiteral("id")), QStringLiteral("2104"));
    QCOMPARE(QUrlQuery(form).queryItemValue(QStringLiteral("subId")), QStringLiteral("3"));
    // The server took the form: the sensor page reloads its toplists.
    QSignalSpy updated(&widget, &ChordDiagramWidget::triggerUpdate);
    // Emits the dialog's signal by hand, in place of a filled-in form, to test that the tile
    // passes it on.
    emit dialog->addedNewVraxObject(-1);
    QCOMPARE(updated.size(), 1);
    // Deleted here so that no open dialog is left among the top-level windows for a later test to
    // find.
    delete dialog;
}

// The diagram sits below the tile's header: a right click on it opens the menu where the pointer is.
void TestChordDiagram::menuOpensAtThePointer()
{
    ChordDiagramWidget widget(31);
    ChordDiagramWidgetParams params;
    params.toplistId = 3;
    params.sensorId = 2104;
    params.name = QStringLiteral("Top Talkers");
    params.data = reply(distinctFlows(3));
    widget.setParams(params, true, 100);
    widget.resize(300, 300);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QWidget *area = widget.view()->viewport();
    // The view must sit lower than the tile's top edge; otherwise a position taken relative to the
    // tile instead of the view would pass unnoticed.
    QVERIFY(area->mapTo(&widget, QPoint(0, 0)).y() > 0);
    const QPoint clicked(40, 30);
    QTest::mouseClick(area, Qt::RightButton, {}, clicked);
    QMenu *menu = nullptr;
    // The search is repeated on each try, because the menu may not exist yet at the first one.
    QTRY_VERIFY((menu = widget.findChild<QMenu *>()) != nullptr && menu->isVisible());
    QCOMPARE(menu->pos(), area->mapToGlobal(clicked));
    menu->hide();
}

VRAX_TEST_MAIN(TestChordDiagram)
#include "tst_chorddiagram.moc"
