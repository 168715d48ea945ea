/*
 * Tests the pickers from the smallest part up: the scrolling wheel, the time picker made of
 * wheels, the calendar, and the date-time and range pickers that join them. Input goes in as key,
 * mouse and wheel events or through setters, and results are read from signals and getters. A
 * wheel steps with an animation, so the tests wait for it before they compare or press again.
 * Clock, names and weekend come from the default locale, which has to be set before a picker is
 * built; cleanup() puts the C locale back after each test.
 */
#include "desktop/widgets/controls/CalendarPickerWidget.h"
#include "desktop/widgets/controls/CustomCalendarWidget.h"
#include "desktop/widgets/controls/CustomToolButton.h"
#include "desktop/widgets/controls/DateTimePickerWidget.h"
#include "desktop/widgets/controls/DateTimeRangePickerWidget.h"
#include "desktop/widgets/controls/InfiniteScrollingWidget.h"
#include "desktop/widgets/controls/TimePickerWidget.h"
#include "shared/AppSettings.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTimeEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QWidgetAction>
#include <QtTest>
#include <tuple>

namespace {

// Opens the drop-down holding the picker as its one entry, with the keyboard on the picker, as a drop-down opened by
// Space does.
bool openWithTheKeyboardOn(QMenu &dropDown, QWidget *picker)
{
    // The entry belongs to the menu and takes ownership of the picker, so callers must create the
    // picker with new and must not delete it.
    auto *entry = new QWidgetAction(&dropDown);
    entry->setDefaultWidget(picker);
    dropDown.addAction(entry);
    // popup() returns at once, unlike exec(), so the test can go on while the menu is open.
    dropDown.popup(QPoint(0, 0));
    // Reports the failure to the caller, whose own QVERIFY then ends the test; a QVERIFY in here
    // would only leave this function.
    if (!QTest::qWaitForWindowExposed(&dropDown))
        return false;
    // The focus is set only once the menu is on screen, for a hidden window can't hold the
    // keyboard focus.
    picker->setFocus(Qt::TabFocusReason);
    return true;
}
// Both ends are included and single digits get a leading zero: numbers(0, 9) gives "00" to "09".
// If from is greater than to, the list is empty.
QStringList numbers(int from, int to)
{
    QStringList values;
    for (int i = from; i <= to; ++i)
        values << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return values;
}

void showWheel(InfiniteScrollingWidget &wheel)
{
    // The tests count on this height: 120 px gives rows of 20 px, and the middle row is centred on
    // y = 60.
    wheel.resize(150, 120);
    wheel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wheel));
    // Paints at once instead of waiting for the event loop, so that the rows are laid out for this
    // size before a test reads them.
    wheel.repaint();
}

// Rows count from 0 at the top to 6, and row 3 is the selected one in the middle. The wheel must
// have been shown by showWheel() first, or there may be no row to read.
QPoint rowCentre(const InfiniteScrollingWidget &wheel, int row)
{
    return wheel.rows().at(row).center().toPoint();
}

// Each test picks the clock convention through the locale the pickers are built with.
void useLocale(const QString &name)
{
    // Reaches only locale objects made afterwards, which is why the tests call this ahead of the
    // picker's constructor.
    QLocale::setDefault(QLocale(name));
}

// Paints single cells the way the month grid does.
class CalendarProbe : public CustomCalendarWidget
{
public:
    using CustomCalendarWidget::paintCell;
};
} // namespace

class TestPickers : public QObject
{
    Q_OBJECT
private slots:
    void wheelRowsWrap()
    {
        InfiniteScrollingWidget wheel;
        wheel.setValues(numbers(0, 23));
        // With index 0 selected in row 3, a row shows the index row - 3, wrapped at 24: row 0
        // gives -3, which is "21", and row 6 gives "03".
        const QStringList expected { "21", "22", "23", "00", "01", "02", "03" };
        for (int row = 0; row < 7; ++row)
            QCOMPARE(wheel.rowValue(row), expected.at(row));
        wheel.setSelectedItem(-1);
        QCOMPARE(wheel.currentValue(), QStringLiteral("23"));
        // An index may lie several turns away on either side: -49 plus three times 24 is 23, and
        // 50 less two times 24 is 2. The % operator alone would leave -1 for the first, as it
        // keeps the sign.
        wheel.setSelectedItem(-49);
        QCOMPARE(wheel.currentIndex(), 23);
        wheel.setSelectedItem(50);
        QCOMPARE(wheel.currentValue(), QStringLiteral("02"));
        InfiniteScrollingWidget empty;
        // A wheel without values must answer with an empty text instead of wrapping by a count of
        // zero.
        QCOMPARE(empty.currentValue(), QString());
    }

    void wheelRowGeometry()
    {
        InfiniteScrollingWidget wheel;
        wheel.setValues(numbers(0, 9));
        showWheel(wheel);
        // A row is a sixth of the height, and there are seven, so the first and the last are cut
        // in half: row 0 runs from -10 to 10 and row 6 from 110 to 130.
        const QList<int> tops { -10, 10, 30, 50, 70, 90, 110 };
        for (int row = 0; row < 7; ++row) {
            QCOMPARE(int(wheel.rows().at(row).top()), tops.at(row));
            QCOMPARE(int(wheel.rows().at(row).height()), 20);
        }
        wheel.resize(150, 240);
        wheel.repaint();
        // At 240 px a row is 40 px high. The middle row starts at 100, and row 1 lies two rows
        // above it, at 20.
        QCOMPARE(int(wheel.rows().at(1).top()), 20);
    }

    void wheelInput_data()
    {
        QTest::addColumn<QString>("input");
        // Lists each value the wheel passes, in order, starting from "00". A click two rows away
        // takes two steps and reports both, and a click on the middle row reports nothing.
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("wheel up goes back") << "wheel+" << QStringList { "09" };
        QTest::newRow("wheel down goes on") << "wheel-" << QStringList { "01" };
        QTest::newRow("key up") << "up" << QStringList { "09" };
        QTest::newRow("key down") << "down" << QStringList { "01" };
        QTest::newRow("row two above") << "row1" << QStringList { "09", "08" };
        QTest::newRow("row above") << "row2" << QStringList { "09" };
        QTest::newRow("middle row") << "row3" << QStringList {};
        QTest::newRow("row below") << "row4" << QStringList { "01" };
        QTest::newRow("row two below") << "row5" << QStringList { "01", "02" };
        QTest::newRow("right button") << "right" << QStringList {};
    }
    void wheelInput()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, reported);
        InfiniteScrollingWidget wheel;
        wheel.setValues(numbers(0, 9));
        showWheel(wheel);
        QSignalSpy changed(&wheel, &InfiniteScrollingWidget::valueChanged);
        if (input.startsWith(QLatin1String("wheel"))) {
            // One notch of a mouse wheel is 120, with the sign giving the direction. The point
            // lies in the middle of the 150 by 120 wheel.
            QWheelEvent event(QPointF(75, 60), wheel.mapToGlobal(QPointF(75, 60)), QPoint(),
                QPoint(0, input.endsWith(QLatin1Char('+')) ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&wheel, &event);
        } else if (input == QLatin1String("up") || input == QLatin1String("down")) {
            QTest::keyClick(&wheel, input == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
        } else if (input == QLatin1String("right")) {
            // Clicks a row that would report "09" with the left button, so silence shows that the
            // button was the reason.
            QTest::mouseClick(&wheel, Qt::RightButton, {}, rowCentre(wheel, 2));
        } else {
            QTest::mouseClick(&wheel, Qt::LeftButton, {}, rowCentre(wheel, input.right(1).toInt()));
        }
        // Waits first for the expected number of reports and then for the animation to end. Where
        // no report is expected the first wait passes at once, and the comparison below then
        // catches a value that came anyway.
        QTRY_COMPARE(changed.count(), reported.size());
        QTRY_VERIFY(!wheel.isAnimating());
        QStringList values;
        for (const QList<QVariant> &arguments : qAsConst(changed))
            values << arguments.first().toString();
        QCOMPARE(values, reported);
    }

    void keyDuringStepOnlyFinishesIt()
    {
        InfiniteScrollingWidget wheel;
        wheel.setValues(numbers(0, 9));
        showWheel(wheel);
        QSignalSpy changed(&wheel, &InfiniteScrollingWidget::valueChanged);
        QTest::keyClick(&wheel, Qt::Key_Down);
        QVERIFY(wheel.isAnimating());
        // The second press arrives while the first step still runs. It ends that step at once,
        // with its one report, and starts no step of its own.
        QTest::keyClick(&wheel, Qt::Key_Down);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!wheel.isAnimating());
        // Gives a late report time to arrive: the step that was cut short must not report again
        // when its animation would have ended.
        QTest::qWait(200);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(wheel.currentValue(), QStringLiteral("01"));
    }

    // A screen reader reads a time picker's wheels as spin buttons named by their labels, with the middle row's value:
    // Tab reached them in a drop-down, and a reader said nothing of either.
    void timePickerWheelsAreReadByNameAndValue()
    {
        useLocale(QStringLiteral("de_DE"));
        TimePickerWidget picker;
        // Sets both wheels from outside. The hour is shown as it is, the minute with a leading
        // zero, hence "05" further down.
        picker.parentTimeValuesChanged(QTime(14, 5));
        const auto *hours = picker.findChild<InfiniteScrollingWidget *>(QStringLiteral("hourWidget"));
        const auto *minutes = picker.findChild<InfiniteScrollingWidget *>(QStringLiteral("minuteWidget"));
        for (const auto &[wheel, name, value] :
            { std::make_tuple(hours, "Hour", "14"), std::make_tuple(minutes, "Minutes", "05") }) {
            // The query wants a pointer to a non-const object, while the wheels are held as const;
            // the cast only serves this call.
            QAccessibleInterface *read
                = QAccessible::queryAccessibleInterface(const_cast<InfiniteScrollingWidget *>(wheel));
            QVERIFY(read);
            QCOMPARE(read->role(), QAccessible::SpinBox);
            QCOMPARE(read->text(QAccessible::Name), QString::fromLatin1(name));
            QCOMPARE(read->text(QAccessible::Value), QString::fromLatin1(value));
        }
        // A reader sets a wheel as a step would: the picker's time follows.
        QSignalSpy changed(&picker, &TimePickerWidget::timeChanged);
        QAccessibleInterface *read
            = QAccessible::queryAccessibleInterface(const_cast<InfiniteScrollingWidget *>(hours));
        // Takes the number to show, not a place in the list: the hours run down from 23, so place
        // 9 would be 14 o'clock.
        read->valueInterface()->setCurrentValue(9);
        QCOMPARE(read->text(QAccessible::Value), QStringLiteral("9"));
        QCOMPARE(read->valueInterface()->maximumValue().toInt(), 23);
        QTRY_COMPARE(changed.count(), 1);
        // Only the hour changes; the 5 minutes set before are kept.
        QCOMPARE(changed.first().first().toTime(), QTime(9, 5));
    }

    void holdingTheTopEdgeRepeats()
    {
        InfiniteScrollingWidget wheel;
        wheel.setValues(numbers(0, 9));
        showWheel(wheel);
        QSignalSpy changed(&wheel, &InfiniteScrollingWidget::valueChanged);
        // The point y = 2 lies in the top row, which is half cut off. Holding the button there
        // goes on stepping until the release.
        QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(75, 2));
        QTRY_VERIFY(changed.count() >= 3);
        QTest::mouseRelease(&wheel, Qt::LeftButton, {}, QPoint(75, 2));
        QTRY_VERIFY(!wheel.isAnimating());
        // Counted only after the last step has run out, since one may still be moving at the
        // release. Nothing may be added in the 200 ms after that.
        const int afterRelease = int(changed.count());
        QTest::qWait(200);
        QCOMPARE(changed.count(), afterRelease);
        // selectedIndex() is not wrapped, unlike currentIndex(): each report stands for one step
        // back from 0, so three reports mean -3.
        QCOMPARE(wheel.selectedIndex(), -afterRelease);
    }

    void timePickerClocks_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("twelve");
        QTest::addColumn<QString>("firstHour");
        QTest::addColumn<QString>("shownHour");
        // A new picker stands at midnight, which reads "12" on the twelve-hour clock and "0" on
        // the other. The hour lists run downwards and so begin with 12 or 23.
        QTest::newRow("en_US 12 hours") << "en_US" << true << "12"
                                        << "12";
        QTest::newRow("de_DE 24 hours") << "de_DE" << false << "23"
                                        << "0";
    }
    void timePickerClocks()
    {
        QFETCH(QString, locale);
        QFETCH(bool, twelve);
        QFETCH(QString, firstHour);
        QFETCH(QString, shownHour);
        useLocale(locale);
        TimePickerWidget picker;
        QCOMPARE(picker.uses12HourClock(), twelve);
        QCOMPARE(picker.amButton()->isHidden(), !twelve);
        QCOMPARE(picker.hourWheel()->values().first(), firstHour);
        QCOMPARE(picker.hourWheel()->values().size(), twelve ? 12 : 24);
        QCOMPARE(picker.hourWheel()->currentValue(), shownHour);
        QCOMPARE(picker.minuteWheel()->currentValue(), QStringLiteral("00"));
        // The minutes run down from 59 as well, so place 50 holds 59 - 50 = 9, written "09".
        QCOMPARE(picker.minuteWheel()->values().at(50), QStringLiteral("09"));
    }

    void twelveHourDisplay_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<bool>("pm");
        // These are the hours where the conversion is easy to get wrong: hour 0 and hour 12 both
        // read "12" and differ only in the half of the day, while 23 becomes 11 with the afternoon
        // button checked.
        QTest::newRow("00:30") << QTime(0, 30) << "12"
                               << "30" << false;
        QTest::newRow("12:05") << QTime(12, 5) << "12"
                               << "05" << true;
        QTest::newRow("23:59") << QTime(23, 59) << "11"
                               << "59" << true;
        QTest::newRow("09:00") << QTime(9, 0) << "9"
                               << "00" << false;
    }
    void twelveHourDisplay()
    {
        QFETCH(QTime, time);
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(bool, pm);
        useLocale(QStringLiteral("en_US"));
        TimePickerWidget picker;
        QSignalSpy changed(&picker, &TimePickerWidget::timeChanged);
        picker.parentTimeValuesChanged(time);
        QCOMPARE(picker.hourWheel()->currentValue(), hour);
        QCOMPARE(picker.minuteWheel()->currentValue(), minute);
        QCOMPARE(picker.pmButton()->isChecked(), pm);
        QCOMPARE(picker.amButton()->isChecked(), !pm);
        // A time set from outside must not be reported back, or a picker and the field that feeds
        // it could keep setting each other.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(picker.time(), time);
    }

    void twelveOClockFollowsTheHalfOfDay()
    {
        useLocale(QStringLiteral("en_US"));
        TimePickerWidget picker;
        // 13:20 shows as 1 with the afternoon button checked.
        picker.parentTimeValuesChanged(QTime(13, 20));
        picker.show();
        QSignalSpy changed(&picker, &TimePickerWidget::timeChanged);
        // The values run downwards: "1" -> "12" is one step on with Down.
        QTest::keyClick(picker.hourWheel(), Qt::Key_Down);
        QTRY_COMPARE(changed.count(), 1);
        // Hour 12 in the afternoon is 12:20, not 24:20; the step leaves the half of the day alone.
        QCOMPARE(changed.last().first().toTime(), QTime(12, 20));
        picker.amButton()->click();
        QCOMPARE(changed.count(), 2);
        // The morning turns the same "12" into hour 0. A second click on the button already
        // checked changes nothing and so reports nothing.
        QCOMPARE(changed.last().first().toTime(), QTime(0, 20));
        picker.amButton()->click();
        QCOMPARE(changed.count(), 2);
    }

    void minuteOnlyKeepsTheHour()
    {
        useLocale(QStringLiteral("de_DE"));
        TimePickerWidget picker;
        picker.parentTimeValuesChanged(QTime(15, 30));
        picker.show();
        QSignalSpy changed(&picker, &TimePickerWidget::timeChanged);
        for (int i = 0; i < 15; ++i) {
            QTest::keyClick(picker.minuteWheel(), Qt::Key_Up);
            // Each step has to finish before the next press, because a key pressed during a step
            // only ends it and would not count as a minute of its own.
            QTRY_VERIFY(!picker.minuteWheel()->isAnimating());
        }
        // Up raises the minute, as the list runs downwards: 15 steps lead from 30 to 45, and the
        // hour stays at 15.
        QCOMPARE(changed.last().first().toTime(), QTime(15, 45));
    }

    void calendarCellColours()
    {
        CalendarProbe calendar;
        calendar.setActiveSelectionColor(QColor(Qt::blue));
        calendar.setColoredRangeColor(QColor(Qt::green));
        calendar.setOutOfRangeColor(QColor(Qt::red));
        calendar.setCurrentPage(2026, 3);
        // Sets up the cases that overlap: the 10th is selected and inside the range from the 8th
        // to the 12th, and the 2nd lies before the minimum of the 5th.
        calendar.setSelectedDate(QDate(2026, 3, 10));
        calendar.setMinimumDate(QDate(2026, 3, 5));
        calendar.setColoredRange(QDate(2026, 3, 8), QDate(2026, 3, 12));
        QCOMPARE(calendar.activeSelectionColor(), QColor(Qt::blue));
        QImage cell(40, 30, QImage::Format_ARGB32);
        // Paints one day on a fresh white cell and reads a pixel near its corner, which shows the
        // fill and not the digits of the day.
        const auto fillOf = [&](const QDate &date) {
            cell.fill(Qt::white);
            QPainter painter(&cell);
            calendar.paintCell(&painter, cell.rect(), date);
            return QColor(cell.pixel(2, 2));
        };
        // The selection wins over the range, both ends of the range are coloured, and a day before
        // the minimum gets the out-of-range colour.
        QCOMPARE(fillOf(QDate(2026, 3, 10)), QColor(Qt::blue));
        QCOMPARE(fillOf(QDate(2026, 3, 8)), QColor(Qt::green));
        QCOMPARE(fillOf(QDate(2026, 3, 12)), QColor(Qt::green));
        QCOMPARE(fillOf(QDate(2026, 3, 2)), QColor(Qt::red));
        // A range whose start lies after its end colours nothing, so the 9th is not green although
        // it lies between the two dates.
        calendar.setColoredRange(QDate(2026, 3, 12), QDate(2026, 3, 8));
        QVERIFY(fillOf(QDate(2026, 3, 9)) != QColor(Qt::green));
        calendar.setSelectedDate(QDate(2026, 3, 5));
        // A range of one day that is also the selected day keeps the selection colour.
        calendar.setColoredRange(QDate(2026, 3, 5), QDate(2026, 3, 5));
        QCOMPARE(fillOf(QDate(2026, 3, 5)), QColor(Qt::blue));
    }

    void pickerPagingBounds()
    {
        useLocale(QStringLiteral("en_US"));
        CalendarPickerWidget picker;
        picker.show();
        // The last page is January ten years from now, and the first is December 1900. Paging past
        // either leaves the page where it is.
        const int lastYear = QDate::currentDate().year() + 10;
        picker.calendar()->setCurrentPage(lastYear, 1);
        auto *next = picker.findChild<QPushButton *>(QStringLiteral("nextMonthYearButton"));
        auto *previous = picker.findChild<QPushButton *>(QStringLiteral("previousMonthYearButton"));
        next->click();
        QCOMPARE(picker.calendar()->monthShown(), 1);
        QCOMPARE(picker.monthYearText(), QStringLiteral("January %1").arg(lastYear));
        // One click leads from January 1901 to December 1900; the second has no page left to go
        // to.
        picker.calendar()->setCurrentPage(1901, 1);
        previous->click();
        QCOMPARE(picker.calendar()->yearShown(), 1900);
        QCOMPARE(picker.calendar()->monthShown(), 12);
        previous->click();
        QCOMPARE(picker.calendar()->monthShown(), 12);
    }

    void yearViewPicksAMonth()
    {
        useLocale(QStringLiteral("en_US"));
        CalendarPickerWidget picker;
        picker.resize(268, 318);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        picker.setSelectedDate(QDate(2025, 6, 14));
        auto *monthYear = picker.findChild<QPushButton *>(QStringLiteral("monthYearButton"));
        QCOMPARE(monthYear->text(), QStringLiteral("June 2025"));
        // The title button opens the view of the twelve months, and its text then shrinks from
        // month and year to the year alone.
        monthYear->click();
        QVERIFY(picker.isYearViewShown());
        QCOMPARE(monthYear->text(), QStringLiteral("2025"));
        QCOMPARE(picker.monthCells().size(), 12);

        // A wheel event with no turn at all counts as a step back here: the year goes from 2025 to
        // 2024.
        QWheelEvent flat(QPointF(50, 100), picker.mapToGlobal(QPointF(50, 100)), QPoint(), QPoint(0, 0), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&picker, &flat);
        QCOMPARE(picker.calendar()->yearShown(), 2024);

        // The cells keep their places when the picker grows, so the positions taken here still
        // serve for the move and the click below.
        const QList<QRect> cellsBefore = picker.monthCells();
        picker.resize(400, 500);
        QCOMPARE(picker.monthCells(), cellsBefore);

        QTest::mouseMove(&picker, cellsBefore.at(2).center());
        // Months under the mouse count from 0, so 2 is March, and -1 means none. The calendar's
        // own monthShown() counts from 1 and gives 3 for the same month.
        QTRY_COMPARE(picker.hoveredMonth(), 2);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&picker, &leave);
        QCOMPARE(picker.hoveredMonth(), -1);

        QSignalSpy selection(&picker, &CalendarPickerWidget::selectionChangedInCalendar);
        QTest::mouseClick(&picker, Qt::LeftButton, {}, cellsBefore.at(2).center());
        QVERIFY(!picker.isYearViewShown());
        QCOMPARE(picker.calendar()->monthShown(), 3);
        QCOMPARE(picker.calendar()->yearShown(), 2024);
        QCOMPARE(monthYear->text(), QStringLiteral("March 2024"));
        // Picking a month only turns the page: the selected date remains in June 2025 and no
        // change is reported. Setting a date, as below, is what reports one.
        QCOMPARE(picker.selectedDate(), QDate(2025, 6, 14));
        QCOMPARE(selection.count(), 0);
        picker.setSelectedDate(QDate(2024, 3, 3));
        QCOMPARE(selection.count(), 1);
        QCOMPARE(selection.first().first().toDate(), QDate(2024, 3, 3));
    }

    void weekendDays_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QList<Qt::DayOfWeek>>("weekend");
        QTest::newRow("de_DE") << "de_DE" << QList<Qt::DayOfWeek> { Qt::Saturday, Qt::Sunday };
        // This locale's weekend falls on Friday and Saturday, so a fixed Saturday and Sunday would
        // fail in this row.
        QTest::newRow("ar_SA") << "ar_SA" << QList<Qt::DayOfWeek> { Qt::Friday, Qt::Saturday };
    }
    void weekendDays()
    {
        QFETCH(QString, locale);
        QFETCH(QList<Qt::DayOfWeek>, weekend);
        useLocale(locale);
        CalendarPickerWidget picker;
        QCOMPARE(picker.weekendDays(), weekend);
        for (Qt::DayOfWeek day : weekend)
            QCOMPARE(picker.calendar()->weekdayTextFormat(day).foreground().color(), QColor(230, 0, 96));
    }

    void dateTimePickerKeepsItsChoice()
    {
        useLocale(QStringLiteral("de_DE"));
        // Read before the picker is built, so the picker's own start time may be slightly later;
        // the check allows less than 5 seconds.
        const QDateTime before = QDateTime::currentDateTime();
        DateTimePickerWidget picker;
        QVERIFY(picker.date() >= before.date());
        QVERIFY(qAbs(picker.time().secsTo(before.time())) < 5);
        picker.setDateTime(QDateTime(QDate(2026, 2, 3), QTime(15, 30)));
        picker.show();
        QTest::keyClick(picker.timePicker()->minuteWheel(), Qt::Key_Up);
        // The minute step changes the time alone, and the date set before must come through
        // unchanged.
        QTRY_COMPARE(picker.time(), QTime(15, 31));
        QCOMPARE(picker.date(), QDate(2026, 2, 3));
        picker.setMinimumDate(QDate(2026, 1, 1));
        picker.setMaximumDate(QDate(2026, 12, 31));
        QCOMPARE(picker.minimumDate(), QDate(2026, 1, 1));
        QCOMPARE(picker.maximumDate(), QDate(2026, 12, 31));
    }

    void dateTimePickerButtons()
    {
        DateTimePickerWidget picker;
        picker.setButtonsVisible(true);
        // Asking for the buttons twice must not add a second pair; the count below is still 2.
        picker.setButtonsVisible(true);
        QCOMPARE(picker.findChildren<CustomToolButton *>().size(), 2);
        QCOMPARE(picker.cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(picker.saveButton()->property("buttonType").toString(), QStringLiteral("primaryButton"));
        QSignalSpy saved(&picker, &DateTimePickerWidget::btnSavePressed);
        QSignalSpy cancelled(&picker, &DateTimePickerWidget::btnCancelPressed);
        picker.saveButton()->click();
        picker.cancelButton()->click();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(cancelled.count(), 1);
        picker.setButtonsVisible(false);
        // The picker forgets its buttons at once, but the widgets themselves are deleted later,
        // through an event.
        QVERIFY(!picker.saveButton());
        // Delivers the waiting deletions by hand, as no event loop runs here to do it; without
        // this the buttons would still be found as children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(picker.findChildren<CustomToolButton *>().size(), 0);
    }

    void rangePickerStartsWithTheLastWeek()
    {
        useLocale(QStringLiteral("de_DE"));
        DateTimeRangePickerWidget range;
        const QDate today = QDate::currentDate();
        // Both ends stand at midnight, so the range runs from 0:00 seven days ago to 0:00 today.
        QCOMPARE(range.currentStartDateTime(), QDateTime(today.addDays(-7), QTime(0, 0)));
        QCOMPARE(range.currentEndDateTime(), QDateTime(today, QTime(0, 0)));
        // Both calendars colour the same whole range, while each selects only its own end of it.
        for (CalendarPickerWidget *calendar : { range.startCalendar(), range.endCalendar() }) {
            QCOMPARE(calendar->coloredRangeStart(), today.addDays(-7));
            QCOMPARE(calendar->coloredRangeEnd(), today);
        }
        QCOMPARE(range.startCalendar()->selectedDate(), today.addDays(-7));
        QCOMPARE(range.endCalendar()->selectedDate(), today);
        // The values set while building must not count as a choice made in the picker.
        QVERIFY(!range.isChangedByPicker());
    }

    // In a drop-down menu the picker takes the keyboard on its start date, and Tab walks its own fields, round: the
    // menu took Tab for its single entry, and the keyboard could reach none of the picker's fields.
    void rangePickerInADropDownWalksItsOwnFields()
    {
        QMenu dropDown;
        // Made with new because the menu's entry takes it over, while the menu itself lives on the
        // stack.
        auto *range = new DateTimeRangePickerWidget;
        QVERIFY(openWithTheKeyboardOn(dropDown, range));
        // The helper focuses the picker as a whole, which has to pass the keyboard on to its start
        // edit. The cast is there because QCOMPARE wants the same type on both sides.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(range->startEdit()));

        // Past the start's last part, Tab goes on to the end date; Shift+Tab from there goes back.
        range->startEdit()->setCurrentSectionIndex(range->startEdit()->sectionCount() - 1);
        QTest::keyClick(range->startEdit(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(range->endEdit()));
        // Inside a date edit Tab and Shift+Tab first walk its parts, such as day and month, so the
        // edit is left only from its last or its first part.
        range->endEdit()->setCurrentSectionIndex(0);
        QTest::keyClick(range->endEdit(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(range->startEdit()));
        // Before the first field, the last of the picker's own.
        range->startEdit()->setCurrentSectionIndex(0);
        QTest::keyClick(range->startEdit(), Qt::Key_Backtab);
        QWidget *last = QApplication::focusWidget();
        // Which field comes last is left open: it has to lie inside the picker and differ from the
        // start edit, and Tab from it must lead round to the start.
        QVERIFY(last && range->isAncestorOf(last) && last != range->startEdit());
        QTest::keyClick(last, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(range->startEdit()));
        dropDown.close();
    }

    // The date and time picker of the pause dialog's drop-down takes the keyboard on its days, and Tab stays among its
    // own controls.
    void dateTimePickerInADropDownTakesTheKeyboard()
    {
        QMenu dropDown;
        auto *picker = new DateTimePickerWidget;
        QVERIFY(openWithTheKeyboardOn(dropDown, picker));
        // The calendar draws its days in a table view inside it, and it is this inner view that
        // holds the keyboard, not the calendar.
        QWidget *days = picker->findChild<CustomCalendarWidget *>()->findChild<QTableView *>();
        QTRY_COMPARE(QApplication::focusWidget(), days);
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Checked after each of the twelve steps, so a focus that leaves the picker and comes
            // back is still noticed; the step is printed on failure.
            QVERIFY2(picker->isAncestorOf(QApplication::focusWidget()), qPrintable(QString::number(step)));
        }
        dropDown.close();
    }

    void rangeKeepsItsDatesInOrder()
    {
        useLocale(QStringLiteral("de_DE"));
        DateTimeRangePickerWidget range;
        const QDate today = QDate::currentDate();
        // A date picked in the start calendar has to reach the start edit, the earliest day of the
        // end edit and end calendar, and the coloured range. It also marks the range as changed by
        // the picker.
        range.startCalendar()->setSelectedDate(today.addDays(-3));
        QCOMPARE(range.currentStartDateTime().date(), today.addDays(-3));
        QCOMPARE(range.endEdit()->minimumDate(), today.addDays(-3));
        QCOMPARE(range.endCalendar()->minimumDate(), today.addDays(-3));
        QCOMPARE(range.endCalendar()->coloredRangeStart(), today.addDays(-3));
        QVERIFY(range.isChangedByPicker());

        // The end edit takes no day before the start, the start edit none after the end.
        range.endEdit()->setDate(today.addDays(-10));
        // Ten days ago lies before the start, so the end stops at its earliest day, three days
        // ago.
        QCOMPARE(range.currentEndDateTime().date(), today.addDays(-3));
        range.startEdit()->setDate(today.addDays(5));
        // Start and end are both three days ago by now, and the edit is asked for a day beyond
        // that. Only the order of the two is checked, not the day they settle on.
        QVERIFY(range.currentStartDateTime().date() <= range.currentEndDateTime().date());

        // Cleared to tell the two ways of input apart: a date set in the edit moves the calendars
        // along but must not set the mark again.
        range.setChangedByPicker(false);
        range.startEdit()->setDate(today.addDays(-5));
        QCOMPARE(range.startCalendar()->selectedDate(), today.addDays(-5));
        QCOMPARE(range.endCalendar()->minimumDate(), today.addDays(-5));
        QVERIFY(!range.isChangedByPicker());
    }

    void rangeAcceptsReversedTimesOnOneDay()
    {
        DateTimeRangePickerWidget range;
        const QDate today = QDate::currentDate();
        // The order is kept by day and not by time: on the same day a start of 18:00 and an end of
        // 9:00 both stay as set.
        range.startEdit()->setDateTime(QDateTime(today, QTime(18, 0)));
        range.endEdit()->setDateTime(QDateTime(today, QTime(9, 0)));
        QCOMPARE(range.currentStartDateTime(), QDateTime(today, QTime(18, 0)));
        QCOMPARE(range.currentEndDateTime(), QDateTime(today, QTime(9, 0)));
        QSignalSpy start(&range, &DateTimeRangePickerWidget::startDateTime);
        QSignalSpy end(&range, &DateTimeRangePickerWidget::endDateTime);
        range.show();
        // Closing is what reports the range, the start and the end each by a signal of its own,
        // and the reversed times go out unchanged.
        range.close();
        QCOMPARE(start.count(), 1);
        QCOMPARE(end.first().first().toDateTime(), QDateTime(today, QTime(9, 0)));
    }

    void rangeTimePickerFeedsTheEdit()
    {
        useLocale(QStringLiteral("de_DE"));
        DateTimeRangePickerWidget range;
        range.show();
        QTest::keyClick(range.startTimePicker()->minuteWheel(), Qt::Key_Up);
        // The range starts at 0:00, so one step up gives 0:01. The edit takes the time over, and
        // the time picker must still agree with it afterwards.
        QTRY_COMPARE(range.currentStartDateTime().time(), QTime(0, 1));
        QVERIFY(range.isChangedByPicker());
        QCOMPARE(range.startTimePicker()->time(), QTime(0, 1));
    }

    void rangeWheelWraps_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QTime>("expected");
        // A part wraps within itself and carries nothing over: 23:40 goes to 0:40 on the same
        // date, 10:00 back to 10:59, and 7:59 on to 7:00 rather than 8:00. The step from 22 to 23
        // is the ordinary case beside them.
        QTest::newRow("hour 23 forward") << QTime(23, 40) << int(QDateTimeEdit::HourSection) << 120 << QTime(0, 40);
        QTest::newRow("minute 0 back") << QTime(10, 0) << int(QDateTimeEdit::MinuteSection) << -120 << QTime(10, 59);
        QTest::newRow("hour 22 forward steps")
            << QTime(22, 40) << int(QDateTimeEdit::HourSection) << 120 << QTime(23, 40);
        QTest::newRow("minute 59 forward") << QTime(7, 59) << int(QDateTimeEdit::MinuteSection) << 120 << QTime(7, 0);
        QTest::newRow("hour 0 back") << QTime(0, 15) << int(QDateTimeEdit::HourSection) << -120 << QTime(23, 15);
    }
    void rangeWheelWraps()
    {
        QFETCH(QTime, time);
        QFETCH(int, section);
        QFETCH(int, delta);
        QFETCH(QTime, expected);
        DateTimeRangePickerWidget range;
        // A fixed format makes sure that the edit has an hour and a minute part to select,
        // whatever the locale would write.
        range.endEdit()->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
        range.show();
        const QDate date = range.currentEndDateTime().date();
        range.endEdit()->setTime(time);
        range.endEdit()->setFocus();
        // The wheel turns the part that is current, so it is chosen last, after the time and the
        // focus have been set.
        range.endEdit()->setCurrentSection(QDateTimeEdit::Section(section));
        QWheelEvent wheel(QPointF(5, 5), range.endEdit()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(range.endEdit(), &wheel);
        QCOMPARE(range.currentEndDateTime().time(), expected);
        // An hour that wraps past midnight must leave the day alone.
        QCOMPARE(range.currentEndDateTime().date(), date);
    }

    // The pickers follow the chosen language's formats, which the tests set through the default locale.
    void initTestCase() { AppSettings().setValue(QStringLiteral("usedatetimefromsystem"), false); }
    // The default locale holds for the whole process, so without this a test that sets none, such
    // as dateTimePickerButtons(), would run with the one left by the test before.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
};

VRAX_TEST_MAIN(TestPickers)
#include "tst_pickers.moc"
