/*
 * Paints single rows into an image, or asks for their size hints, and compares the result with
 * status colours, theme colours and other rows. Small builders make the sensor and object records
 * and wrap them in model items carrying a type and, if given, a record; the delegate picks its
 * drawing from these. Most paint tests go through one render helper with a white ground, so a
 * pixel that is not white was painted by the delegate. The tool tip tests send help events to the
 * delegate directly and look at its return value or at the tip shown.
 */
#include "desktop/model/LibraryNode.h"
#include "desktop/model/ObjectRoles.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"
#include "desktop/viewkit/StatusTreeViewDelegate.h"
#include "desktop/widgets/StatusPresentation.h"
#include "support/ApplicationTestMain.h"
#include "support/Contrast.h"
#include "support/ThemedGallery.h"

#include <QHelpEvent>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QToolTip>
#include <QtTest>

namespace {

// Fills value and message as well as name and status, so that a row has text for its further lines
// and not just a title.
Sensor sensorRecord(const QString &name, int status)
{
    Sensor sensor;
    sensor.setName(name);
    sensor.setStatusRaw(status);
    sensor.setLastValue(QStringLiteral("42 %"));
    sensor.setMessage(QStringLiteral("No answer from the device"));
    return sensor;
}

PGDObject objectRecord(const QString &name, int down, int warning, int up)
{
    PGDObject object;
    object.setName(name);
    // The list goes by position: up first, down second, warning fifth. The function's own
    // parameters come in another order, so down 2, warning 0, up 7 becomes { 7, 2, 0, 0, 0, 0, 0,
    // 0 }.
    object.setSensorCounts({ up, down, 0, 0, warning, 0, 0, 0 });
    return object;
}

// Leaves the record role unset when no record is given, which lets a test cover a row that has a
// type and text alone. The returned item has no owner until it is appended to a model.
QStandardItem *row(int type, const QString &text, const QVariant &record = QVariant())
{
    auto *item = new QStandardItem(text);
    item->setData(type, ObjectRoles::ObjectTypeRole);
    if (record.isValid())
        item->setData(record, ObjectRoles::ObjectRole);
    return item;
}

// Paints one row as a view would, but without a view, so that pixels can be compared exactly. The
// option has just the given state flags, and its highlight is a colour the tests can recognise.
QImage render(StatusTreeViewDelegate &delegate, const QModelIndex &index, QStyle::State state = QStyle::State_None)
{
    QImage image(300, 48, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = state;
    option.palette.setColor(QPalette::Highlight, QColor(0x12, 0x34, 0x56));
    delegate.paint(&painter, option, index);
    // The painter must be finished before the image is handed out, because it still refers to the
    // image as its device.
    painter.end();
    return image;
}

// Counts exact matches only. Pixels blended at the edge of a shape or a letter have another colour
// and are left out, which is why callers compare with a low threshold rather than an expected
// area.
int pixelsOf(const QImage &image, const QColor &color)
{
    int found = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            found += image.pixelColor(x, y).rgb() == color.rgb() ? 1 : 0;
    }
    return found;
}

} // namespace

class TestStatusTreeViewDelegate : public QObject
{
    Q_OBJECT
private slots:
    void sensorRowShowsItsStatusBar_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("up") << 3;
        QTest::newRow("warning") << 4;
        QTest::newRow("down") << 5;
        QTest::newRow("paused by dependency") << 9;
        QTest::newRow("down acknowledged") << 13;
    }
    void sensorRowShowsItsStatusBar()
    {
        QFETCH(int, status);
        QStandardItemModel model;
        model.appendRow(
            row(7, QStringLiteral("Ping"), QVariant::fromValue(sensorRecord(QStringLiteral("Ping"), status))));
        StatusTreeViewDelegate delegate;
        const QImage image = render(delegate, model.index(0, 0));
        // The bar runs down the left edge of the row, top to bottom, in the status colour.
        QCOMPARE(image.pixelColor(0, 1).rgb(), statusColor(status).rgb());
        // The image is 48 pixels high, so this is y = 46, close to the bottom; together with y = 1
        // it shows that the bar spans the row.
        QCOMPARE(image.pixelColor(0, image.height() - 2).rgb(), statusColor(status).rgb());
        // A point at x = 295 must stay white, or a row filled completely with the status colour
        // would pass as well.
        QCOMPARE(image.pixelColor(image.width() - 5, 5).rgb(), QColor(Qt::white).rgb());
    }

    void objectRowDrawsOnlyItsNonZeroAndUnfilteredCounts_data()
    {
        QTest::addColumn<int>("down");
        QTest::addColumn<QList<int>>("filter");
        QTest::addColumn<bool>("downSquareShown");
        QTest::addColumn<bool>("upSquareShown");
        QTest::newRow("both counted") << 2 << QList<int>() << true << true;
        QTest::newRow("zero down count") << 0 << QList<int>() << false << true;
        // Status 5 is the down count and 3 the up count, as the colours looked up in the test
        // show. An empty filter hides nothing, while { 5 } hides the 7 up sensors although their
        // number is not zero.
        QTest::newRow("filter keeps down only") << 2 << QList<int> { 5 } << true << false;
    }
    void objectRowDrawsOnlyItsNonZeroAndUnfilteredCounts()
    {
        QFETCH(int, down);
        QFETCH(QList<int>, filter);
        QFETCH(bool, downSquareShown);
        QFETCH(bool, upSquareShown);
        QStandardItemModel model;
        model.appendRow(row(
            5, QStringLiteral("Servers"), QVariant::fromValue(objectRecord(QStringLiteral("Servers"), down, 0, 7))));
        StatusTreeViewDelegate delegate;
        delegate.setStatusFilter(filter);
        const QImage image = render(delegate, model.index(0, 0));
        // More than 20 pixels of the exact colour count as a drawn square. The comparison gives a
        // bool, so the same line checks both presence and absence.
        QCOMPARE(pixelsOf(image, statusColor(5)) > 20, downSquareShown);
        QCOMPARE(pixelsOf(image, statusColor(3)) > 20, upSquareShown);
    }

    void backgroundFollowsSelectionFocusAndHover_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("expected");
        // Has focus and hover set too, so this row proves that selection takes precedence and not
        // merely that it has a colour. The next row does the same for focus over hover.
        const int selected = int(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        QTest::newRow("selected wins") << selected << QColor(0x12, 0x34, 0x56);
        QTest::newRow("focus over hover") << int(QStyle::State_HasFocus | QStyle::State_MouseOver) << QColor(Qt::green);
        QTest::newRow("hover") << int(QStyle::State_MouseOver) << QColor(Qt::cyan);
        // White comes from the image fill in render(), so here the delegate must leave the sampled
        // point unpainted.
        QTest::newRow("plain") << int(QStyle::State_None) << QColor(Qt::white);
    }
    void backgroundFollowsSelectionFocusAndHover()
    {
        QFETCH(int, state);
        QFETCH(QColor, expected);
        QStandardItemModel model;
        model.appendRow(row(8, QStringLiteral("Main server")));
        StatusTreeViewDelegate delegate;
        delegate.setPaintBackground(true);
        // Green and cyan differ from each other, from the highlight and from the white ground, so
        // each outcome can be told apart by one pixel.
        delegate.focusColor = Qt::green;
        delegate.hoverColor = Qt::cyan;
        const QImage image = render(delegate, model.index(0, 0), QStyle::State(state));
        // Sampled at (297, 2), near the top right corner, where the short name at the other end
        // does not reach.
        QCOMPARE(image.pixelColor(image.width() - 3, 2).rgb(), expected.rgb());
    }

    void pathLineStandsOutFromEveryRowState_data()
    {
        // Adds the dark column that the test fetches besides the state, so each row state is tried
        // under the themes the helper supplies.
        ThemedGallery::addThemedRows<int>("state",
            { { "plain", int(QStyle::State_None) }, { "hovered", int(QStyle::State_MouseOver) },
                { "focused", int(QStyle::State_HasFocus) }, { "selected", int(QStyle::State_Selected) } });
    }

    // The path line keeps 4.5:1 on the backgrounds the theme gives the rows of a list, hovered rows included, which
    // views that follow the pointer show.
    void pathLineStandsOutFromEveryRowState()
    {
        QFETCH(bool, dark);
        QFETCH(int, state);
        // Kept in a named variable so that it lasts until the end of the test; a temporary would
        // be gone before the row is painted.
        const ThemedGallery::Run theme(dark);
        QStandardItemModel model;
        QStandardItem *item
            = row(7, QStringLiteral("Ping"), QVariant::fromValue(sensorRecord(QStringLiteral("Ping"), 5)));
        // The path is stored on the item, separate from the sensor record. It is drawn because
        // setShowParentPath() is switched on below.
        item->setData(QStringLiteral("Local Probe > Servers 1 > srv-0001"), ObjectRoles::PathRole);
        model.appendRow(item);
        StatusTreeViewDelegate delegate;
        delegate.setShowParentPath(true);
        delegate.setPaintBackground(true);
        delegate.hoverColor = ThemedGallery::themeColour(dark, QStringLiteral("navigation_hover"));
        delegate.focusColor = ThemedGallery::themeColour(dark, QStringLiteral("focus_color"));
        const QColor background = ThemedGallery::themeColour(dark, QStringLiteral("primary_background"));
        QImage image(300, 49, QImage::Format_ARGB32);
        // Filled with the theme's own background instead of white, since a plain row shows the
        // ground below it and the contrast is measured against that.
        image.fill(background);
        QPainter painter(&image);
        // A view's painter starts with the view's text colour.
        painter.setPen(ThemedGallery::themeColour(dark, QStringLiteral("primary_text")));
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State(state);
        option.palette.setColor(
            QPalette::Highlight, ThemedGallery::themeColour(dark, QStringLiteral("active_selection")));
        option.palette.setColor(
            QPalette::HighlightedText, ThemedGallery::themeColour(dark, QStringLiteral("active_selection_text")));
        delegate.paint(&painter, option, model.index(0, 0));
        painter.end();
        // Covers the top third without the left 20 pixels: 49 / 3 gives 16, so the area is 276 by
        // 16 and starts at (20, 1). The name and the lines below it must stay outside, as their
        // contrast would hide a faint path.
        const QRect pathLine(20, 1, image.width() - 24, image.height() / 3);
        // Read from the painted picture rather than taken from the state, so the text is measured
        // against the fill that was really drawn. This relies on background covering more of the
        // area than any single text colour.
        const QColor rowBackground = Contrast::mostFrequentColour(image.copy(pathLine));
        const int standingOut = Contrast::pixelsStandingOut(image, pathLine, rowBackground, 4.5);
        // A small number is enough, because smoothed letters have many pixels blended with the
        // background that fall short of the ratio.
        QVERIFY2(standingOut >= 20,
            qPrintable(QStringLiteral("%1 pixels stand out from %2").arg(standingOut).arg(rowBackground.name())));
    }

    void actionRowIsAFilledBox()
    {
        QStandardItemModel model;
        model.appendRow(row(2, QStringLiteral("Add a server")));
        StatusTreeViewDelegate delegate;
        const QImage image = render(delegate, model.index(0, 0));
        // The point (3, 3) lies in the box while the corner (0, 0) keeps the white ground, so the
        // box has to stop short of the corner.
        QCOMPARE(image.pixelColor(3, 3).rgb(), QColor(0xcc, 0xcc, 0xcc).rgb());
        QCOMPARE(image.pixelColor(0, 0).rgb(), QColor(Qt::white).rgb());
    }

    void libraryRowsPaintWithAndWithoutARecord()
    {
        LibraryNode node;
        node.setName(QStringLiteral("Core switches"));
        QStandardItemModel model;
        // Has no record, so the delegate must cope with an unset object role here; the row after
        // it carries a LibraryNode.
        model.appendRow(row(9, QStringLiteral("Default library")));
        model.appendRow(row(10, node.name(), QVariant::fromValue(node)));
        StatusTreeViewDelegate delegate;
        for (int r = 0; r < 2; ++r) {
            const QImage image = render(delegate, model.index(r, 0));
            // Icon and name leave ink on the row.
            QVERIFY(pixelsOf(image, Qt::white) < image.width() * image.height());
            QVERIFY(delegate.sizeHint(QStyleOptionViewItem(), model.index(r, 0)).width() > 0);
        }
    }

    void sizeHintFollowsTheOptions()
    {
        QStandardItemModel model;
        model.appendRow(row(7, QStringLiteral("Ping"), QVariant::fromValue(sensorRecord(QStringLiteral("Ping"), 3))));
        StatusTreeViewDelegate delegate;
        const QModelIndex sensor = model.index(0, 0);
        const QSize large = delegate.sizeHint(QStyleOptionViewItem(), sensor);
        delegate.setSmallView(true);
        const QSize small = delegate.sizeHint(QStyleOptionViewItem(), sensor);
        QVERIFY2(small.height() < large.height(), "small view drops the third line");
        // Restored first, so that the filter is the only option that differs from the large
        // measurement.
        delegate.setSmallView(false);
        delegate.setStatusFilter({ 5 });
        // The sensor has status 3 and the filter admits 5. A row filtered out is expected to
        // report an invalid size, which in Qt means a negative width or height, not an empty one.
        QVERIFY(!delegate.sizeHint(QStyleOptionViewItem(), sensor).isValid());
    }

    void loadingRowIsAsTallAsTheSensorRowsOfAList_data()
    {
        QTest::addColumn<bool>("smallView");
        QTest::newRow("three lines") << false;
        QTest::newRow("small view") << true;
    }

    // A list whose rows are all of one size takes it from a row it asks, on a first load the loading row. Had the
    // sensor rows after it come out taller, every row moved down as the list laid them out again, and the row End
    // had reached went out of view.
    void loadingRowIsAsTallAsTheSensorRowsOfAList()
    {
        QFETCH(bool, smallView);
        QStandardItemModel model;
        // Has neither text nor a record, so its height cannot come from its contents and must
        // follow from the delegate's options.
        model.appendRow(row(int(Vrax::LoadingRowType), QString()));
        QStandardItem *item
            = row(7, QStringLiteral("Ping"), QVariant::fromValue(sensorRecord(QStringLiteral("Ping"), 5)));
        item->setData(QStringLiteral("Local Probe > Servers 1 > srv-0001"), ObjectRoles::PathRole);
        model.appendRow(item);
        StatusTreeViewDelegate delegate(true);
        delegate.setShowParentPath(true);
        delegate.setSmallView(smallView);
        // Heights alone are compared, since the two rows differ in text and may well differ in
        // width. Both are measured by one delegate, so they see the same options.
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)).height(),
            delegate.sizeHint(QStyleOptionViewItem(), model.index(1, 0)).height());
    }

    // A row measures itself at its narrowest: its name only as far as the row may cut it, and only the counts it
    // draws (none for a zero count or a status filtered out).
    void objectSizeIsTheRowAtItsNarrowest()
    {
        StatusTreeViewDelegate delegate;
        // Builds a new model for every measurement but captures the delegate by reference, so a
        // filter set further down applies to the calls after it.
        const auto widthOf = [&delegate](const QString &name, int down, int up) {
            QStandardItemModel model;
            model.appendRow(row(6, name, QVariant::fromValue(objectRecord(name, down, 0, up))));
            return delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)).width();
        };
        const QString longName(80, QLatin1Char('x'));
        // Names of 80 and 200 characters must measure the same, which shows that the name's share
        // of the width is capped. The next check shows that a short name stays below that cap.
        QCOMPARE(widthOf(longName, 0, 0), widthOf(QString(200, QLatin1Char('x')), 0, 0));
        QVERIFY(widthOf(QStringLiteral("ab"), 0, 0) < widthOf(longName, 0, 0));
        const int bare = widthOf(longName, 0, 0);
        const int counted = widthOf(longName, 2, 3);
        QVERIFY(counted > bare);
        delegate.setStatusFilter({ 5 });
        // With the filter { 5 } the 2 down sensors still count and the 3 up sensors do not, so the
        // width must lie strictly between the bare row and the row with both counts.
        QVERIFY(widthOf(longName, 2, 3) > bare);
        QVERIFY(widthOf(longName, 2, 3) < counted);
        QCOMPARE(widthOf(longName, 0, 0), bare);
    }

    // A name longer than the row is cut short, so that the counts after it are still drawn.
    void aLongNameGivesWayToTheCounts()
    {
        const QString name(80, QLatin1Char('x'));
        QStandardItemModel model;
        model.appendRow(row(5, name, QVariant::fromValue(objectRecord(name, 2, 0, 3))));
        StatusTreeViewDelegate delegate;
        // Painted 300 pixels wide. If the name took the space it wants, the squares would be
        // pushed out of the image and their colours would not be found.
        const QImage image = render(delegate, model.index(0, 0));
        QVERIFY(pixelsOf(image, statusColor(5)) > 20);
        QVERIFY(pixelsOf(image, statusColor(3)) > 20);
    }

    void otherObjectTypesAreLeftToTheStyledDelegate_data()
    {
        QTest::addColumn<int>("type");
        // These lie outside the literal types 2 and 5 to 10 that the other tests use for rows the
        // delegate draws itself.
        QTest::newRow("0") << 0;
        QTest::newRow("11") << 11;
    }
    void otherObjectTypesAreLeftToTheStyledDelegate()
    {
        QFETCH(int, type);
        QStandardItemModel model;
        model.appendRow(row(type, QStringLiteral("plain text")));
        StatusTreeViewDelegate delegate;
        QStyledItemDelegate plain;
        // Both hints come from the same index, so equality with an unmodified QStyledItemDelegate
        // shows that nothing was added for these types.
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)),
            plain.sizeHint(QStyleOptionViewItem(), model.index(0, 0)));
    }

    void tooltipShowsTheDisplayTextOnly()
    {
        QStandardItemModel model;
        model.appendRow(row(6, QString()));
        model.appendRow(row(6, QStringLiteral("Router")));
        QListView view;
        view.setModel(&model);
        StatusTreeViewDelegate delegate;
        // One event object serves both rows, because the row is chosen by the index argument and
        // not by the position in the event.
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        // A row without display text must return false, which tells the caller that no tip was
        // handled; the row with a name returns true.
        QVERIFY(!delegate.helpEvent(&help, &view, QStyleOptionViewItem(), model.index(0, 0)));
        QVERIFY(delegate.helpEvent(&help, &view, QStyleOptionViewItem(), model.index(1, 0)));
        QHelpEvent other(QEvent::WhatsThis, QPoint(1, 1), QPoint(1, 1));
        // The row has a name, so false here comes from the event type and not from missing text.
        QVERIFY(!delegate.helpEvent(&other, &view, QStyleOptionViewItem(), model.index(1, 0)));
    }

    // Rows, tiles and alarm rows show a server's name with markup as typed: Qt renders a tool tip that looks like
    // markup, pictures read from the local disk included.
    void tooltipShowsMarkupAsText()
    {
        QStandardItemModel model;
        model.appendRow(row(6, QStringLiteral("<img src=file:///etc/hostname><font size=40>Router</font>")));
        QListView view;
        view.setModel(&model);
        // The tip is placed relative to a widget on screen, so the view has to be exposed before
        // its viewport position is mapped to global coordinates.
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        StatusTreeViewDelegate delegate;
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), view.viewport()->mapToGlobal(QPoint(1, 1)));
        QVERIFY(delegate.helpEvent(&help, &view, QStyleOptionViewItem(), model.index(0, 0)));
        // Polls instead of checking once, as the tip need not be visible by the time helpEvent()
        // returns.
        QTRY_VERIFY(QToolTip::isVisible());
        // The angle brackets arrive as entities inside one real paragraph element. That element
        // makes Qt treat the text as rich text, so the entities are shown as the characters typed.
        QCOMPARE(QToolTip::text(),
            QStringLiteral("<p>&lt;img src=file:///etc/hostname&gt;&lt;font size=40&gt;Router&lt;/font&gt;</p>"));
        // The tool tip is shared by the whole application, so it is hidden here rather than left
        // over for whatever runs next.
        QToolTip::hideText();
    }
};

VRAX_APPLICATION_TEST_MAIN(TestStatusTreeViewDelegate)
#include "tst_statustreeviewdelegate.moc"
