#include "desktop/charts/SunburstGraphItem.h"
#include "desktop/charts/SunburstGraphicsItem.h"
#include "desktop/charts/SunburstItem.h"
#include "desktop/charts/SunburstItemGroup.h"
#include "desktop/charts/SunburstView.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/records/PGDObject.h"
#include "desktop/widgets/theme/ApplicationTheme.h"
#include "support/DeviceTreeFixture.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QJsonObject>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>
#include <QtMath>
#include <QtTest>

namespace {

constexpr int groupType = 5;
constexpr int deviceType = 6;

struct Arc
{
    QString name;
    int start;
    int span;
    bool device;
};

// Those of earlier fits may wait out of view to be freed: onlyShown leaves them out.
QList<Arc> arcsOf(const SunburstView &view, bool onlyShown = false)
{
    QList<Arc> arcs;
    for (QGraphicsItem *item : view.scene()->items(Qt::AscendingOrder)) {
        if (item->type() != SunburstGraphicsItem::Type || (onlyShown && !item->isVisible()))
            continue;
        const auto *arc = static_cast<const SunburstGraphicsItem *>(item);
        arcs.append({ arc->name(), arc->startAngle(), arc->spanAngle(), arc->isDevice() });
    }
    std::sort(arcs.begin(), arcs.end(), [](const Arc &a, const Arc &b) { return a.start < b.start; });
    return arcs;
}

// Of the shown arcs: those of an earlier fit may wait hidden to be freed.
const SunburstGraphicsItem *arcNamed(const SunburstView &view, const QString &name)
{
    for (QGraphicsItem *item : view.scene()->items()) {
        if (item->type() == SunburstGraphicsItem::Type && item->isVisible()
            && static_cast<const SunburstGraphicsItem *>(item)->name() == name)
            return static_cast<const SunburstGraphicsItem *>(item);
    }
    return nullptr;
}

// The point halfway along an arc, in the view's viewport.
QPoint middleOfArc(const SunburstView &view, const SunburstGraphicsItem *arc)
{
    const qreal middle = (arc->startAngle() + arc->spanAngle() / 2.0) / 16.0 * M_PI / 180.0;
    const QRectF ring = arc->rect();
    const QPointF onArc = ring.center() + QPointF(std::cos(middle), -std::sin(middle)) * ring.width() / 2;
    return view.mapFromScene(arc->mapToScene(onArc));
}

// The shown arcs of the view painted one by one where it shows them, over its background: its rings as they look
// without a picture of them.
QImage arcsPaintedOneByOne(const SunburstView &view)
{
    const QWidget *viewport = view.viewport();
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(viewport->palette().color(viewport->backgroundRole()));
    QPainter painter(&image);
    painter.setRenderHints(view.renderHints());
    const QStyleOptionGraphicsItem option;
    for (QGraphicsItem *item : view.sunburstGroup()->childItems()) {
        if (item->type() != SunburstGraphicsItem::Type)
            continue;
        painter.setTransform(item->sceneTransform() * view.viewportTransform());
        item->paint(&painter, &option, nullptr);
    }
    return image;
}

// The largest difference of one colour channel between two images of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                { largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)) });
        }
    }
    return largest;
}

// Twelve groups of 60 devices below Large: more arcs than a fit makes at once.
HierarchyId largeTree(DeviceTreeFixture &tree)
{
    const HierarchyId top = tree.addObject(tree.root(), groupType, 1000, QStringLiteral("Large"));
    for (int g = 0; g < 12; ++g) {
        const HierarchyId group
            = tree.addObject(top, groupType, 1100 + g, QStringLiteral("group-%1").arg(g, 2, 10, QLatin1Char('0')));
        for (int d = 0; d < 60; ++d)
            tree.addObject(group, deviceType, 2000 + 60 * g + d, QStringLiteral("device-%1-%2").arg(g).arg(d), false);
    }
    return top;
}

void wheel(SunburstView &view, int delta)
{
    const QPointF at = view.viewport()->rect().center();
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

// A group named Top with the one device db1.
HierarchyId oneDevice(DeviceTreeFixture &tree)
{
    const HierarchyId group = tree.addObject(tree.root(), groupType, 10, QStringLiteral("Top"));
    tree.addObject(group, deviceType, 12, QStringLiteral("db1"), false);
    return group;
}

// Both trees in one fixture: the small one of oneDevice and the large one.
struct SmallAndLarge
{
    explicit SmallAndLarge(int seed)
        : tree(seed)
        , small(oneDevice(tree))
        , large(largeTree(tree))
    { }

    DeviceTreeFixture tree;
    const HierarchyId small;
    const HierarchyId large;
};

} // namespace

// The sunburst of a probe or group: the rings it lays out from the device tree, its colours, its zoom bounds and
// the small items it is drawn with.
class TestSunburst : public QObject
{
    Q_OBJECT
private slots:
    void threeDevicesShareTheRing();
    void anOnlyChildIsAFullRingFromSixOClock();
    void childrenAreOrderedByName();
    void emptySubgroupsGetNoShare();
    void zoomStopsAtItsBounds();
    void statusColours_data();
    void statusColours();
    void countsReachEveryAncestor();
    void translationKeepsTheScale();
    void graphImagesReportTheirPlace();
    void graphFrameFollowsHover();
    void arcsReachAScreenReader();
    void ringsTakeTheRoomBesideOrAboveTheColumn_data();
    void ringsTakeTheRoomBesideOrAboveTheColumn();
    void aLargeTreeReplacesTheShownRingsOnceWhole();
    void aFitReplacedBeforeItIsWholeIsNeverShown();
    void aLargeTreeLooksAsOneFittedAfresh_data();
    void aLargeTreeLooksAsOneFittedAfresh();

private:
    void fit(SunburstView &view, DeviceTreeFixture &tree, const HierarchyId &root, QSize size = QSize(800, 500));
};

void TestSunburst::fit(SunburstView &view, DeviceTreeFixture &tree, const HierarchyId &root, QSize size)
{
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.fitInView(tree.storage(), root, 350);
}

void TestSunburst::threeDevicesShareTheRing()
{
    DeviceTreeFixture tree(1);
    const HierarchyId group = tree.addObject(tree.root(), groupType, 10, QStringLiteral("Servers"));
    for (int i = 0; i < 3; ++i) {
        const HierarchyId device = tree.addObject(group, deviceType, 20 + i, QStringLiteral("dev%1").arg(i));
        tree.addSensors(device, 100 + 10 * i, 2);
    }
    SunburstView view;
    fit(view, tree, group);
    QVERIFY(view.root());
    QCOMPARE(view.root()->value(), 3);
    const QList<Arc> arcs = arcsOf(view);
    QCOMPARE(arcs.size(), 3);
    QCOMPARE(arcs.at(0).start, 1440);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(arcs.at(i).span, 1920);
        QVERIFY(arcs.at(i).device);
    }
    const SunburstGraphicsItem *device = arcNamed(view, QStringLiteral("dev0"));
    QCOMPARE(device->pen().width(), 80);
    // The root's square spans 300 from corner to corner (301 wide as a QRect); each ring adds 50, devices 15 more.
    QCOMPARE(device->rect().width(), 301.0 + 2 * 50 + 2 * 15);
}

void TestSunburst::anOnlyChildIsAFullRingFromSixOClock()
{
    DeviceTreeFixture tree(2);
    const HierarchyId probe = tree.addObject(tree.root(), 4, 10, QStringLiteral("Local Probe"));
    const HierarchyId group = tree.addObject(probe, groupType, 11, QStringLiteral("All"));
    tree.addObject(group, deviceType, 12, QStringLiteral("db1"), false);
    tree.addObject(group, deviceType, 13, QStringLiteral("db2"), false);
    SunburstView view;
    fit(view, tree, probe);
    const SunburstGraphicsItem *all = arcNamed(view, QStringLiteral("All"));
    QVERIFY(all);
    QCOMPARE(all->startAngle(), 4320);
    QCOMPARE(all->spanAngle(), 5760);
    QCOMPARE(all->pen().width(), 50);
    QCOMPARE(arcNamed(view, QStringLiteral("db1"))->spanAngle(), 2880);
}

void TestSunburst::childrenAreOrderedByName()
{
    DeviceTreeFixture tree(3);
    const HierarchyId group = tree.addObject(tree.root(), groupType, 10, QStringLiteral("Top"));
    int objId = 20;
    for (const QString &name : { QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("Alpha") })
        tree.addObject(group, deviceType, objId++, name, false);
    SunburstView view;
    fit(view, tree, group);
    const QList<Arc> arcs = arcsOf(view);
    // Counter-clockwise from twelve o'clock: descending names.
    QCOMPARE(arcs.size(), 3);
    QCOMPARE(arcs.at(0).name, QStringLiteral("beta"));
    QCOMPARE(arcs.at(1).name, QStringLiteral("alpha"));
    QCOMPARE(arcs.at(2).name, QStringLiteral("Alpha"));
    QCOMPARE(arcs.at(0).start, 1440);
    QCOMPARE(arcs.at(1).start, 1440 + 1920);
}

void TestSunburst::emptySubgroupsGetNoShare()
{
    DeviceTreeFixture tree(4);
    const HierarchyId group = tree.addObject(tree.root(), groupType, 10, QStringLiteral("Top"));
    tree.addObject(group, groupType, 11, QStringLiteral("Empty"), false);
    tree.addObject(group, deviceType, 12, QStringLiteral("db1"), false);
    SunburstView view;
    fit(view, tree, group);
    QCOMPARE(arcNamed(view, QStringLiteral("Empty"))->spanAngle(), 0);
    QCOMPARE(arcNamed(view, QStringLiteral("db1"))->spanAngle(), 5760);
    QCOMPARE(arcNamed(view, QStringLiteral("db1"))->startAngle(), 4320);
}

void TestSunburst::zoomStopsAtItsBounds()
{
    DeviceTreeFixture tree(5);
    const HierarchyId group = oneDevice(tree);
    SunburstView view;
    fit(view, tree, group);
    const qreal fitted = view.zoom();
    QVERIFY(fitted > 0);
    QCOMPARE(view.maxZoom(), qMax(1.5, fitted));
    for (int i = 0; i < 20; ++i)
        wheel(view, 120);
    QVERIFY(view.zoom() <= view.maxZoom());
    QVERIFY(view.zoom() + 0.2 > view.maxZoom());
    QCOMPARE(view.sunburstGroup()->scale(), view.zoom());
    for (int i = 0; i < 40; ++i)
        wheel(view, -120);
    QVERIFY(view.zoom() >= 0.5);
    QVERIFY(view.zoom() - 0.2 < 0.5);
}

void TestSunburst::statusColours_data()
{
    QTest::addColumn<QJsonObject>("counts");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QColor>("text");
    QTest::newRow("down wins") << QJsonObject { { "downsens", 1 }, { "upsens", 9 } } << "#d71920" << QColor(Qt::white);
    QTest::newRow("acknowledged") << QJsonObject { { "downacksens", 1 }, { "warnsens", 2 } } << "#e67278"
                                  << QColor(Qt::black);
    QTest::newRow("warning") << QJsonObject { { "warnsens", 1 }, { "unusualsens", 2 } } << "#f5c500"
                             << QColor(Qt::black);
    QTest::newRow("unusual") << QJsonObject { { "unusualsens", 1 }, { "upsens", 2 } } << "#f59c00" << QColor(Qt::black);
    QTest::newRow("up") << QJsonObject { { "upsens", 1 }, { "pausedsens", 2 } } << "#b8c419" << QColor(Qt::black);
    QTest::newRow("paused") << QJsonObject { { "pausedsens", 1 } } << "#477ec0" << QColor(Qt::black);
    QTest::newRow("unknown") << QJsonObject { { "undefinedsens", 1 } } << "#878787" << QColor(Qt::black);
    QTest::newRow("partially down only") << QJsonObject { { "partialdownsens", 4 } } << "#d6d7d8" << QColor(Qt::black);
}

void TestSunburst::statusColours()
{
    QFETCH(QJsonObject, counts);
    QFETCH(QString, colour);
    QFETCH(QColor, text);
    counts.insert(QStringLiteral("basetype"), QStringLiteral("group"));
    const PGDObject object(counts, false);
    QCOMPARE(SunburstView::statusColor(object), QColor(colour));
    QCOMPARE(SunburstView::textColor(object), text);
}

void TestSunburst::countsReachEveryAncestor()
{
    SunburstItem root;
    auto *group = new SunburstItem(&root);
    auto *device = new SunburstItem(group);
    Q_UNUSED(device)
    group->incrementCount();
    group->incrementCount();
    QCOMPARE(group->value(), 2);
    QCOMPARE(root.value(), 2);
    QCOMPARE(SunburstItem().value(), 0);
}

void TestSunburst::translationKeepsTheScale()
{
    SunburstItemGroup group;
    group.setTransform(QTransform::fromScale(2, 3).translate(10, 20));
    group.setTranslateValues(QPoint(0, 0));
    QCOMPARE(group.transform(), QTransform::fromScale(2, 3));
    group.setTranslateValues(QPoint(5, -7));
    QCOMPARE(group.translateValues(), QPoint(5, -7));
    QCOMPARE(group.transform().m11(), 2.0);
}

void TestSunburst::graphImagesReportTheirPlace()
{
    DeviceTreeFixture tree(6);
    const HierarchyId group = oneDevice(tree);
    SunburstView view;
    fit(view, tree, group);
    QPixmap graph(350, 150);
    graph.fill(Qt::gray);
    view.addGraph(graph, 1);
    QWidget legend;
    legend.resize(350, 60);
    view.addWidget(&legend, 3, 150);
    QSignalSpy clicked(&view, &SunburstView::clickedGraph);
    QList<QGraphicsItem *> column = view.graphGroup()->childItems();
    QCOMPARE(column.size(), 2);
    for (QGraphicsItem *item : column) {
        const QPoint at = view.mapFromScene(item->sceneBoundingRect().center());
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first(), QVariantList({ 10, 2 }));
    // The legend stays with the view through a rebuild.
    view.fitInView(tree.storage(), group, 350);
    QCOMPARE(view.graphGroup()->childItems().size(), 1);
    QCOMPARE(view.graphGroup()->childItems().first()->data(0).toInt(), 4);
}

void TestSunburst::graphFrameFollowsHover()
{
    QPixmap graph(20, 10);
    SunburstGraphItem item(graph);
    QCOMPARE(item.framePen().color(), QColor(0xd6d7d8));
    QGraphicsScene scene;
    scene.addItem(&item);
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    scene.sendEvent(&item, &enter);
    QCOMPARE(item.framePen().color(), QColor(0xa9a9a9));
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    scene.sendEvent(&item, &leave);
    QCOMPARE(item.framePen().color(), QColor(0xd6d7d8));
    scene.removeItem(&item);
}

// A screen reader finds the arcs as a tree in the order they are drawn, each with its object's name and worst
// state, where it is drawn; pressing one opens its object as a click does, and a new layout leaves no stale arc.
void TestSunburst::arcsReachAScreenReader()
{
    DeviceTreeFixture tree(7);
    const QJsonObject down { { "downsens", 1 }, { "upsens", 3 } };
    const HierarchyId group = tree.addObject(tree.root(), groupType, 10, QStringLiteral("Top"), true, true, down);
    const HierarchyId servers = tree.addObject(group, groupType, 11, QStringLiteral("Servers"), true, true, down);
    tree.addObject(servers, deviceType, 12, QStringLiteral("db1"), false, true, { { "downsens", 1 } });
    tree.addObject(servers, deviceType, 13, QStringLiteral("db2"), false, true, { { "upsens", 2 } });
    tree.addObject(group, deviceType, 14, QStringLiteral("web"), false, true, { { "upsens", 1 } });
    SunburstView view;
    fit(view, tree, group);

    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(&view);
    QCOMPARE(chart->role(), QAccessible::Tree);
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Top"));
    QCOMPARE(chart->childCount(), 2);
    // Counter-clockwise from twelve o'clock, as the arcs are drawn: descending names.
    QCOMPARE(chart->child(0)->text(QAccessible::Name), QStringLiteral("web"));
    QAccessibleInterface *serversArc = chart->child(1);
    QCOMPARE(serversArc->text(QAccessible::Name), QStringLiteral("Servers"));
    QCOMPARE(serversArc->role(), QAccessible::TreeItem);
    QCOMPARE(serversArc->text(QAccessible::Value), QStringLiteral("Down"));
    QVERIFY(serversArc->state().expanded);
    QCOMPARE(serversArc->parent(), chart);
    QCOMPARE(chart->indexOfChild(serversArc), 1);
    QCOMPARE(serversArc->childCount(), 2);
    QAccessibleInterface *db2 = serversArc->child(0);
    QCOMPARE(db2->text(QAccessible::Name), QStringLiteral("db2"));
    QCOMPARE(db2->text(QAccessible::Value), QStringLiteral("Up"));
    QCOMPARE(db2->parent(), serversArc);
    QCOMPARE(serversArc->indexOfChild(db2), 0);
    QCOMPARE(db2->childCount(), 0);
    QVERIFY(!db2->state().expandable);
    const QRect arcOnScreen = db2->rect();
    QVERIFY(!arcOnScreen.isEmpty());
    QVERIFY(QRect(view.viewport()->mapToGlobal(QPoint()), view.viewport()->size()).intersects(arcOnScreen));
    // The point halfway along the Servers arc, on the screen, lies on that arc and on none of the others.
    const QPoint global = view.viewport()->mapToGlobal(middleOfArc(view, arcNamed(view, QStringLiteral("Servers"))));
    QCOMPARE(chart->childAt(global.x(), global.y()), serversArc);
    QCOMPARE(serversArc->childAt(global.x(), global.y()), nullptr);

    QSignalSpy clicked(&view, &SunburstView::itemClicked);
    QAccessibleActionInterface *actions = db2->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toInt(), 13);

    const QAccessible::Id stale = QAccessible::uniqueId(db2);
    view.fitInView(tree.storage(), group, 350);
    QVERIFY(QAccessible::accessibleInterface(stale) == nullptr);
    QCOMPARE(chart->childCount(), 2);
    QCOMPARE(chart->child(1)->child(1)->text(QAccessible::Name), QStringLiteral("db1"));
}

// The rings are read beside the graph column when there is room for them, above it when there is not; a view that
// was fitted at another width fits them anew, so they never stay small beside empty room; a view narrower than the
// column shrinks the column to its width.
void TestSunburst::ringsTakeTheRoomBesideOrAboveTheColumn_data()
{
    QTest::addColumn<int>("fittedWidth");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("above");
    QTest::newRow("wide") << 800 << 800 << false;
    QTest::newRow("narrow") << 450 << 450 << true;
    QTest::newRow("narrowed") << 800 << 450 << true;
    QTest::newRow("widened") << 450 << 800 << false;
    // Narrower than the graph column: the column shrinks to the view.
    QTest::newRow("narrower than the column") << 330 << 330 << true;
    QTest::newRow("narrowed below the column") << 800 << 330 << true;
    QTest::newRow("widened from below the column") << 330 << 800 << false;
}

void TestSunburst::ringsTakeTheRoomBesideOrAboveTheColumn()
{
    QFETCH(int, fittedWidth);
    QFETCH(int, width);
    QFETCH(bool, above);
    DeviceTreeFixture tree(7);
    const HierarchyId group = oneDevice(tree);
    SunburstView view;
    view.resize(fittedWidth, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.fitInView(tree.storage(), group, 350);
    QPixmap graph(350, 150);
    graph.fill(Qt::gray);
    view.addGraph(graph, 0);
    view.resize(width, 500);
    QTRY_COMPARE(view.viewport()->width(), width - 2 * view.frameWidth());
    const QRect rings = view.mapFromScene(view.sunburstGroup()->sceneBoundingRect()).boundingRect();
    const QRect column = view.mapFromScene(view.graphGroup()->sceneBoundingRect()).boundingRect();
    QVERIFY2(rings.width() >= 240, qPrintable(QString::number(rings.width())));
    QVERIFY(!rings.intersects(column));
    QVERIFY2(view.viewport()->rect().contains(column),
        qPrintable(
            QStringLiteral("%1..%2 of %3 px").arg(column.left()).arg(column.right()).arg(view.viewport()->width())));
    QCOMPARE(column.top() > rings.bottom(), above);
    QCOMPARE(view.minimumHeight() > column.bottom(), above);
}
void TestSunburst::aLargeTreeReplacesTheShownRingsOnceWhole()
{
    SmallAndLarge trees(20);
    DeviceTreeFixture &tree = trees.tree;
    const HierarchyId large = trees.large;
    SunburstView view;
    fit(view, tree, trees.small);
    QVERIFY(view.isFitFinished());
    QSignalSpy finished(&view, &SunburstView::fitFinished);
    view.fitInView(tree.storage(), large, 350);
    // Until the new rings are whole, the last ones stay in view, the tree they show with them.
    QVERIFY(!view.isFitFinished());
    QCOMPARE(arcsOf(view, true).size(), 1);
    QCOMPARE(arcsOf(view, true).constFirst().name, QStringLiteral("db1"));
    QCOMPARE(view.root()->name, QStringLiteral("Top"));
    QVERIFY(finished.wait(10000));
    QVERIFY(view.isFitFinished());
    QCOMPARE(view.root()->name, QStringLiteral("Large"));
    QCOMPARE(view.root()->value(), 720);

    // Laid out as a small tree is: each group a twelfth of the ring, each device a sixtieth of its group.
    const QList<Arc> shown = arcsOf(view, true);
    QCOMPARE(shown.size(), 12 + 720);
    int groupSpans = 0;
    for (const Arc &arc : shown) {
        QCOMPARE(arc.span, arc.device ? 8 : 480);
        groupSpans += arc.device ? 0 : arc.span;
    }
    QCOMPARE(groupSpans, 5760);
    QCOMPARE(shown.constFirst().start, 1440);
    // Scaled into the view once whole, as a fit at once is.
    QCOMPARE(view.sunburstGroup()->scale(), view.zoom());
    const QRect rings = view.mapFromScene(view.sunburstGroup()->sceneBoundingRect()).boundingRect();
    QVERIFY2(view.viewport()->rect().adjusted(-1, -1, 1, 1).contains(rings), "the rings fit the view");
    // The rings before are freed from the event loop.
    QTRY_COMPARE(arcsOf(view).size(), 12 + 720);
}

void TestSunburst::aFitReplacedBeforeItIsWholeIsNeverShown()
{
    SmallAndLarge trees(21);
    SunburstView view;
    fit(view, trees.tree, trees.large);
    QVERIFY(!view.isFitFinished());
    view.fitInView(trees.tree.storage(), trees.small, 350);
    QVERIFY(view.isFitFinished());
    QCOMPARE(view.root()->name, QStringLiteral("Top"));
    QCOMPARE(arcsOf(view, true).size(), 1);
    // No slice of the dropped fit goes on making or showing its arcs.
    QTest::qWait(200);
    QCOMPARE(arcsOf(view).size(), 1);
    QCOMPARE(arcsOf(view, true).constFirst().name, QStringLiteral("db1"));
}

// The rings of a large tree, shown from a picture of them, look after a resize, a refresh that changed statuses or a
// change of theme as those of a view fitted afresh and as their arcs painted one by one; a wide arc still answers the
// mouse where it is drawn.
void TestSunburst::aLargeTreeLooksAsOneFittedAfresh_data()
{
    QTest::addColumn<QSize>("fittedAt");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("statusesChange");
    QTest::addColumn<bool>("dark");
    const QSize large(900, 700);
    const QSize small(600, 400);
    QTest::newRow("as fitted") << large << large << false << false;
    QTest::newRow("narrowed") << large << small << false << false;
    QTest::newRow("enlarged") << small << large << false << false;
    QTest::newRow("statuses changed at a refresh") << large << large << true << false;
    QTest::newRow("dark theme") << large << large << false << true;
}

void TestSunburst::aLargeTreeLooksAsOneFittedAfresh()
{
    QFETCH(QSize, fittedAt);
    QFETCH(QSize, size);
    QFETCH(bool, statusesChange);
    QFETCH(bool, dark);
    const auto lightAgain = qScopeGuard([] { applyColorScheme(qApp, false); });
    DeviceTreeFixture tree(22);
    const HierarchyId large = largeTree(tree);
    SunburstView view;
    fit(view, tree, large, fittedAt);
    QTRY_VERIFY_WITH_TIMEOUT(view.isFitFinished(), 10000);
    view.resize(size);
    applyColorScheme(qApp, dark);
    if (statusesChange) {
        // A group goes down; the page fits the sunburst anew at each refresh.
        tree.storeObject(groupType, 1105, QStringLiteral("group-05"), { { "downsens", 1 } });
        view.fitInView(tree.storage(), large, 350);
    }
    QTRY_COMPARE(view.size(), size);
    // The application's palette reaches its widgets from the event loop.
    QTRY_COMPARE(view.viewport()->palette().color(QPalette::Base), qApp->palette().color(QPalette::Base));
    QTRY_VERIFY_WITH_TIMEOUT(view.isFitFinished(), 10000);
    // Taken at once: a picture of another scale still shown, or stale, differs.
    const QImage shown = view.grab().toImage();
    // Painted into the picture, an arc's smoothed edge is rounded to whole colour steps there and again where the
    // picture is laid over the background, painted on the background only once: they differ by a few steps, a blurred
    // or moved picture by far more.
    QCOMPARE_LE(largestDifference(view.viewport()->grab().toImage(), arcsPaintedOneByOne(view)), 8);

    SunburstView fresh;
    fit(fresh, tree, large, size);
    QTRY_VERIFY_WITH_TIMEOUT(fresh.isFitFinished(), 10000);
    QCOMPARE(shown, fresh.grab().toImage());

    const SunburstGraphicsItem *group = arcNamed(view, QStringLiteral("group-05"));
    QVERIFY(group);
    const QPoint middle = middleOfArc(view, group);
    // From off the rings: a move to where the mouse already is moves nothing.
    QTest::mouseMove(view.viewport(), view.viewport()->rect().bottomRight());
    QTest::mouseMove(view.viewport(), middle);
    QTRY_COMPARE(view.infoText()->toPlainText(), QStringLiteral("group-05"));
    // In the theme's text colour, also when the theme changed after the fit.
    QCOMPARE(view.infoText()->defaultTextColor(), qApp->palette().color(QPalette::Text));
    QCOMPARE(view.infoText()->defaultTextColor().lightness() > 128, dark);
    QSignalSpy clicked(&view, &SunburstView::itemClicked);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, middle);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toInt(), 1105);
}

VRAX_TEST_MAIN(TestSunburst)
#include "tst_sunburst.moc"
