/*
 * Checks the behaviour of single toolkit widgets through their public methods, their signals and
 * simulated keys and clicks. Each test builds its own widgets, brings them into a state step by
 * step and compares what they report, so later checks in a test depend on the earlier steps.
 * Signal spies are set up before the action they watch, and their counts run on through the test.
 * Tests that need real focus, layout or visibility show the widget and wait until it is exposed;
 * the others work on widgets that are never shown.
 */
#include "desktop/core/EventBus.h"
#include "desktop/dashboard/StatusFilterComboBoxModel.h"
#include "desktop/dashboard/TreeViewToolBar.h"
#include "desktop/viewkit/FileSaveToast.h"
#include "desktop/widgets/BrickGameBall.h"
#include "desktop/widgets/ClickableWidget.h"
#include "desktop/widgets/ElidedGroupBox.h"
#include "desktop/widgets/ProgressDialog.h"
#include "desktop/widgets/SinglePixelSplitter.h"
#include "desktop/widgets/SortActionWidget.h"
#include "desktop/widgets/TagsEditInputLineWidget.h"
#include "desktop/widgets/TagsEditWidget.h"
#include "desktop/widgets/TimelineWidget.h"
#include "desktop/widgets/ValidatedLineEdit.h"
#include "desktop/widgets/WebFocusWrapper.h"
#include "desktop/widgets/WrapedPushButton.h"
#include "desktop/widgets/controls/ChipWidget.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/controls/MultiSelectComboBox.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>
#include <algorithm>

// The tests share no widgets, but some use state that belongs to the whole application, such as
// EventBus::instance() and the tool tip.
class TestToolkitWidgets : public QObject
{
    Q_OBJECT
private slots:
    // Without the registration, the signal spy in treeToolBarFilters() could not record the status
    // list that filterChanged() carries.
    void initTestCase() { qRegisterMetaType<QList<Vrax::RawStatus>>(); }

    // The flag of addProgressBar() decides how a bar ends: with false it stays until finish(),
    // with true it goes by itself at its maximum. The dialog stays visible as long as a started
    // bar is left.
    void progressDialogLifecycle()
    {
        ProgressDialog dialog;
        QCOMPARE(dialog.addProgressBar(false), 1);
        QCOMPARE(dialog.addProgressBar(true), 2);
        dialog.start(1, 0, 10);
        dialog.start(2, 0, 10);
        QVERIFY(dialog.isVisible());
        // The first bar is at its maximum of 10 but was added with false, so it stays.
        dialog.setValue(1, 10);
        QVERIFY(dialog.isVisible());
        // Ten steps take the second bar from 0 to its maximum of 10, and the tenth ends it.
        for (int i = 0; i < 10; ++i)
            dialog.valuePlusPlus(2);
        // The second finished by itself; the first waits for its finish.
        QVERIFY(dialog.isVisible());
        dialog.finish(1);
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.progressBars().isEmpty());
        // Ids are never reused within one dialog.
        QCOMPARE(dialog.addProgressBar(true), 3);
        // Started without a range, the bar has maximum 0, which Qt shows as a busy indicator. The
        // value 0 set next equals that maximum, yet it must not end the bar, although this one was
        // added with true.
        dialog.start(3);
        QCOMPARE(dialog.progressBars().first()->maximum(), 0);
        dialog.setValue(3, 0);
        QVERIFY(dialog.isVisible());
        // An unknown id is ignored and leaves the running bar alone.
        dialog.finish(99);
        QVERIFY(dialog.isVisible());
        dialog.finish(3);
        QVERIFY(!dialog.isVisible());
    }

    // Choosing another column sorts it ascending; choosing the current one again flips the order.
    // The clicks go straight to menuItemClicked(), so the menu never opens.
    void sortMenuFlipsTheCurrentColumn()
    {
        SortActionWidget sort;
        sort.buildMenu({ "None", "Name", "Status" }, 0);
        // Entry 0 stands for no sorting, and its tool tip is fixed: it does not repeat the caption
        // "None".
        QCOMPARE(sort.button()->toolTip(), QStringLiteral("No Sorting"));
        QSignalSpy changed(&sort, &SortActionWidget::sortIndicatorChanged);
        const QList<QAction *> actions = sort.menu()->actions();
        // Moving from column 1 to column 2 gives ascending order for 2, and the second click on 2
        // gives descending.
        sort.menuItemClicked(actions.at(1));
        sort.menuItemClicked(actions.at(2));
        QCOMPARE(changed.last(), (QVariantList { 2, QVariant::fromValue(Qt::AscendingOrder) }));
        sort.menuItemClicked(actions.at(2));
        QCOMPARE(changed.last(), (QVariantList { 2, QVariant::fromValue(Qt::DescendingOrder) }));
        QCOMPARE(sort.button()->toolTip(), QStringLiteral("Sorted by Status (descending order)"));
        // Counting the icons over the whole menu also catches one left behind on the column chosen
        // before.
        int withIcon = 0;
        for (const QAction *action : actions)
            withIcon += action->icon().isNull() ? 0 : 1;
        QCOMPARE(withIcon, 1);
        QVERIFY(!actions.at(2)->icon().isNull());
        // No sorting chosen again flips the order but keeps its text.
        sort.menuItemClicked(actions.at(0));
        sort.menuItemClicked(actions.at(0));
        QCOMPARE(changed.last().at(0).toInt(), 0);
        QCOMPARE(sort.button()->toolTip(), QStringLiteral("No Sorting"));
    }

    // validityChanged() reports a change of the verdict, not each key. A field that has been
    // invalid from the start stays silent until its text becomes acceptable.
    void validatedLineEditReportsChanges()
    {
        ValidatedLineEdit edit;
        edit.setValidator(new QIntValidator(10, 99, &edit));
        QSignalSpy validity(&edit, &ValidatedLineEdit::validityChanged);
        // With a range of 10 to 99, a single 5 is an unfinished number: the validator lets it be
        // typed, but the field shows the error icon. The second 5 makes 55, which is accepted.
        QTest::keyClick(&edit, '5');
        QVERIFY(edit.errorAction()->isVisible() && !edit.successAction()->isVisible());
        QCOMPARE(validity.count(), 0);
        QTest::keyClick(&edit, '5');
        QVERIFY(!edit.errorAction()->isVisible() && edit.successAction()->isVisible());
        QCOMPARE(validity.count(), 1);
        QCOMPARE(validity.last().at(0).toBool(), true);
        edit.reset();
        QVERIFY(!edit.errorAction()->isVisible() && !edit.successAction()->isVisible());
        // The 4 is unfinished and 42 is accepted, which adds one signal and makes two. Had reset()
        // kept the old verdict, the 4 would have reported a change as well, making three.
        QTest::keyClicks(&edit, QStringLiteral("42"));
        QCOMPARE(validity.count(), 2);
    }

    // Typed tags are stored as they are, including outer spaces, but input of spaces alone is
    // dropped and the line cleared. Values added by code do not emit valuesChanged(), while typing
    // a tag or closing its chip does.
    void tagsAreEnteredAndRemoved()
    {
        TagsEditWidget tags;
        tags.resize(200, 40);
        tags.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tags));
        QSignalSpy changed(&tags, &TagsEditWidget::valuesChanged);
        QTest::keyClicks(tags.inputLine(), QStringLiteral(" web "));
        QTest::keyClick(tags.inputLine(), Qt::Key_Return);
        QCOMPARE(tags.values(), QStringList { " web " });
        QCOMPARE(changed.count(), 1);
        QTest::keyClicks(tags.inputLine(), QStringLiteral("   "));
        QTest::keyClick(tags.inputLine(), Qt::Key_Enter);
        QCOMPARE(changed.count(), 1);
        QVERIFY(tags.inputLine()->text().isEmpty());

        // Five values join " web ", which makes six, and the signal count stays at 1.
        tags.addValues({ "alpha", "beta", "gamma", "delta", "epsilon" }, false);
        QCOMPARE(tags.values().size(), 6);
        QCOMPARE(changed.count(), 1);
        // Six chips do not have to fit into one row of 200 pixels, so the minimum height must
        // follow the height the layout needs at the current width, plus 5.
        QVERIFY(tags.minimumHeight() >= tags.layout()->heightForWidth(tags.width()) + 5);
        const QList<ChipWidget *> chips = tags.findChildren<ChipWidget *>();
        // Chips added with false offer no close button, either because there is none or because it
        // is hidden. The typed tag, which comes first, has one, and the click below removes it.
        QVERIFY(!chips.at(1)->closeButton() || !chips.at(1)->closeButton()->isVisibleTo(chips.at(1)));
        chips.first()->closeButton()->click();
        QCOMPARE(tags.values(), (QStringList { "alpha", "beta", "gamma", "delta", "epsilon" }));
        QCOMPARE(changed.count(), 2);
        tags.removeValue(QStringLiteral("gamma"));
        QCOMPARE(tags.values(), (QStringList { "alpha", "beta", "delta", "epsilon" }));
        tags.setDisabled(true);
        // isHidden() tells whether the line itself was hidden, whatever the state of its parents.
        QVERIFY(tags.inputLine()->isHidden());
        tags.setEnabled(true);
        QVERIFY(!tags.inputLine()->isHidden());
    }

    // A choice in the drop-down is provisional until a button confirms it: closing the list drops
    // it, the second button applies it, and the first button resets the filter and applies that at
    // once.
    void treeToolBarFilters()
    {
        TreeViewToolBar bar;
        bar.resize(400, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy expand(&bar, &TreeViewToolBar::expandAll);
        QSignalSpy filter(&bar, &TreeViewToolBar::filterChanged);
        // Until updateExpandCollapseIcons(true) is called, a click on the button must not emit
        // expandAll().
        bar.expandAllButton()->click();
        QCOMPARE(expand.count(), 0);
        bar.updateExpandCollapseIcons(true);
        bar.expandAllButton()->click();
        QCOMPARE(expand.count(), 1);

        MultiSelectComboBox *box = bar.filterComboBox();
        box->showPopup();
        bar.statusModel()->setDataPointAsSelected(0, true);
        // Closing without a button emits nothing and brings back the eight points that were
        // selected before.
        box->hidePopup();
        QCOMPARE(filter.count(), 0);
        QVERIFY(bar.statusModel()->selectedDataPoints().size() == 8);

        box->showPopup();
        // Starting from these eight, choosing point 5 narrows the filter to that one, so the
        // signal carries just RawStatusUp.
        bar.statusModel()->setDataPointAsSelected(5, true);
        box->secondButton()->click();
        QCOMPARE(filter.count(), 1);
        QCOMPARE(filter.last().at(0).value<QList<Vrax::RawStatus>>(), QList<Vrax::RawStatus> { Vrax::RawStatusUp });

        box->showPopup();
        box->firstButton()->click();
        // The reset filter lists 12 raw statuses although there were eight selected points, so the
        // list is not one entry per point.
        QCOMPARE(filter.last().at(0).value<QList<Vrax::RawStatus>>().size(), 12);
    }

    // Constructing the notice is what sends the toast, so the spy has to exist first.
    void fileSavedNotice()
    {
        QSignalSpy toast(EventBus::instance(), &EventBus::showToast);
        // The message is rich text, with the folder in italics. Angle brackets in a file name must
        // be escaped, or "<b>" would turn into formatting and vanish from the name shown.
        FileSaveToast notice(QStringLiteral("exports/a<b>.csv"), Vrax::CompareTableFileSaved);
        QCOMPARE(toast.count(), 1);
        const QList<QVariant> args = toast.first();
        // The path given is relative, but the message and the folder argument carry the absolute
        // one.
        const QString folder = QDir(QStringLiteral("exports")).absolutePath();
        QCOMPARE(args.at(0).toString(), QStringLiteral("File Saved"));
        QCOMPARE(args.at(1).toString(),
            QStringLiteral("The file a&lt;b&gt;.csv was saved to <i>%1</i>").arg(folder.toHtmlEscaped()));
        QCOMPARE(args.at(2).toString(), QStringLiteral("Open Folder"));
        QCOMPARE(args.at(4).toString(), folder);
        QCOMPARE(args.at(5).toInt(), -1);
    }

    // A new ball moves one pixel right and one up per step, as y grows downwards. Reaching an edge
    // turns the direction within the same move, which is why the loops can stop at 0 and find it
    // already reversed.
    void ballBouncesAtTheEdges()
    {
        BrickGameBall ball;
        QCOMPARE(ball.rect().topLeft(), QPoint(143, 347));
        ball.move();
        QCOMPARE(ball.rect().topLeft(), QPoint(144, 346));
        ball.setHorizontalDirection(-1);
        // 144 steps take the left side from 144 to 0. Meanwhile the ball rises from 346 to 202, so
        // it does not touch the top yet.
        while (ball.rect().left() > 0)
            ball.move();
        QCOMPARE(ball.horizontalDirection(), 1.0);
        ball.setVerticalDirection(-1);
        while (ball.rect().top() > 0)
            ball.move();
        QCOMPARE(ball.verticalDirection(), 1.0);
        // reset() restores the position but not the direction: the ball still moves down, although
        // a new one starts upwards.
        ball.reset();
        QCOMPARE(ball.rect().topLeft(), QPoint(143, 347));
        QCOMPARE(ball.verticalDirection(), 1.0);
    }

    // The arguments are the length of the axis, its distance from now, both in seconds, and the
    // number of divisions.
    void timelineMarks()
    {
        TimelineWidget line(nullptr);
        const QDateTime before = QDateTime::currentDateTime();
        line.setTimeRange(7, 600, 3);
        // The axis starts 7 + 600 = 607 seconds ago; one second of tolerance covers a clock that
        // ticks between the two readings.
        QVERIFY(qAbs(line.startTime().secsTo(before) - 607) <= 1);
        // Marks fall on whole seconds, rounded down: the middle of 7 seconds is 3, and a third of
        // it is 2.
        QCOMPARE(line.startTime().secsTo(line.middleMark()), 3);
        QCOMPARE(line.startTime().secsTo(line.firstMark()), 2);
        // Showing "Now" alone lasts until the next setTimeRange(), which brings the times back.
        line.showNowOnly();
        QVERIFY(line.timesHidden());
        line.setTimeRange(3600, 0, 4);
        QVERIFY(!line.timesHidden());
        // A quarter of 3600 seconds lies between neighbouring marks.
        QCOMPARE(line.middleMark().secsTo(line.thirdMark()), 900);
    }

    // The axis of the graph window's ranges (a day's graph scrolls back 100 days, a year's graph 2 years) at the
    // widths the window takes: labels never run into each other and stay inside the axis; the start begins at the
    // left end, "Now" ends at the right end, and every other label is centred on its mark.
    void timelineLabelsNeverOverlap_data()
    {
        QTest::addColumn<quint64>("span");
        QTest::addColumn<int>("divisions");
        QTest::addColumn<int>("width");
        const quint64 hour = 3600;
        // Three spans with eight widths each give 24 rows. Widths from 680 pixels up are tested
        // with four divisions, smaller ones with three.
        for (const quint64 span : { 100 * hour, 100 * 24 * hour, 2 * 365 * 24 * hour }) {
            for (const int width : { 680, 727, 900, 1200 })
                QTest::addRow("%llu s, four divisions, %d px", span, width) << span << 4 << width;
            for (const int width : { 120, 300, 420, 679 })
                QTest::addRow("%llu s, three divisions, %d px", span, width) << span << 3 << width;
        }
    }

    void timelineLabelsNeverOverlap()
    {
        QFETCH(quint64, span);
        QFETCH(int, divisions);
        QFETCH(int, width);
        TimelineWidget line(nullptr);
        line.resize(width, line.sizeHint().height());
        // The axis ends a hundredth of its span before now; for 100 hours that is one hour.
        line.setTimeRange(span, span / 100, divisions);
        const QList<TimelineWidget::Label> labels = line.labels();
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.last().text, QStringLiteral("Now"));
        // QRect::right() is the last column inside the rectangle, so a label that ends with the
        // axis has width - 1 here.
        QCOMPARE(labels.last().rect.right(), width - 1);
        const int step = width / divisions;
        // Four divisions have three inner marks: at 727 pixels the step is 181 and they lie at
        // 181, 362 and 543. Three divisions label just the middle: at 300 pixels the step is 100
        // and the mark lies at 150.
        const QList<int> marks = divisions == 4 ? QList<int> { step, 2 * step, 3 * step } : QList<int> { 3 * step / 2 };
        for (int index = 0; index < labels.size(); ++index) {
            const QRect rect = labels.at(index).rect;
            QVERIFY(line.rect().contains(rect));
            if (index > 0)
                QVERIFY2(labels.at(index - 1).rect.right() < rect.left(),
                    qPrintable(labels.at(index - 1).text + QStringLiteral(" runs into ") + labels.at(index).text));
            // The first and the last label are aligned to the ends and therefore exempt, as is one
            // that touches the left end. The pixel of tolerance absorbs the rounding of step and
            // centre.
            if (index > 0 && index < labels.size() - 1 && rect.left() > 0)
                QVERIFY(std::any_of(
                    marks.cbegin(), marks.cend(), [&rect](int mark) { return qAbs(rect.center().x() - mark) <= 1; }));
        }
    }

    // Where the axis has room, it shows every label: start, marks and "Now".
    void timelineShowsEveryLabelWithRoom()
    {
        TimelineWidget line(nullptr);
        line.resize(1600, line.sizeHint().height());
        line.setTimeRange(360000, 3600, 4);
        // Four divisions give the start, three marks and "Now"; three divisions give the start,
        // the middle and "Now".
        QCOMPARE(line.labels().size(), 5);
        line.setTimeRange(360000, 3600, 3);
        QCOMPARE(line.labels().size(), 3);
        line.showNowOnly();
        QCOMPARE(line.labels().size(), 1);
    }

    void splitterHandles()
    {
        SinglePixelSplitter splitter;
        splitter.addWidget(new QWidget);
        splitter.addWidget(new QWidget);
        // Without the one-pixel line, 400 pixels are left to share, so two equal halves of 200 are
        // possible. An even width would make them differ by one.
        splitter.resize(401, 100);
        splitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splitter));
        // The line is one pixel; the handle takes the mouse 4 pixels to either side.
        QCOMPARE(splitter.handle(1)->contentsRect().width(), 1);
        QCOMPARE(splitter.handle(1)->width(), 9);
        splitter.setSizes({ 100, 300 });
        splitter.resetSizes();
        QCOMPARE(splitter.sizes().at(0), splitter.sizes().at(1));
        QVERIFY(!splitter.childrenCollapsible());
        splitter.setHandlesEnabled(false);
        // QSplitter keeps a handle for each widget, including one at index 0 that is not shown, so
        // two widgets have handles 0 and 1.
        QVERIFY(!splitter.handle(0)->isEnabled() && !splitter.handle(1)->isEnabled());
    }

    // Long texts in the first columns and a short stretched last one: capping the long ones must leave the last at
    // least the size a stretched section keeps, or the list scrolls sideways after all.
    void listFitLeavesTheStretchedColumnItsRoom()
    {
        QStandardItemModel model(3, 6);
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount() - 1; ++column)
                model.setItem(
                    row, column, new QStandardItem(QStringLiteral("A rather long text of a cell %1").arg(row)));
            model.setItem(row, model.columnCount() - 1, new QStandardItem(QStringLiteral("x")));
        }
        SinglePixelSplitter splitter;
        auto *pane = new QWidget;
        // The table sits inside a pane rather than directly in the splitter, so fitting the list
        // has to look for it among the pane's children.
        auto *table = new QTableView(pane);
        (new QVBoxLayout(pane))->addWidget(table);
        table->setModel(&model);
        table->horizontalHeader()->setStretchLastSection(true);
        splitter.addWidget(pane);
        splitter.addWidget(new QStackedWidget);
        splitter.resize(900, 300);
        splitter.restoreOrFitList(QByteArray());
        splitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splitter));
        // The fit is requested before the window is shown and the final widths come with later
        // events, so these checks poll instead of looking once.
        QTRY_VERIFY(splitter.sizes().at(0) > splitter.width() / 2);
        const QHeaderView *header = table->horizontalHeader();
        QTRY_VERIFY2(header->length() <= table->viewport()->width(),
            qPrintable(QStringLiteral("%1 px of columns in %2 px, the last %3 px")
                           .arg(header->length())
                           .arg(table->viewport()->width())
                           .arg(header->sectionSize(model.columnCount() - 1))));
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    }

    // The page inside is enabled just while it has the focus. The wrapper takes the focus in its
    // place, enables it and passes the focus on.
    void webWrapperEnablesOnlyWithFocus()
    {
        QWidget window;
        auto *before = new QLineEdit(&window);
        auto *wrapper = new WebFocusWrapper(&window);
        auto *page = new QTextEdit;
        wrapper->setWidget(page);
        auto *after = new QLineEdit(&window);
        before->move(0, 0);
        wrapper->setGeometry(0, 30, 200, 100);
        after->move(0, 140);
        // The guard becomes null when the page is deleted, which shows at the end that the wrapper
        // owns it.
        QPointer<QTextEdit> guard(page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Keyboard focus needs an active window.
        window.activateWindow();
        before->setFocus();
        QVERIFY(!page->isEnabled());
        wrapper->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(page->hasFocus());
        QVERIFY(page->isEnabled());
        // While the page has the focus, the wrapper must not accept it: Shift+Tab would otherwise
        // land on the wrapper, which would hand the focus straight back to the page.
        QCOMPARE(wrapper->focusPolicy(), Qt::NoFocus);
        after->setFocus();
        QTRY_VERIFY(!page->isEnabled());
        QCOMPARE(wrapper->focusPolicy(), Qt::StrongFocus);
        delete wrapper;
        QVERIFY(guard.isNull());
    }

    void groupBoxTitleGivesWay_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("wide pane") << 600 << false;
        QTest::newRow("narrow pane") << 200 << true;
    }

    // A box's title longer than a narrow pane is shortened to the box's width instead of widening it; a screen reader
    // reads the whole title, and a shortened one shows it whole as the box's tool tip.
    void groupBoxTitleGivesWay()
    {
        QFETCH(int, width);
        QFETCH(bool, shortened);
        const QString title = QStringLiteral("Triggers that can be inherited from parent objects");
        QWidget pane;
        auto *column = new QVBoxLayout(&pane);
        auto *box = new ElidedGroupBox(title, &pane);
        auto *contents = new QVBoxLayout(box);
        contents->addWidget(new QLabel(QStringLiteral("Short"), box));
        column->addWidget(box);
        pane.resize(width, 200);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // A plain QGroupBox counts its title into its minimum width and would push the pane wider.
        QVERIFY2(box->width() <= width, qPrintable(QString::number(box->width())));
        QCOMPARE(box->isElided(), shortened);
        // U+2026 is the ellipsis that marks a shortened title, so title() returns the text as
        // drawn, while the accessible name below keeps the whole one.
        QCOMPARE(box->title().endsWith(QChar(0x2026)), shortened);
        QVERIFY(!box->title().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), title);
        // A tool tip belongs to the whole application, so one left from before could falsify the
        // check.
        QToolTip::hideText();
        // Sending the event directly replaces the wait for a resting mouse; the point lies near
        // the top of the box, where the title is.
        QHelpEvent hover(QEvent::ToolTip, QPoint(10, 5), box->mapToGlobal(QPoint(10, 5)));
        QApplication::sendEvent(box, &hover);
        if (shortened) {
            QTRY_VERIFY(QToolTip::isVisible());
            QVERIFY2(QToolTip::text().contains(title), qPrintable(QToolTip::text()));
        } else {
            QVERIFY(!QToolTip::isVisible());
        }
        QToolTip::hideText();
    }

    void smallButtons()
    {
        WrapedPushButton button(QStringLiteral("A rather long caption that has to wrap"));
        // The base class gets no caption, as it would draw it on one line. text() is not virtual,
        // so code that reads it through a QPushButton pointer gets an empty string.
        QCOMPARE(button.QPushButton::text(), QString());
        QCOMPARE(button.text(), QStringLiteral("A rather long caption that has to wrap"));
        ClickableWidget area;
        QSignalSpy clicked(&area, &ClickableWidget::clicked);
        // The area reports the right button as well and passes on which one was used.
        QTest::mouseClick(&area, Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(0).value<Qt::MouseButton>(), Qt::RightButton);
    }
};

VRAX_TEST_MAIN(TestToolkitWidgets)
#include "tst_toolkitwidgets.moc"
