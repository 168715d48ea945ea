/*
 * Tests the tools around tables: the status filter menu, the column menu, the custom header, the
 * sharing of column widths and the scrolling after a row has moved. The small structs above the
 * test class build a table in a fixed order of model, view and header, and each test makes its
 * own. The column menu is opened by sending its aboutToShow signal, as its boxes do not exist
 * before that. Tests that need real mouse moves or scrolling show the view and wait for its window
 * first.
 */
#include "desktop/dashboard/StatusFilterMenuWidget.h"
#include "desktop/widgets/CustomHeaderView.h"
#include "desktop/widgets/TableActionWidget.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/CustomCheckBox.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "support/TestEnvironment.h"

#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

namespace {

// Gives the flags of the latest signal as a plain number, which is easy to compare and to read in
// a failure. There must have been at least one signal, as last() needs an entry.
int flagsOf(const QSignalSpy &spy)
{
    return int(spy.last().at(0).value<Vrax::SensorsRequestTypes>());
}

// A table of four columns taken over by a column menu.
struct ManagedTable
{
    ManagedTable(bool oldStyle = true)
    {
        model.setHorizontalHeaderLabels(titles);
        view.setModel(&model);
        // Set before setHeaderView(), which makes the menu, so the style is known by then.
        if (!oldStyle)
            actions.setButtonType(CustomToolButton::ghostButton);
        actions.setHeaderView(view.horizontalHeader(), titles, true);
    }
    // The search also finds classes derived from QCheckBox, so it works for both menu styles.
    // Before the first opening the list is empty.
    QList<QCheckBox *> boxes() const { return actions.menu()->findChildren<QCheckBox *>(); }
    // Runs what the menu does on opening without a popup on the screen.
    void openMenu() { emit actions.menu()->aboutToShow(); }

    const QStringList titles { "Name", "Status", "Message", "Priority" };
    QStandardItemModel model;
    QTableView view;
    // Declared last and so destroyed first, while the view and the header it works on still exist.
    TableActionWidget actions;
};

// A table with the custom header over columns of these titles.
struct HeaderedTable
{
    explicit HeaderedTable(const QStringList &titles)
    {
        model.setHorizontalHeaderLabels(titles);
        view.setModel(&model);
        // The header is put in after the model is set; the view hands its model on to a header
        // that has none.
        header = new CustomHeaderView(Qt::Horizontal, &view);
        view.setHorizontalHeader(header);
    }

    QStandardItemModel model;
    QTableView view;
    CustomHeaderView *header = nullptr;
};

// Translates every text of every context, so a style key passed through tr() shows up changed.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // A translator that has loaded no file counts as empty, and installTranslator() reports
    // failure for such a one.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestTableTools : public QObject
{
    Q_OBJECT
private slots:
    // The spies can record the flags only once their type is known to the meta-type system.
    void initTestCase() { qRegisterMetaType<Vrax::SensorsRequestTypes>(); }

    // Row 5 is among the first rows and in view at the start, row 150 is far below. Following the
    // moved row is right in the first case; in the second it would tear the view away from what
    // the user is reading.
    void aMovedCurrentRowStaysInViewWhereItWas_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("inViewAfter");
        QTest::newRow("in view: brought into view") << 5 << true;
        QTest::newRow("out of view: the view stays") << 150 << false;
    }

    // The model moves the row the keyboard is on far below, as a list's next page does that lists it again.
    void aMovedCurrentRowStaysInViewWhereItWas()
    {
        QFETCH(int, current);
        QFETCH(bool, inViewAfter);
        QStringList rows;
        for (int row = 0; row < 200; ++row)
            rows.append(QString::number(row));
        QStringListModel model(rows);
        QListView view;
        view.setModel(&model);
        view.resize(200, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        keepMovedCurrentInView(&view);
        view.setCurrentIndex(model.index(current, 0));
        // Making a row current scrolls to it, so row 150 would be in view without this line and
        // the second case would test nothing.
        view.scrollToTop();
        const int scrolled = view.verticalScrollBar()->value();

        // The target counts in the rows before the move: row 5 ends up at 99 and row 150 at 100,
        // both well outside the first screen.
        QVERIFY(model.moveRows(QModelIndex(), current, 1, QModelIndex(), 100));
        // Gives scrolling that waits for the event loop its turn, so a late jump is seen as well.
        QCoreApplication::processEvents();
        const QModelIndex moved = view.currentIndex();
        QCOMPARE(moved.data().toString(), QString::number(current));
        QCOMPARE(view.viewport()->rect().intersects(view.visualRect(moved)), inViewAfter);
        if (!inViewAfter)
            QCOMPARE(view.verticalScrollBar()->value(), scrolled);
    }

    void statusFilterFromUserClicks()
    {
        StatusFilterMenuWidget filter;
        QSignalSpy spy(&filter, &StatusFilterMenuWidget::requestTypesChanged);
        // No flags stand for no filter, so all boxes are checked.
        filter.setRequestTypes({});
        QCOMPARE(filter.filterAllCheckbox()->checkState(), Qt::Checked);
        QCOMPARE(flagsOf(spy), 0);

        CustomCheckBox *down = filter.statusCheckboxes().at(0);
        down->click();
        QCOMPARE(filter.filterAllCheckbox()->checkState(), Qt::PartiallyChecked);
        // Each of the eight boxes has one flag and together they make 1020. Without down, which is
        // 4, the sum here is 1016.
        QCOMPARE(flagsOf(spy), 16 + 8 + 32 + 256 + 64 + 128 + 512);

        // Checking the eighth box again means everything: no flag, not all eight.
        down->click();
        QCOMPARE(filter.filterAllCheckbox()->checkState(), Qt::Checked);
        QCOMPARE(flagsOf(spy), 0);
        // One signal for the call and one for each click. Boxes that are checked or unchecked by
        // the code in between must not send signals of their own.
        QCOMPARE(spy.count(), 3);
    }

    // With no box checked the flags would be 0, which already means everything. The widget
    // therefore checks all boxes, so that what it shows agrees with what it sends.
    void uncheckingTheLastBoxSelectsEverything()
    {
        StatusFilterMenuWidget filter;
        filter.setRequestTypes(Vrax::SensorsRequestType::Down);
        QSignalSpy spy(&filter, &StatusFilterMenuWidget::requestTypesChanged);
        filter.statusCheckboxes().at(0)->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(flagsOf(spy), 0);
        for (const CustomCheckBox *box : filter.statusCheckboxes())
            QVERIFY(box->isChecked());
    }

    void statusFilterShowsGivenFlags_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<int>("allState");
        QTest::addColumn<int>("checkedBoxes");
        QTest::newRow("none") << 0 << 0 << int(Qt::Checked) << 8;
        // The number 1020 is all eight flags together, and it is sent on as 0, the one form for
        // everything.
        QTest::newRow("all eight") << 1020 << 0 << int(Qt::Checked) << 8;
        QTest::newRow("down and acknowledged") << (4 | 8) << 12 << int(Qt::PartiallyChecked) << 2;
        // The flag 4096 has no box; it is dropped and not passed on.
        QTest::newRow("foreign flags ignored") << (4 | 4096) << 4 << int(Qt::PartiallyChecked) << 1;
    }
    void statusFilterShowsGivenFlags()
    {
        QFETCH(int, given);
        QFETCH(int, emitted);
        QFETCH(int, allState);
        QFETCH(int, checkedBoxes);
        StatusFilterMenuWidget filter;
        QSignalSpy spy(&filter, &StatusFilterMenuWidget::requestTypesChanged);
        filter.setRequestTypes(Vrax::SensorsRequestTypes(given));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(flagsOf(spy), emitted);
        QCOMPARE(int(filter.filterAllCheckbox()->checkState()), allState);
        int checked = 0;
        for (const CustomCheckBox *box : filter.statusCheckboxes())
            checked += box->isChecked() ? 1 : 0;
        QCOMPARE(checked, checkedBoxes);
    }

    void selectAllAlwaysSelectsEverything()
    {
        StatusFilterMenuWidget filter;
        filter.setRequestTypes(Vrax::SensorsRequestType::Up);
        QSignalSpy spy(&filter, &StatusFilterMenuWidget::requestTypesChanged);
        filter.filterAllCheckbox()->click();
        QCOMPARE(filter.filterAllCheckbox()->checkState(), Qt::Checked);
        // A second click would normally uncheck the box. Here it stays checked and the signal
        // comes again, so "Select All" cannot lead to an empty choice.
        filter.filterAllCheckbox()->click();
        QCOMPARE(filter.filterAllCheckbox()->checkState(), Qt::Checked);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(flagsOf(spy), 0);
    }

    void statusFilterKeepsItsStyleKeyUnderATranslation()
    {
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        StatusFilterMenuWidget filter;
        // The texts are fetched as the filter is built, so the translator can go at once and does
        // not mark the texts of later tests.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(filter.filterAllCheckbox()->text(), QStringLiteral("<Select All>"));
        QCOMPARE(filter.statusCheckboxes().first()->text(), QStringLiteral("<Down>"));
        QList<CustomCheckBox *> boxes = filter.statusCheckboxes();
        boxes.append(filter.filterAllCheckbox());
        // Style sheets find the boxes by this property. A translated key would match no rule, and
        // the boxes would lose their look in other languages.
        for (const CustomCheckBox *box : qAsConst(boxes))
            QCOMPARE(box->property("texttype").toString(), QStringLiteral("customCheckBox"));
    }

    void columnMenuNeverHidesTheLastColumn()
    {
        ManagedTable table;
        QSignalSpy hidden(&table.actions, &TableActionWidget::headerSectionHiddenChanged);
        table.openMenu();
        const QList<QCheckBox *> boxes = table.boxes();
        QCOMPARE(boxes.size(), 4);
        // Hides columns 0 to 2 one by one. After the third click one column is left, and its box
        // is disabled at that moment.
        for (int i = 0; i < 3; ++i)
            boxes.at(i)->click();
        QVERIFY(table.view.isColumnHidden(0) && table.view.isColumnHidden(2));
        QVERIFY(!table.view.isColumnHidden(3));
        QVERIFY(!boxes.at(3)->isEnabled());
        QCOMPARE(hidden.count(), 3);
        // The signal carries the column and whether it is now hidden.
        QCOMPARE(hidden.last(), (QVariantList { 2, true }));
        // A disabled box takes no click: the last column stays.
        boxes.at(3)->click();
        // A table without columns would also have no header left from which to bring them back.
        QVERIFY(!table.view.isColumnHidden(3));
        // Showing a second column frees the boxes again.
        boxes.at(1)->click();
        QCOMPARE(hidden.last(), (QVariantList { 1, false }));
        for (QCheckBox *box : boxes)
            QVERIFY(box->isEnabled());
    }

    // The boxes are made as the menu first opens, one per column however often it opens: a page of hundreds of
    // tables made thousands of them that nobody opened.
    void theMenuGetsItsBoxesAsItFirstOpens()
    {
        ManagedTable table;
        QVERIFY(table.boxes().isEmpty());
        // The menu is opened twice on purpose: boxes added at each opening would show up as eight
        // texts here.
        table.openMenu();
        table.openMenu();
        QStringList texts;
        for (const QCheckBox *box : table.boxes())
            texts.append(box->text());
        QCOMPARE(texts, table.titles);
        QCOMPARE(table.actions.menu()->actions().size(), table.titles.size());
    }

    void menuFollowsColumnsHiddenByTheTable()
    {
        ManagedTable table;
        // The columns are hidden past the menu, straight in the view. The boxes must take their
        // state from the header as the menu opens, including the lock on the last visible column.
        for (int column : { 0, 1, 2 })
            table.view.setColumnHidden(column, true);
        table.openMenu();
        const QList<QCheckBox *> boxes = table.boxes();
        QVERIFY(!boxes.at(0)->isChecked() && !boxes.at(2)->isChecked());
        QVERIFY(boxes.at(3)->isChecked());
        QVERIFY(!boxes.at(3)->isEnabled());
    }

    void styleOfTheMenu()
    {
        ManagedTable old;
        old.openMenu();
        // The old style leaves the property unset and uses plain check boxes, so style rules for
        // the new menu do not touch it.
        QVERIFY(!old.actions.menu()->property("menuType").isValid());
        QVERIFY(!qobject_cast<CustomCheckBox *>(old.boxes().first()));
        ManagedTable ghost(false);
        ghost.openMenu();
        QCOMPARE(ghost.actions.menu()->property("menuType").toString(), QStringLiteral("newStyle"));
        QVERIFY(qobject_cast<CustomCheckBox *>(ghost.boxes().first()));
        QCOMPARE(ghost.boxes().first()->property("texttype").toString(), QStringLiteral("customCheckBox"));
    }

    void secondHeaderReplacesMenuAndConnections()
    {
        ManagedTable table;
        QPointer<QMenu> first = table.actions.menu();
        QStandardItemModel other;
        other.setHorizontalHeaderLabels({ "A", "B" });
        QTableView otherView;
        otherView.setModel(&other);
        // The last argument is false here, so the sort changes of the new header are not passed
        // on. Those of the old header must be cut off as well, which is why neither of the two
        // calls below may be heard.
        table.actions.setHeaderView(otherView.horizontalHeader(), { "A", "B" }, false);
        QSignalSpy sort(&table.actions, &TableActionWidget::sortIndicatorChanged);
        table.view.horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
        otherView.horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
        QCOMPARE(sort.count(), 0);
        // The old menu is deleted later and not at once, and such deletions are carried out only
        // when asked for by this event type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        table.openMenu();
        // The menu opened now is the new one, with a box for each of the two new columns.
        QCOMPARE(table.boxes().size(), 2);
    }

    void headerMovesOnlyByTheDragIcon()
    {
        QStandardItemModel model;
        model.setHorizontalHeaderLabels({ "Name", "Status", "Priority" });
        QTableView view;
        view.setModel(&model);
        auto *header = new CustomHeaderView(Qt::Horizontal, &view);
        // Columns 0 and 1 may be sorted by a click, column 2 may not.
        header->setSortablePredicate([](int section) { return section != 2; });
        view.setHorizontalHeader(header);
        TableActionWidget actions;
        actions.setHeaderView(header, { "Name", "Status", "Priority" }, true);
        view.resize(600, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Equal widths of 150 make the positions below easy to follow: section 1 covers x = 150 to
        // 299 and section 2 begins at 300.
        for (int section = 0; section < 3; ++section)
            header->resizeSection(section, 150);

        const QRect drag = header->dragIconRect(1);
        // The icon begins 4 pixels into the section, is 12 wide and is centred in height. The text
        // follows 4 pixels after it, at 150 + 4 + 12 + 4 = 170.
        QCOMPARE(drag, QRect(154, (header->height() - 12) / 2, 12, 12));
        QCOMPARE(header->textRect(1).left(), 170);
        QTest::mouseMove(header->viewport(), drag.center());
        // The move arrives through the event loop, so the state is polled until it changes.
        QTRY_COMPARE(header->hoverState().section, 1);
        QVERIFY(header->hoverState().overDragIcon);
        // Over the icon the section can be dragged and not clicked, elsewhere it is the other way
        // round. With both on, a drag could also sort the table.
        QVERIFY(header->sectionsMovable());
        QVERIFY(!header->sectionsClickable());
        QCOMPARE(header->cursor().shape(), Qt::OpenHandCursor);

        QTest::mouseMove(header->viewport(), QPoint(200, header->height() / 2));
        QTRY_VERIFY(!header->hoverState().overDragIcon);
        QVERIFY(!header->sectionsMovable());
        QVERIFY(header->sectionsClickable());

        // The predicate refuses the third section: no clicks there.
        QTest::mouseMove(header->viewport(), QPoint(360, header->height() / 2));
        QTRY_COMPARE(header->hoverState().section, 2);
        QVERIFY(!header->sectionsClickable());
        // Once the pointer has left, no section counts as hovered, and -1 says so.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(header, &leave);
        QCOMPARE(header->hoverState().section, -1);
    }

    // The border at x = 100 can be gripped from both sides, at 98 in section 0 and at 102 in
    // section 1. The left edge of the first section is no handle, since no section lies before it.
    void headerResizeHandlesAndSizes()
    {
        HeaderedTable table({ "Name", "A title far longer than its section can show" });
        CustomHeaderView *header = table.header;
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->resizeSection(0, 100);
        header->resizeSection(1, 100);
        const int y = 5;
        QVERIFY(header->isOnResizeHandle(0, QPoint(98, y)));
        QVERIFY(header->isOnResizeHandle(1, QPoint(102, y)));
        QVERIFY(!header->isOnResizeHandle(0, QPoint(2, y)));
        QVERIFY(!header->isOnResizeHandle(0, QPoint(50, y)));
        // A grip at the left edge of section 1 resizes section 0, so fixing section 0 takes the
        // handle away although section 1 can still be resized.
        header->setSectionResizeMode(0, QHeaderView::Fixed);
        QVERIFY(!header->isOnResizeHandle(1, QPoint(102, y)));
        // Of the 100 pixels, 20 go to the icon side on the left and 20 remain on the right. The
        // size hint asks for one pixel more than these 40 on top of the text.
        QCOMPARE(header->textRect(1).width(), 60);
        const QString title = table.model.headerData(1, Qt::Horizontal).toString();
        QCOMPARE(header->sectionSizeHint(1), header->fontMetrics().horizontalAdvance(title) + 41);
    }

    // A wrapped title needs the width of its widest piece between line breaks: a space, or after a hyphen.
    void wrappedTitlesBreakAtSpacesAndHyphens()
    {
        HeaderedTable table({ "Login-Name", "Down (Partial)" });
        CustomHeaderView *header = table.header;
        // QHeaderView never gives a hint below the minimum section size, and a larger minimum
        // would hide the width of a short piece.
        header->setMinimumSectionSize(1);
        header->setTitlesWrap(true);
        const QFontMetrics metrics = header->fontMetrics();
        const auto widest = [&metrics](const QStringList &pieces) {
            int width = 0;
            for (const QString &piece : pieces)
                width = qMax(width, metrics.horizontalAdvance(piece));
            return width;
        };
        // The hyphen stays with the piece before it, so "Login-" is measured with it, and the
        // widest piece alone sets the width.
        QCOMPARE(header->sectionSizeHint(0), widest({ "Login-", "Name" }) + 41);
        QCOMPARE(header->sectionSizeHint(1), widest({ "Down", "(Partial)" }) + 41);
    }

    void sharedWidths_data()
    {
        QTest::addColumn<QList<int>>("wanted");
        QTest::addColumn<QList<int>>("least");
        QTest::addColumn<int>("room");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("room for all") << QList<int> { 50, 200, 80 } << QList<int> { 40, 40, 40 } << 400
                                      << QList<int> { 50, 200, 80 };
        // The columns want 330 pixels and there are 250. The widest one gives up all 80, from 200
        // to 120, and the others keep what they want.
        QTest::newRow("the widest gives way")
            << QList<int> { 50, 200, 80 } << QList<int> { 40, 40, 40 } << 250 << QList<int> { 50, 120, 80 };
        // After the narrow column has its 20, the remaining 300 are split evenly, because both
        // wide columns want more than 150.
        QTest::newRow("two wide share alike")
            << QList<int> { 300, 200, 20 } << QList<int> { 40, 40, 20 } << 320 << QList<int> { 150, 150, 20 };
        // The least widths win over the room: 40 and 90 make 130 although there are only 100. The
        // second column is even raised above the 60 it wanted.
        QTest::newRow("never below the least")
            << QList<int> { 300, 60 } << QList<int> { 40, 90 } << 100 << QList<int> { 40, 90 };
        QTest::newRow("no columns") << QList<int> {} << QList<int> {} << 100 << QList<int> {};
    }

    void sharedWidths()
    {
        QFETCH(QList<int>, wanted);
        QFETCH(QList<int>, least);
        QFETCH(int, room);
        QFETCH(QList<int>, widths);
        // The leading colons are needed, since inside the class the plain name means this test and
        // not the function under test.
        QCOMPARE(::sharedWidths(wanted, least, room), widths);
    }
};

VRAX_TEST_MAIN(TestTableTools)
#include "tst_tabletools.moc"
