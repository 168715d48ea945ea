/*
 * Drives a VraxTreeView with key, mouse, wheel and hover events and checks the layout, selection,
 * zoom and painting that result. Nearly every test builds a TreeFixture, fills its model, calls
 * show() to get a finished layout, and only then expands rows or measures them. Rows are named by
 * paths of row numbers, so "1/0" is the first child of the second top-level row. Geometry is read
 * through visualRect() and indexAt(), while colours and texts are judged by the pixels of a
 * grabbed viewport. Tests that leave out the event loop between a change and a grab do so to see
 * the state before any postponed layout.
 */
#include "TreeTestSupport.h"
#include "desktop/core/Clipboard.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/records/PGDObject.h"
#include "desktop/viewkit/StatusTreeViewDelegate.h"
#include "desktop/views/VraxTreeView.h"
#include "shared/SpinnerWidgetAnimator.h"
#include "support/ApplicationTestMain.h"

#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Bundles a model, a delegate and a view for one test. The view is the last member and so is
// destroyed first, while the model and the delegate it points to still exist.
struct TreeFixture
{
    explicit TreeFixture(int width = 600, int height = 400)
    {
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Hidden scroll bars take no room from the viewport, so the width given here is the width
        // the tiles can use. The bars still keep their range, which lets tests ask for maximum() >
        // 0 to learn whether the content is too wide.
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(width, height);
    }
    void show()
    {
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, TestWaits::bound));
        // Lays the rows out now instead of at the next turn of the event loop, so that
        // visualRect() can be used as soon as show() returns.
        view.doItemsLayout();
    }
    QModelIndex at(const QString &path) const { return indexAtPath(model, path); }

    TreeFixtureModel model;
    BlockDelegate delegate;
    VraxTreeView view;
};

// Sorts the paths as text, so a comparison does not depend on the order of selecting. A parent
// comes before its children ("1", "1/0", "1/1", "2"); with ten or more siblings "10" would come
// before "2", and expected lists would have to follow that.
QList<QString> selectedPaths(const QAbstractItemView &view)
{
    QList<QString> paths;
    for (const QModelIndex &index : view.selectionModel()->selectedIndexes())
        paths << pathOf(index);
    std::sort(paths.begin(), paths.end());
    return paths;
}

QKeyCombination keyFromName(const QString &name)
{
    static const QHash<QString, QKeyCombination> keys {
        { QStringLiteral("down"), Qt::Key_Down },
        { QStringLiteral("up"), Qt::Key_Up },
        { QStringLiteral("pagedown"), Qt::Key_PageDown },
        { QStringLiteral("pageup"), Qt::Key_PageUp },
        { QStringLiteral("home"), Qt::Key_Home },
        { QStringLiteral("end"), Qt::Key_End },
        { QStringLiteral("ctrl+home"), Qt::ControlModifier | Qt::Key_Home },
        { QStringLiteral("right"), Qt::Key_Right },
        { QStringLiteral("left"), Qt::Key_Left },
    };
    // A name missing from the table gives a default key combination and no error, so a new key in
    // the test data needs an entry here first.
    return keys.value(name);
}

// Counts the pixels that are exactly #cccccc, the colour by which the tests recognise the text of
// an empty tree. Blended pixels at the edges of letters do not count, so compare with zero and not
// with a fixed number. The grab paints the viewport at once, without waiting for a paint event.
int greyPixels(QWidget *viewport)
{
    const QImage image = viewport->grab().toImage();
    int grey = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            grey += image.pixelColor(x, y).rgb() == QColor(0xcc, 0xcc, 0xcc).rgb() ? 1 : 0;
    }
    return grey;
}

} // namespace

class TestVraxTreeView : public QObject
{
    Q_OBJECT
private slots:
    void childRowsStartOnTheLastLineOfTheirParent()
    {
        TreeFixture f;
        QStandardItem *group = TreeFixtureModel::object(QStringLiteral("Servers"), 5);
        group->appendRow(TreeFixtureModel::object(QStringLiteral("Web"), 6));
        group->appendRow(TreeFixtureModel::object(QStringLiteral("Mail"), 6));
        f.model.appendRow(group);
        f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Lab"), 5));
        f.show();
        QSignalSpy expanded(&f.view, &VraxTreeView::expanded);
        f.view.expand(f.at(QStringLiteral("0")));
        // The spy is connected before the call, so the count covers exactly this one expand.
        QCOMPARE(expanded.count(), 1);
        const int h = f.delegate.rowSize.height();
        // With rows of 30 px the first child starts at 29, on the parent's last line, and the
        // second at 59. The next top-level row starts at 90, as if the children had not moved up:
        // the shared line is not taken off the rows that follow.
        QCOMPARE(f.view.visualRect(f.at(QStringLiteral("0/0"))).top(), h - 1);
        QCOMPARE(f.view.visualRect(f.at(QStringLiteral("0/1"))).top(), 2 * h - 1);
        QCOMPARE(f.view.visualRect(f.at(QStringLiteral("1"))).top(), h + 2 * h);
        QCOMPARE(f.view.expandedIndexes(), QList<QPersistentModelIndex> { f.at(QStringLiteral("0")) });

        QSignalSpy collapsed(&f.view, &VraxTreeView::collapsed);
        f.view.collapse(f.at(QStringLiteral("0")));
        QCOMPARE(collapsed.count(), 1);
        // A row under a collapsed parent has no place in the view and reports an empty rectangle,
        // and the row below moves back up to 30.
        QVERIFY(f.view.visualRect(f.at(QStringLiteral("0/0"))).isEmpty());
        QCOMPARE(f.view.visualRect(f.at(QStringLiteral("1"))).top(), h);
    }

    // Tiles are 200 px wide with 4 px between them, so column n starts at i + 4 + 204 * n, where i
    // is the indentation. A fifth column would end at i + 1020, beyond 1000 px. Lines are 34 px
    // apart, a tile's 30 plus the gap, and start 3 px below the device row: 33, 67, 101 and so on.
    // With a single column the tile starts at i itself, without the extra 4 px.
    void sensorsFlowAsTilesOverTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QPoint>>("tileOrigins");
        const int i = QApplication::style()->pixelMetric(QStyle::PM_TreeViewIndentation);
        // Has to equal the row height BlockDelegate starts with, because these rows are built
        // before any fixture exists.
        const int h = 30;
        // Four tiles of 200 fit beside the indentation in 1000 px; the fifth wraps to the second line.
        QTest::newRow("several columns") << 1000
                                         << QList<QPoint> { { i + 4, h + 3 }, { i + 208, h + 3 }, { i + 412, h + 3 },
                                                { i + 616, h + 3 }, { i + 4, h + 3 + h + 4 } };
        // Only one tile fits: tiles span the width, one per line.
        QTest::newRow("single column") << 300
                                       << QList<QPoint> { { i, h + 3 }, { i, h + 3 + h + 4 },
                                              { i, h + 3 + 2 * (h + 4) }, { i, h + 3 + 3 * (h + 4) },
                                              { i, h + 3 + 4 * (h + 4) } };
    }
    void sensorsFlowAsTilesOverTheWidth()
    {
        QFETCH(int, width);
        QFETCH(QList<QPoint>, tileOrigins);
        TreeFixture f(width, 600);
        f.model.appendRow(TreeFixtureModel::device(QStringLiteral("Web"), 5));
        f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Mail"), 6));
        f.show();
        f.view.expand(f.at(QStringLiteral("0")));
        const int indentation = f.view.style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, &f.view);
        for (int t = 0; t < tileOrigins.size(); ++t) {
            const QRect tile = f.view.visualRect(f.at(QStringLiteral("0/%1").arg(t)));
            QCOMPARE(tile.topLeft(), tileOrigins.at(t));
            // In the single column a tile takes what the indentation leaves of the view: 300 less
            // the indentation.
            QCOMPARE(tile.width(), width >= 1000 ? 200 : width - indentation);
            // Goes the other way, from a point to the object, so hit testing and layout have to
            // agree for each tile.
            QCOMPARE(f.view.indexAt(tile.center()), f.at(QStringLiteral("0/%1").arg(t)));
        }
        // Between two tiles there is no object.
        if (width >= 1000)
            QVERIFY(!f.view.indexAt(QPoint(indentation + 206, 40)).isValid());
    }

    // Tiles wrap at the view's edge, so a device showing its sensors needs no sideways scroll; a row wider than the
    // view still gets one.
    void sidewaysScrollOnlyForRowsWiderThanTheView_data()
    {
        // The row width goes into the delegate and the view width into the fixture; a sideways
        // scroll is expected only where the first exceeds the second, as with 700 in 600.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("expand");
        QTest::addColumn<int>("rowWidth");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("tiles in several columns") << 1000 << true << 120 << false;
        QTest::newRow("tiles in a single column") << 300 << true << 120 << false;
        QTest::newRow("device collapsed") << 600 << false << 120 << false;
        QTest::newRow("a row wider than the view") << 600 << false << 700 << true;
    }
    void sidewaysScrollOnlyForRowsWiderThanTheView()
    {
        QFETCH(int, width);
        QFETCH(bool, expand);
        QFETCH(int, rowWidth);
        QFETCH(bool, scrolls);
        TreeFixture f(width, 600);
        // Has to be set before show(), which measures the rows; a later change would need a new
        // layout to take effect.
        f.delegate.rowSize.setWidth(rowWidth);
        f.model.appendRow(TreeFixtureModel::device(QStringLiteral("Web"), 5));
        f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Mail"), 6));
        f.show();
        if (expand)
            f.view.expand(f.at(QStringLiteral("0")));
        QCOMPARE(f.view.horizontalScrollBar()->maximum() > 0, scrolls);
    }

    // A probe or group row with every kind of count cuts its name short before the pane scrolls sideways; only a
    // pane too narrow for the counts themselves scrolls.
    void objectRowsGiveTheirNameWayToTheCounts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("wide enough for the whole row") << 1400 << false;
        QTest::newRow("narrower than the name and the counts") << 600 << false;
        QTest::newRow("narrower than the counts") << 200 << true;
    }
    void objectRowsGiveTheirNameWayToTheCounts()
    {
        QFETCH(int, width);
        QFETCH(bool, scrolls);
        PGDObject probe;
        probe.setName(QStringLiteral("Local probe of the head office in the second building, east wing"));
        // All eight counts are above zero, so no kind can drop out of the row and make it narrower
        // than the widest case.
        probe.setSensorCounts({ 2004, 79, 25, 28, 108, 114, 35, 107 });
        QStandardItemModel model;
        auto *row = new QStandardItem(probe.name());
        row->setData(4, ObjectRoles::ObjectTypeRole);
        row->setData(QVariant::fromValue(probe), ObjectRoles::ObjectRole);
        model.appendRow(row);
        VraxTreeView view;
        view.setModel(&model);
        // The real delegate is needed here, since the test is about how a row shares its width
        // between name and counts; the fixture's BlockDelegate has one fixed row size.
        view.setItemDelegate(new StatusTreeViewDelegate(false, &view));
        view.resize(width, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, TestWaits::bound));
        view.doItemsLayout();
        QCOMPARE(view.horizontalScrollBar()->maximum() > 0, scrolls);
    }

    // The tiles are arranged again only when the width has changed enough. With an indentation of
    // 20 a fifth column would end at 1040 and could fit into 1050 px, yet the fifth tile keeps its
    // place on the second line. At 799 px the fourth column, ending at 836, no longer fits, so the
    // fifth tile has to move.
    void smallResizesKeepTheLayout()
    {
        TreeFixture f(1000, 600);
        f.model.appendRow(TreeFixtureModel::device(QStringLiteral("Web"), 5));
        f.show();
        f.view.expand(f.at(QStringLiteral("0")));
        const QRect fifth = f.view.visualRect(f.at(QStringLiteral("0/4")));
        f.view.resize(1000 + 50, 600);
        QCOMPARE(f.view.visualRect(f.at(QStringLiteral("0/4"))), fifth);
        f.view.resize(1000 - 51 - 150, 600);
        QVERIFY(f.view.visualRect(f.at(QStringLiteral("0/4"))) != fifth);
    }

    // The fixture is 600 px wide, which gives two tiles per line: a third would end at 612 plus
    // the indentation. With three sensors 1/0 and 1/1 therefore lie side by side and 1/2 lies
    // under 1/0.
    void keyboardMovesTheCurrentIndex_data()
    {
        QTest::addColumn<int>("sensors");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("expected");
        // The tree: 0 a plain device, 1 a device whose sensors (if any) are shown as tiles.
        QTest::newRow("down on the last plain row stays") << 0 << "1" << QStringList { "down" } << "1";
        QTest::newRow("up on the first row stays") << 0 << "0" << QStringList { "up" } << "0";
        // The first press reaches the device row, the second its first tile.
        QTest::newRow("down enters the tiles") << 3 << "0" << QStringList { "down", "down" } << "1/0";
        // Down goes to the tile underneath, not to the next one: the first press reaches 1/2, and
        // the second finds nothing below and stays.
        QTest::newRow("down walks the tiles") << 3 << "1/0" << QStringList { "down", "down" } << "1/2";
        // Two tiles fill a single line, so nothing lies below 1/0 and the current index stays,
        // although 1/1 follows it in the model.
        QTest::newRow("last grid of two keeps the first tile") << 2 << "1/0" << QStringList { "down" } << "1/0";
        QTest::newRow("up leaves the tiles") << 3 << "1/0" << QStringList { "up" } << "1";
        QTest::newRow("page down past the end") << 3 << "0" << QStringList { "pagedown" } << "1/2";
        // The two page keys differ at the ends of the tree: page down goes on to the last object,
        // while page up with less than a page above leaves the current index where it is.
        QTest::newRow("page up before the start") << 3 << "1/2" << QStringList { "pageup" } << "1/2";
        QTest::newRow("home goes to the first row") << 3 << "1/1" << QStringList { "home" } << "0";
        QTest::newRow("end goes to the last tile") << 3 << "0" << QStringList { "end" } << "1/2";
        QTest::newRow("end then ctrl+home") << 3 << "1/0" << QStringList { "end", "ctrl+home" } << "0";
        QTest::newRow("left on a tile goes to its device") << 3 << "1/2" << QStringList { "left" } << "1";
        QTest::newRow("left on a top row stays") << 0 << "1" << QStringList { "left" } << "1";
    }
    void keyboardMovesTheCurrentIndex()
    {
        QFETCH(int, sensors);
        QFETCH(QString, start);
        QFETCH(QStringList, keys);
        QFETCH(QString, expected);
        TreeFixture f;
        f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Router"), 6));
        f.model.appendRow(TreeFixtureModel::device(QStringLiteral("Web"), sensors));
        f.show();
        if (sensors > 0)
            f.view.expand(f.at(QStringLiteral("1")));
        // Makes the start row both current and selected, so that the two can be told apart after
        // the keys have moved only one of them.
        f.view.selectionModel()->setCurrentIndex(f.at(start), QItemSelectionModel::ClearAndSelect);
        for (const QString &key : keys)
            QTest::keyClick(&f.view, keyFromName(key).key(), keyFromName(key).keyboardModifiers());
        QCOMPARE(pathOf(f.view.currentIndex()), expected);
        // Keys without Shift move the current index alone; the selection stays on the start row in
        // every case.
        QCOMPARE(selectedPaths(f.view), QList<QString> { start });
    }

    // Left has two meanings: on an expanded row it collapses that row, as here, and on a tile it
    // goes to the device, as in the keyboard table above.
    void rightAndLeftExpandAndCollapse()
    {
        TreeFixture f;
        f.model.appendRow(TreeFixtureModel::device(QStringLiteral("Web"), 3));
        f.show();
        f.view.setCurrentIndex(f.at(QStringLiteral("0")));
        QTest::keyClick(&f.view, Qt::Key_Right);
        QVERIFY(f.view.isExpanded(f.at(QStringLiteral("0"))));
        QTest::keyClick(&f.view, Qt::Key_Left);
        QVERIFY(!f.view.isExpanded(f.at(QStringLiteral("0"))));
    }

    // The range runs from the row where the selection began to the current row and is worked out
    // again for each key. Going down twice from 0 selects 0 to 2; going up twice must also
    // deselect 2 and 1, not merely move the current index.
    void shiftSelectionGrowsAndShrinks()
    {
        TreeFixture f;
        for (int i = 0; i < 4; ++i)
            f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Device %1").arg(i), 6));
        f.show();
        f.view.selectionModel()->setCurrentIndex(f.at(QStringLiteral("0")), QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(&f.view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&f.view, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(selectedPaths(f.view), (QList<QString> { "0", "1", "2" }));
        QTest::keyClick(&f.view, Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(&f.view, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(selectedPaths(f.view), QList<QString> { "0" });
    }

    // A range follows the rows as they are seen, across different parents. From tile 1/1 to row 2
    // it takes in 1/2 but neither 1/0, which comes before the start, nor the device 1 itself.
    void rangesFollowTheDisplayOrder()
    {
        TreeFixture f;
        f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Router"), 6));
        f.model.appendRow(TreeFixtureModel::device(QStringLiteral("Web"), 3));
        f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Mail"), 6));
        f.show();
        f.view.expand(f.at(QStringLiteral("1")));
        // Click on the second tile, shift-click on the last row: the tiles after it and the row are selected.
        QTest::mouseClick(
            f.view.viewport(), Qt::LeftButton, {}, f.view.visualRect(f.at(QStringLiteral("1/1"))).center());
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::ShiftModifier,
            f.view.visualRect(f.at(QStringLiteral("2"))).center());
        QCOMPARE(selectedPaths(f.view), (QList<QString> { "1/1", "1/2", "2" }));
        // Select all reaches the tiles of the expanded device as well as the top-level rows.
        QTest::keyClick(&f.view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(selectedPaths(f.view), (QList<QString> { "0", "1", "1/0", "1/1", "1/2", "2" }));
        // A click below the rows clears the selection.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(10, 390));
        // The three rows and two lines of tiles end far above y = 390, so that click met no
        // object.
        QVERIFY(selectedPaths(f.view).isEmpty());
    }

    void zoomLevelChangesOncePerStep()
    {
        TreeFixture f;
        f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Router"), 6));
        f.show();
        QSignalSpy zoom(&f.view, &VraxTreeView::zoomLevelChanged);
        QTest::keyClick(&f.view, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(&f.view, Qt::Key_Minus, Qt::ControlModifier);
        // Level 1 is the last step in this direction: the second key press changes nothing and
        // must not emit the signal again.
        QCOMPARE(f.view.zoomLevel(), 1);
        QCOMPARE(zoom.count(), 1);
        QTest::keyClick(&f.view, Qt::Key_BracketRight, Qt::ControlModifier);
        QCOMPARE(f.view.zoomLevel(), 0);
        // One wheel notch towards the user with Ctrl held does the same as Ctrl and minus. It is
        // sent to the viewport, where a scroll area receives its wheel events.
        QWheelEvent down(QPointF(5, 5), f.view.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
            Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.view.viewport(), &down);
        QCOMPARE(f.view.zoomLevel(), 1);
        // Three real changes make three signals: 0 to 1, back to 0, and to 1 again by the wheel.
        QCOMPARE(zoom.count(), 3);
        // The zoom level reaches the row heights only through the delegate; the new height is measured at once.
        f.delegate.rowSize = QSize(120, 18);
        // The delegate announces no new size by itself, so it is this call that has to make the
        // view measure its rows again. No event loop runs before the height is read.
        f.view.setZoomLevel(0, true);
        QCOMPARE(f.view.visualRect(f.at(QStringLiteral("0"))).height(), 18);
    }

    void zoomMenuOpensOnlyOutsideTheRowsWhenEnabled()
    {
        TreeFixture f;
        f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Router"), 6));
        f.show();
        QWidget *view = &f.view;
        // Counts the menus that are children of the view, visible or not, so a closed menu counts
        // until it is deleted.
        const auto openMenus = [view] { return view->findChildren<QMenu *>().size(); };
        // The only row covers y 0 to 29: a right click at 10 hits it and opens nothing, while one
        // at 300 hits the empty area below. The click returns with the menu still open, which
        // means the menu must not run its own blocking loop.
        QTest::mouseClick(f.view.viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(openMenus(), 0);
        QTest::mouseClick(f.view.viewport(), Qt::RightButton, {}, QPoint(10, 300));
        QCOMPARE(openMenus(), 1);
        QMenu *menu = f.view.findChild<QMenu *>();
        QCOMPARE(menu->actions().size(), 2);
        // The two entries stand for levels 0 and 1 in that order, and the one in use is checked.
        QVERIFY(menu->actions().at(0)->isChecked());
        menu->actions().at(1)->trigger();
        QCOMPARE(f.view.zoomLevel(), 1);
        menu->close();
        QTest::qWait(0);
        // Carries out a pending deletion of the closed menu; otherwise it would still be counted
        // in the last check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.view.setZoomMenuEnabled(false);
        QTest::mouseClick(f.view.viewport(), Qt::RightButton, {}, QPoint(10, 300));
        QCOMPARE(openMenus(), 0);
    }

    // Rows deep in a long expanded tree must be painted where they are laid out: every expanded parent shares its
    // last line with its first child, so summing row heights from the top drifts one pixel per level, and the
    // deepest rows would fall outside the exposed area.
    void rowsAtTheBottomOfLongExpandedTreesArePainted()
    {
        // At 60 levels a drift of one pixel per level adds up to 60 px, two whole rows, more than
        // enough to miss the exposed area.
        const int depth = 60;
        TreeFixture f(1600, 300);
        f.view.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        for (int i = 0; i < 5; ++i)
            f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Device %1").arg(i), 6));
        // Persistent indexes stay valid while the model goes on growing in the loop below. An item
        // has such an index only once it belongs to the model, hence appendRow() before index().
        QList<QPersistentModelIndex> open;
        QStandardItem *parent = f.model.invisibleRootItem();
        for (int level = 0; level < depth; ++level) {
            QStandardItem *group = TreeFixtureModel::object(QStringLiteral("Group %1").arg(level), 5);
            parent->appendRow(group);
            open << group->index();
            parent = group;
        }
        parent->appendRow(TreeFixtureModel::object(QStringLiteral("Deepest"), 6));
        f.show();
        f.view.expandIndexes(open);
        // The maximum is known only after all groups are open, so scrolling comes after
        // expandIndexes(). It brings the deepest row into view.
        f.view.verticalScrollBar()->setValue(f.view.verticalScrollBar()->maximum());
        const QImage image = f.view.viewport()->grab().toImage();
        const QRect last = f.view.visualRect(parent->child(0)->index());
        QVERIFY(f.view.viewport()->rect().contains(last.center()));
        const int indentation = f.view.style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, &f.view);
        // The deepest row is indented 60 times. With 20 px per level the point lies at x = 1254,
        // which is why this fixture is 1600 px wide.
        const QPoint insideBlock((depth)*indentation + 14 + 40, last.center().y());
        QCOMPARE(image.pixelColor(insideBlock).rgb(), QColor(Qt::darkBlue).rgb());
    }

    // Gives each state its own row: 0 is selected, 1 is current and 2 is hovered. Rows are 30 px
    // high, so y = 15, 45 and 75 are their middles, and 105 lies below the last row, where the
    // plain base colour must remain.
    void backgroundsMarkSelectionFocusAndHover()
    {
        TreeFixture f;
        f.delegate.rowSize = QSize(40, 30);
        for (int i = 0; i < 3; ++i)
            f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Device %1").arg(i), 6));
        f.view.setFocusColor(Qt::green);
        f.view.setHoverColor(Qt::cyan);
        f.show();
        f.view.selectionModel()->select(f.at(QStringLiteral("0")), QItemSelectionModel::Select);
        // NoUpdate moves the current index without touching the selection; otherwise row 1 would
        // show the selection colour instead of the focus colour.
        f.view.selectionModel()->setCurrentIndex(f.at(QStringLiteral("1")), QItemSelectionModel::NoUpdate);
        QHoverEvent hover(QEvent::HoverMove, QPointF(5, 75), QPointF(5, 75), QPointF(5, 75));
        QApplication::sendEvent(f.view.viewport(), &hover);
        const QImage image = f.view.viewport()->grab().toImage();
        // Bands reach across the whole width, here read left of the delegate's block and inside the keyboard's mark
        // along the current row's edges.
        const int x = 10;
        QCOMPARE(image.pixelColor(x, 15).rgb(), f.view.palette().color(QPalette::Highlight).rgb());
        QCOMPARE(image.pixelColor(x, 45).rgb(), QColor(Qt::green).rgb());
        QCOMPARE(image.pixelColor(x, 75).rgb(), QColor(Qt::cyan).rgb());
        QCOMPARE(image.pixelColor(x, 105).rgb(), f.view.palette().color(QPalette::Base).rgb());
    }

    // A keyboard user sees that the tree holds the focus on the row the keyboard is on: the same row looks
    // different once the focus is elsewhere, selected or not.
    void currentRowIsMarkedWhileTheTreeHasTheFocus_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::newRow("current only") << false;
        QTest::newRow("current and selected") << true;
    }

    void currentRowIsMarkedWhileTheTreeHasTheFocus()
    {
        QFETCH(bool, selected);
        TreeFixture f;
        f.delegate.rowSize = QSize(40, 30);
        for (int i = 0; i < 3; ++i)
            f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Device %1").arg(i), 6));
        f.view.setFocusColor(Qt::green);
        f.show();
        if (selected)
            f.view.selectionModel()->select(f.at(QStringLiteral("1")), QItemSelectionModel::Select);
        f.view.selectionModel()->setCurrentIndex(f.at(QStringLiteral("1")), QItemSelectionModel::NoUpdate);
        f.view.setFocus();
        // Focus arrives through the window system and may take a few turns of the event loop, so
        // the check is repeated until it holds.
        QTRY_VERIFY(f.view.hasFocus());
        // Selection wins over the focus colour for the fill, and the mark then changes to the
        // highlighted text colour so that it stands out from the highlight behind it.
        const QColor fill = selected ? f.view.palette().color(QPalette::Highlight) : QColor(Qt::green);
        const QColor mark = f.view.palette().color(selected ? QPalette::HighlightedText : QPalette::Highlight);
        const QImage focused = f.view.viewport()->grab().toImage();
        // Left of the delegate's block, on the row's top and bottom lines and between them.
        QCOMPARE(focused.pixelColor(10, 30).rgb(), mark.rgb());
        QCOMPARE(focused.pixelColor(10, 59).rgb(), mark.rgb());
        QCOMPARE(focused.pixelColor(10, 45).rgb(), fill.rgb());
        f.view.clearFocus();
        QTRY_VERIFY(!f.view.hasFocus());
        const QImage left = f.view.viewport()->grab().toImage();
        QCOMPARE(left.pixelColor(10, 30).rgb(), fill.rgb());
        QCOMPARE(left.pixelColor(10, 59).rgb(), fill.rgb());
    }

    // The style sheet sets the two properties after the fixture has already given the delegate to
    // the view. The view therefore has to pass later colour changes on; handing them over once in
    // setItemDelegate() would leave the delegate with the old ones.
    void coloursReachTheDelegateAfterTheStyleSheet()
    {
        TreeFixture f;
        f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Router"), 6));
        f.view.setStyleSheet(
            QStringLiteral("VraxTreeView { qproperty-focusColor: #102030; qproperty-hoverColor: #405060; }"));
        f.show();
        QCOMPARE(f.delegate.focusColor, QColor(0x10, 0x20, 0x30));
        QCOMPARE(f.delegate.hoverColor, QColor(0x40, 0x50, 0x60));
    }

    void emptyTreeAndLoadingState()
    {
        TreeFixture f;
        f.show();
        QVERIFY2(greyPixels(f.view.viewport()) > 0, "an empty tree says No items");
        f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Router"), 6));
        // Gives a postponed layout one turn of the event loop before the text is expected to be
        // gone.
        QTest::qWait(0);
        QCOMPARE(greyPixels(f.view.viewport()), 0);

        f.view.setLoading(true);
        // Loading is a state and not a counter: a second call adds no second spinner, and a single
        // setLoading(false) further down ends it.
        f.view.setLoading(true);
        QCOMPARE(f.view.findChildren<SpinnerWidgetAnimator *>().size(), 1);
        QVERIFY(!f.view.verticalScrollBar()->isEnabled());
        // Clicks are ignored while loading.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(50, 15));
        QVERIFY(f.view.selectionModel()->selectedIndexes().isEmpty());
        f.view.setLoading(false);
        QVERIFY(f.view.verticalScrollBar()->isEnabled());
        // Repeats the ignored click at the same point, which shows that the loading state was the
        // reason and not the position.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(50, 15));
        QCOMPARE(selectedPaths(f.view), QList<QString> { "0" });
    }

    void rowsWaitingForTheirLayoutNeverShowNoItems()
    {
        TreeFixture f;
        f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Lab"), 5));
        f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Web"), 6));
        f.show();
        // A removal lays the rows out again later; a paint before that (the model still busy) shows the row left.
        f.model.removeRow(0);
        // Grabbed before the event loop runs, so the view has to cope with a layout that is out of
        // date. The picture must equal the one after the layout, with the remaining row already at
        // the top.
        const QImage waiting = f.view.viewport()->grab().toImage();
        QCOMPARE(greyPixels(f.view.viewport()), 0);
        QTest::qWait(0);
        QCOMPARE(f.view.viewport()->grab().toImage(), waiting);
    }

    // An empty tree that is loading must not claim to have no items. Its picture has to differ
    // from the empty one, so something is painted in place of the text, and afterwards it must
    // match the first picture exactly, with nothing left of the loading state.
    void aTreeLoadingItsFirstRowsShowsTheLoadingState()
    {
        TreeFixture f;
        f.show();
        const QImage empty = f.view.viewport()->grab().toImage();
        f.view.setLoading(true);
        QCOMPARE(greyPixels(f.view.viewport()), 0);
        QVERIFY(f.view.viewport()->grab().toImage() != empty);
        f.view.setLoading(false);
        QCOMPARE(f.view.viewport()->grab().toImage(), empty);
    }

    void modelResetCollapsesEverything()
    {
        TreeFixture f;
        f.model.appendRow(TreeFixtureModel::device(QStringLiteral("Web"), 3));
        QSharedPointer<Clipboard> clipboard(new Clipboard);
        clipboard->setMimeData(new QMimeData);
        f.view.clipboardData(clipboard);
        f.show();
        f.view.expand(f.at(QStringLiteral("0")));
        QVERIFY(f.view.isExpanded(f.at(QStringLiteral("0"))));
        // Only the signals of a reset are sent; the rows stay in the model. That way path 0 still
        // names a valid row afterwards, and its collapsed state can be checked.
        emit f.model.modelAboutToBeReset({});
        emit f.model.modelReset({});
        QTest::qWait(0);
        QVERIFY(!f.view.isExpanded(f.at(QStringLiteral("0"))));
        // The reset also empties the clipboard given to the view; the test can see this because it
        // shares the same object.
        QVERIFY(!clipboard->hasMimeData());
    }

    // The child goes under a collapsed row, so no visible row moves, yet the parent must be
    // painted differently at once. Both grabs happen without the event loop in between, and the
    // new child must not expand its parent.
    void firstChildShowsTheExpandMarkWithoutALayout()
    {
        TreeFixture f;
        f.model.appendRow(TreeFixtureModel::object(QStringLiteral("Lab"), 5));
        f.show();
        const QImage before = f.view.viewport()->grab().toImage();
        f.model.item(0)->appendRow(TreeFixtureModel::object(QStringLiteral("Web"), 6));
        const QImage after = f.view.viewport()->grab().toImage();
        QVERIFY2(before != after, "the expand mark appears");
        QVERIFY(!f.view.isExpanded(f.at(QStringLiteral("0"))));
    }
};

VRAX_APPLICATION_TEST_MAIN(TestVraxTreeView)
#include "tst_vraxtreeview.moc"
