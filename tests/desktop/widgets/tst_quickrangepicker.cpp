/*
 * Tests the date range picker against a clock fixed at 31 March 2026, so that each quick range has
 * a known start and end. Every test gets a new, visible picker from init(), then drives it through
 * its combo box, its date button or its drop-down menu. Choosing "Custom" or clicking the button
 * may block until the menu closes, so closeDropDownWhenOpen() has to be called before the action
 * that opens it. Picks are simulated by setting the editor's changed flag, which the picker acts
 * on when the menu closes.
 */
#include "desktop/storage/Account.h"
#include "desktop/widgets/QuickAndDateTimeRangePickerWidget.h"
#include "desktop/widgets/controls/CalendarPickerWidget.h"
#include "desktop/widgets/controls/DateTimeRangePickerWidget.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// 31 March 2026, 14:25:10 local time: the month arithmetic of "30 days ago" lands on the end of February.
const QDateTime fixedNow(QDate(2026, 3, 31), QTime(14, 25, 10));

// Closes the drop-down as soon as it is open, after running `pick` in it.
void closeDropDownWhenOpen(QuickAndDateTimeRangePickerWidget &picker, std::function<void()> pick = {})
{
    // Polls every 10 ms, as the menu opens only after this function has returned. The timer
    // belongs to the picker, so one that never finds the menu open goes with it.
    auto *timer = new QTimer(&picker);
    QObject::connect(timer, &QTimer::timeout, &picker, [&picker, timer, pick] {
        if (!picker.dropDownMenu()->isVisible())
            return;
        // Stopped before pick() and hide(), so that it cannot fire again should either of them run
        // an event loop.
        timer->stop();
        timer->deleteLater();
        if (pick)
            pick();
        picker.dropDownMenu()->hide();
    });
    timer->start(10);
}

} // namespace

class TestQuickRangePicker : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_picker = std::make_unique<QuickAndDateTimeRangePickerWidget>(m_account.timeZone());
        // Without the fixed clock the expected dates would shift from day to day.
        m_picker->setClock([] { return fixedNow; });
        m_picker->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_picker.get()));
    }
    void cleanup() { m_picker.reset(); }

    void startsOnAllWithoutSignal()
    {
        QSignalSpy spy(m_picker.get(), &QuickAndDateTimeRangePickerWidget::filterRangeChanged);
        QCOMPARE(m_picker->currentRangeIndex(), 0);
        QVERIFY(m_picker->isAllSelected());
        // Before any choice the range starts on this date, not ten years before the clock's day as
        // the quick ranges do.
        QCOMPARE(m_picker->rangeStart().date(), QDate(2008, 6, 30));
        QVERIFY(m_picker->rangeEnd().isValid());
        QCOMPARE(m_picker->quickRangeCombo()->count(), 8);
        QCOMPARE(spy.count(), 0);
    }

    void quickRanges_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QDate>("endDate");
        QTest::newRow("yesterday and before") << 1 << QDate(2026, 3, 30);
        QTest::newRow("7 days ago and before") << 2 << QDate(2026, 3, 24);
        // One calendar month back from 31 March would be 31 February, so the day is cut to the
        // 28th; counting 30 days would give 1 March. Likewise six months back gives 30 September,
        // as that month has no 31st.
        QTest::newRow("30 days ago: a calendar month") << 3 << QDate(2026, 2, 28);
        QTest::newRow("6 months ago and before") << 4 << QDate(2025, 9, 30);
        QTest::newRow("12 months ago and before") << 5 << QDate(2025, 3, 31);
    }
    void quickRanges()
    {
        QFETCH(int, index);
        QFETCH(QDate, endDate);
        QSignalSpy spy(m_picker.get(), &QuickAndDateTimeRangePickerWidget::filterRangeChanged);
        m_picker->quickRangeCombo()->setCurrentIndex(index);
        QCOMPARE(spy.count(), 1);
        // The start is midnight ten years before today for each quick range, and only the end
        // varies. The end day counts in full, up to 23:59:59.
        QCOMPARE(m_picker->rangeStart(), QDateTime(QDate(2016, 3, 31), QTime(0, 0)));
        QCOMPARE(m_picker->rangeEnd(), QDateTime(endDate, QTime(23, 59, 59)));
        QVERIFY(!m_picker->isAllSelected());
        // Back to "All": ten years back to the end of today.
        m_picker->quickRangeCombo()->setCurrentIndex(0);
        QCOMPARE(spy.count(), 2);
        QVERIFY(m_picker->isAllSelected());
        QCOMPARE(m_picker->rangeEnd(), QDateTime(fixedNow.date(), QTime(23, 59, 59)));
    }

    void customWithoutPickingEmitsNothing()
    {
        QSignalSpy spy(m_picker.get(), &QuickAndDateTimeRangePickerWidget::filterRangeChanged);
        closeDropDownWhenOpen(*m_picker);
        // Index 7 is "Custom", and choosing it opens the drop-down. Closed without a pick, the
        // picker stays on "Custom" with a null end and emits nothing.
        m_picker->quickRangeCombo()->setCurrentIndex(7);
        QTRY_VERIFY(!m_picker->dropDownMenu()->isVisible());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m_picker->currentRangeIndex(), 7);
        QVERIFY(m_picker->rangeEnd().isNull());
    }

    void pickingInTheDropDownChoosesCustom()
    {
        // Set before the spy exists, so that the signal of this choice is not counted below.
        m_picker->quickRangeCombo()->setCurrentIndex(2);
        QSignalSpy spy(m_picker.get(), &QuickAndDateTimeRangePickerWidget::filterRangeChanged);
        DateTimeRangePickerWidget *editor = m_picker->rangeEditor();
        // Setting the flag stands in for a pick. On closing, the picker switches to index 7, takes
        // over the editor's range, emits once and clears the flag, so that the next close does not
        // count as a pick.
        closeDropDownWhenOpen(*m_picker, [editor] { editor->setChangedByPicker(true); });
        m_picker->dateButton()->click();
        QTRY_VERIFY(!m_picker->dropDownMenu()->isVisible());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m_picker->currentRangeIndex(), 7);
        QCOMPARE(m_picker->rangeStart(), editor->currentStartDateTime());
        QCOMPARE(m_picker->rangeEnd(), editor->currentEndDateTime());
        QVERIFY(!editor->isChangedByPicker());
    }

    // A drop-down shown without the button's own loop (as the census and assistive tools open it) closes for good
    // after a pick: its choice of "Custom" does not open it again.
    void pickingInAPoppedUpDropDownDoesNotReopenIt()
    {
        QSignalSpy shown(m_picker->dropDownMenu(), &QMenu::aboutToShow);
        QSignalSpy spy(m_picker.get(), &QuickAndDateTimeRangePickerWidget::filterRangeChanged);
        // popup() returns at once, so the test itself can set the flag and hide the menu.
        m_picker->dropDownMenu()->popup(QPoint(0, 0));
        QTRY_VERIFY(m_picker->dropDownMenu()->isVisible());
        m_picker->rangeEditor()->setChangedByPicker(true);
        // A drop-down opened again by the close runs the button's loop; this closes it so that the test goes on.
        closeDropDownWhenOpen(*m_picker);
        m_picker->dropDownMenu()->hide();
        QCOMPARE(m_picker->currentRangeIndex(), 7);
        QCOMPARE(spy.count(), 1);
        // Opening the menu again after the pick would raise this to 2.
        QCOMPARE(shown.count(), 1);
    }

private:
    // Declared before m_picker and so destroyed after it; init() takes the picker's time zone from
    // it.
    Account m_account;
    std::unique_ptr<QuickAndDateTimeRangePickerWidget> m_picker;
};

VRAX_TEST_MAIN(TestQuickRangePicker)
#include "tst_quickrangepicker.moc"
