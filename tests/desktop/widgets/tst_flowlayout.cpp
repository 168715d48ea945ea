/*
 * Pins down, in exact pixels, where the wrapping and column layouts put their items and which
 * height they ask for at a given width. Spacer items of known size stand in for widgets in nearly
 * all tests, so the results do not hang on fonts or styles. Most tests are tables: a _data
 * function lists widths with the expected places and heights, and its partner builds the layout,
 * sets its geometry and compares. Heights are checked next to places because a layout works them
 * out through heightForWidth as well as when it places its items, and the two have to agree.
 */
#include "desktop/widgets/DeviceViewGaugeLayout.h"
#include "desktop/widgets/FlowLayout.h"
#include "desktop/widgets/GaugeLayout.h"
#include "desktop/widgets/SideColumnLayout.h"
#include "desktop/widgets/ToplistLayout.h"
#include "desktop/widgets/TwoColumnLayout.h"
#include "support/TestEnvironment.h"

#include <QSpacerItem>
#include <QVBoxLayout>
#include <QtTest>

namespace {

using Sizes = QList<QSize>;
using Points = QList<QPoint>;

// The fixed policy keeps a layout from stretching or shrinking the item. The caller has to hand
// the item to a layout, which then owns and deletes it.
QSpacerItem *tile(const QSize &size, Qt::Alignment alignment = {})
{
    auto *item = new QSpacerItem(size.width(), size.height(), QSizePolicy::Fixed, QSizePolicy::Fixed);
    item->setAlignment(alignment);
    return item;
}

Points placedAt(QLayout &layout, int width)
{
    // The area starts at the origin, so the points read as offsets within the layout, and its 1000
    // pixels of height are more than any table here needs.
    layout.setGeometry(QRect(0, 0, width, 1000));
    Points points;
    for (int i = 0; i < layout.count(); ++i)
        points << layout.itemAt(i)->geometry().topLeft();
    return points;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first, once, to fill its rows.
class TestFlowLayout : public QObject
{
    Q_OBJECT
private slots:
    void flowWrapsLikeWords_data()
    {
        QTest::addColumn<Sizes>("sizes");
        QTest::addColumn<int>("width");
        QTest::addColumn<Points>("expected");
        // With a spacing of 4, items 50 wide start at 0, 54 and 108. The third would end at 158,
        // past 120, so it starts a new line at y = 20 + 4.
        const QSize w50(50, 20);
        QTest::newRow("third of three wraps")
            << Sizes { w50, w50, w50 } << 120 << Points { { 0, 0 }, { 54, 0 }, { 0, 24 } };
        // At x = 54 a 50-pixel item would end on the last pixel column of a 104-pixel area.
        QTest::newRow("last pixel column wraps") << Sizes { w50, w50 } << 104 << Points { { 0, 0 }, { 0, 24 } };
        // The second item ends at 54 + 49 = 103, one short of the width, and so stays on the line.
        QTest::newRow("one pixel narrower stays") << Sizes { w50, { 49, 20 } } << 104 << Points { { 0, 0 }, { 54, 0 } };
        // An item wider than the area does not wrap when it is first on its line, so no empty line
        // is left above it.
        QTest::newRow("too wide stands alone") << Sizes { { 300, 20 }, w50 } << 120 << Points { { 0, 0 }, { 0, 24 } };
        // The line is 30 high, so the item of 20 sits (30 - 20) / 2 = 5 below its top.
        QTest::newRow("taller item centres its line")
            << Sizes { { 40, 20 }, { 40, 30 } } << 200 << Points { { 0, 5 }, { 44, 0 } };
    }
    void flowWrapsLikeWords()
    {
        QFETCH(Sizes, sizes);
        QFETCH(int, width);
        QFETCH(Points, expected);
        FlowLayout layout(0, 4, 4);
        for (const QSize &size : sizes)
            layout.addItem(tile(size));
        QCOMPARE(placedAt(layout, width), expected);
    }

    void flowItemWithAlignmentSitsAtLineTop()
    {
        FlowLayout layout(0, 4, 4);
        layout.addItem(tile({ 40, 20 }, Qt::AlignLeft));
        layout.addItem(tile({ 40, 30 }));
        // The same two sizes without an alignment put the first item at y = 5. Any alignment of
        // its own takes it out of the centring, here even a purely horizontal one.
        QCOMPARE(placedAt(layout, 200), (Points { { 0, 0 }, { 44, 0 } }));
    }

    // The add buttons of a page hide the classes an object does not support: those leave no gap in their line.
    void flowHiddenWidgetTakesNoPlace()
    {
        QWidget parent;
        auto *layout = new FlowLayout(&parent, 0, 4, 4);
        QList<QWidget *> widgets;
        for (int i = 0; i < 3; ++i) {
            widgets << new QWidget(&parent);
            widgets.last()->setFixedSize(50, 20);
            layout->addWidget(widgets.last());
        }
        // The parent is never shown, so none of these widgets is visible. What sets this one apart
        // is the explicit hide(), which is what isHidden() reports.
        widgets.at(1)->hide();
        QCOMPARE(placedAt(*layout, 200).at(2), QPoint(54, 0));
        // The width is chosen to be tight. The last widget ends at 54 + 50 = 104 and fits; one
        // extra spacing for the hidden widget would move its end to 108, the full width, and it
        // would wrap.
        QCOMPARE(layout->heightForWidth(108), 20);
    }

    void flowHeightIncludesMargins()
    {
        FlowLayout empty(7, 4, 4);
        QCOMPARE(empty.heightForWidth(100), 14);
        QCOMPARE(empty.minimumSize(), QSize(13, 14));
        FlowLayout layout(3, 4, 4);
        for (int i = 0; i < 3; ++i)
            layout.addItem(tile({ 50, 20 }));
        // Two lines of 20 with 4 between, and 3 above and below.
        QCOMPARE(layout.heightForWidth(126), 50);
        // QLayout's own code walks the items until itemAt returns null, so an index out of range
        // has to give null and must not crash. takeAt keeps to the same rule and leaves the count
        // as it was.
        QCOMPARE(layout.itemAt(-1), nullptr);
        QCOMPARE(layout.itemAt(3), nullptr);
        QCOMPARE(layout.takeAt(3), nullptr);
        QCOMPARE(layout.count(), 3);
    }

    void flowSpacingFromParentStyle()
    {
        QWidget parent;
        // A spacing of -1 means that none was set, and the layout asks the style of its parent.
        // Without a parent there is no style to ask, and the -1 comes back.
        FlowLayout layout(&parent, 0, -1, -1);
        QCOMPARE(layout.horizontalSpacing(),
            parent.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &parent));
        FlowLayout orphan(0, -1, -1);
        QCOMPARE(orphan.horizontalSpacing(), -1);
    }

    void tilesWrapByTheirRule_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Sizes>("sizes");
        QTest::addColumn<int>("width");
        QTest::addColumn<Points>("expected");
        QTest::addColumn<int>("height");
        const QSize toplist(200, 150);
        // With a spacing of 8 the second tile ends at 408 and fits in 420; the third would end at
        // 616, so it goes to y = 150 + 8. The height is 158 + 150 = 308.
        QTest::newRow("toplist") << "toplist" << Sizes { toplist, toplist, toplist } << 420
                                 << Points { { 0, 0 }, { 208, 0 }, { 0, 158 } } << 308;
        // Here even the first tile moves down a line, to 158, and the second follows at 316, which
        // gives a height of 316 + 150 = 466.
        QTest::newRow("toplist narrower than a tile")
            << "toplist" << Sizes { toplist, toplist } << 100 << Points { { 0, 158 }, { 0, 316 } } << 466;
        const QSize gauge(200, 200), small(100, 96);
        const Sizes gauges { gauge, small, small, small, small, small };
        // The small tiles fill the room right of the large one first: two to a line at x = 208 and
        // 316, on lines at y = 0 and 104. The second line ends at 104 + 96 = 200, level with the
        // large tile, so the fifth goes below at y = 208 and ends at 304.
        QTest::newRow("gauge") << "gauge" << gauges << 430
                               << Points { { 0, 0 }, { 208, 0 }, { 316, 0 }, { 208, 104 }, { 316, 104 }, { 0, 208 } }
                               << 304;
        // The small tile would end at 308, past 250, and goes below. The height counts its line as
        // 200, as tall as the large tile: 208 + 200 = 408.
        QTest::newRow("gauge second does not fit")
            << "gauge" << Sizes { gauge, small } << 250 << Points { { 0, 0 }, { 0, 208 } } << 408;
        // The tiles stand just as in the "gauge" row, but the last line counts with the large
        // tile's 200 instead of the small one's 96, so the height is 408 and not 304.
        QTest::newRow("device gauge") << "device" << gauges << 430
                                      << Points { { 0, 0 }, { 208, 0 }, { 316, 0 }, { 208, 104 }, { 316, 104 },
                                             { 0, 208 } }
                                      << 408;
        // Unlike a toplist tile, a first tile that is too wide stays at the top.
        QTest::newRow("device gauge first too wide")
            << "device" << Sizes { { 500, 200 } } << 430 << Points { { 0, 0 } } << 200;
    }
    void tilesWrapByTheirRule()
    {
        QFETCH(QString, kind);
        QFETCH(Sizes, sizes);
        QFETCH(int, width);
        QFETCH(Points, expected);
        QFETCH(int, height);
        std::unique_ptr<WrappingTileLayout> layout;
        // The last branch takes any other name, so a new kind of layout needs a branch of its own
        // before it.
        if (kind == QLatin1String("toplist"))
            layout = std::make_unique<ToplistLayout>(0, 8);
        else if (kind == QLatin1String("gauge"))
            layout = std::make_unique<GaugeLayout>(0, 8);
        else
            layout = std::make_unique<DeviceViewGaugeLayout>(0, 8);
        for (const QSize &size : sizes)
            layout->addItem(tile(size));
        QCOMPARE(placedAt(*layout, width), expected);
        QCOMPARE(layout->heightForWidth(width), height);
    }

    // An overview's graphs stand right of its main column while that keeps its minimum width (and the width it needs
    // beside them, where it names one), else below it.
    void sideColumnMovesBelowWhenNarrow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("besideWidth");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("side");
        QTest::addColumn<int>("height");
        // The side column keeps its 350 and the main one gets the rest: 700 - 350 - 8 = 342. Both
        // are given the height of the taller one, 300.
        QTest::newRow("wide") << 700 << 0 << QRect(0, 0, 342, 300) << QRect(350, 0, 350, 300) << 300;
        // The main column's minimum, the spacing and the side column make 200 + 8 + 350 = 558, the
        // least width for standing side by side. One pixel less stacks them, and the height
        // becomes 100 + 8 + 300 = 408.
        QTest::newRow("just wide enough") << 558 << 0 << QRect(0, 0, 200, 300) << QRect(208, 0, 350, 300) << 300;
        QTest::newRow("narrow") << 557 << 0 << QRect(0, 0, 557, 100) << QRect(0, 108, 350, 300) << 408;
        QTest::newRow("narrower than the side") << 300 << 0 << QRect(0, 0, 300, 100) << QRect(0, 108, 300, 300) << 408;
        // Beside the side column 342 would be left, less than the 400 asked for, so the columns
        // stack although the minimum of 200 is met.
        QTest::newRow("wide, for a main column that needs more beside")
            << 700 << 400 << QRect(0, 0, 700, 100) << QRect(0, 108, 350, 300) << 408;
        QTest::newRow("wide enough for what it needs beside")
            << 758 << 400 << QRect(0, 0, 400, 300) << QRect(408, 0, 350, 300) << 300;
        // What it needs beside is no least width: stacked, it narrows to its minimum.
        QTest::newRow("narrower than what it needs beside")
            << 300 << 400 << QRect(0, 0, 300, 100) << QRect(0, 108, 300, 300) << 408;
    }
    void sideColumnMovesBelowWhenNarrow()
    {
        QFETCH(int, width);
        QFETCH(int, besideWidth);
        QFETCH(QRect, main);
        QFETCH(QRect, side);
        QFETCH(int, height);
        auto *mainColumn = new QVBoxLayout;
        mainColumn->setContentsMargins(0, 0, 0, 0);
        // At least 200 wide, and wider when there is room.
        mainColumn->addItem(new QSpacerItem(200, 100, QSizePolicy::Minimum, QSizePolicy::Fixed));
        auto *sideColumn = new QVBoxLayout;
        sideColumn->setContentsMargins(0, 0, 0, 0);
        sideColumn->addItem(tile({ 350, 300 }));
        SideColumnLayout layout(mainColumn, sideColumn, 8);
        // A width of 0 stands for a layout that was told nothing, so the rows with 0 check the
        // plain minimum.
        if (besideWidth > 0)
            layout.setMainWidthBeside([besideWidth] { return besideWidth; });
        // The layout gets the very height it asks for at this width, so there is no spare height
        // to share out and the expected rectangles are exact.
        layout.setGeometry(QRect(0, 0, width, layout.heightForWidth(width)));
        QCOMPARE(layout.heightForWidth(width), height);
        QCOMPARE(mainColumn->geometry(), main);
        QCOMPARE(sideColumn->geometry(), side);
    }

    // The system information categories stand two to a row while both keep their least width side by side, else
    // one to a row; a row is as tall as its taller item, and height left over goes to the rows alike.
    void twoColumnsStackWhenNarrow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<QRect>>("placed");
        QTest::addColumn<int>("needed");
        // Each column is (500 - 8) / 2 = 246 wide. The first item is stretched from 80 to its
        // row's 100, and the third, alone in its row, keeps to one column. The height is 100 + 8 +
        // 80 = 188.
        QTest::newRow("wide") << 500 << 188
                              << QList<QRect> { { 0, 0, 246, 100 }, { 254, 0, 246, 100 }, { 0, 108, 246, 80 } } << 188;
        // Two columns of 200 and the spacing need 408; at 407 the items stack, and 80 + 8 + 100 +
        // 8 + 80 gives 276.
        QTest::newRow("just wide enough")
            << 408 << 188 << QList<QRect> { { 0, 0, 200, 100 }, { 208, 0, 200, 100 }, { 0, 108, 200, 80 } } << 188;
        QTest::newRow("narrow") << 407 << 276
                                << QList<QRect> { { 0, 0, 407, 80 }, { 0, 88, 407, 100 }, { 0, 196, 407, 80 } } << 276;
        // The 306 given are 30 more than the 276 needed, so each of the three rows grows by 10.
        QTest::newRow("narrow and taller")
            << 300 << 306 << QList<QRect> { { 0, 0, 300, 90 }, { 0, 98, 300, 110 }, { 0, 216, 300, 90 } } << 276;
    }
    void twoColumnsStackWhenNarrow()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QList<QRect>, placed);
        QFETCH(int, needed);
        TwoColumnLayout layout(8);
        // At least 200 wide; the second item is the taller one of the first row.
        layout.addItem(new QSpacerItem(200, 80, QSizePolicy::Minimum, QSizePolicy::Expanding));
        layout.addItem(new QSpacerItem(200, 100, QSizePolicy::Minimum, QSizePolicy::Expanding));
        layout.addItem(new QSpacerItem(200, 80, QSizePolicy::Minimum, QSizePolicy::Expanding));
        // The least width is that of one column, since the layout can stack. If it were 408, a
        // window could not be made narrow enough to reach the stacked form.
        QCOMPARE(layout.minimumSize().width(), 200);
        QCOMPARE(layout.heightForWidth(width), needed);
        layout.setGeometry(QRect(0, 0, width, height));
        QList<QRect> geometries;
        for (int i = 0; i < layout.count(); ++i)
            geometries << layout.itemAt(i)->geometry();
        QCOMPARE(geometries, placed);
    }

    void tileHeightFollowsAddedTiles()
    {
        ToplistLayout layout(0, 8);
        layout.addItem(tile({ 200, 150 }));
        QCOMPARE(layout.heightForWidth(420), 150);
        layout.addItem(tile({ 200, 150 }));
        layout.addItem(tile({ 200, 150 }));
        // The cached height of the same width must not hide the new line.
        QCOMPARE(layout.heightForWidth(420), 308);
        // takeAt hands the item over to the caller, who deletes it. The removal has to drop the
        // cached height just as an addition does: two tiles fit on one line again, so 308 goes
        // back to 150.
        delete layout.takeAt(2);
        QCOMPARE(layout.heightForWidth(420), 150);
    }
};

VRAX_TEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
