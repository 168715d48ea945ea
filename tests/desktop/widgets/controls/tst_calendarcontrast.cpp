#include "desktop/widgets/controls/CalendarPickerWidget.h"
#include "desktop/widgets/controls/CustomCalendarWidget.h"
#include "desktop/widgets/controls/InterfaceDateFormat.h"
#include "support/ApplicationTestMain.h"
#include "support/Contrast.h"
#include "support/TestEnvironment.h"
#include "support/ThemedGallery.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimeLine>
#include <QToolButton>
#include <QtTest>

namespace {

// A part of a calendar as drawn: the picture, and the area of it that holds the part's text or arrow on its
// background.
struct Shot
{
    QImage picture;
    QRect area;
};

// The selected day lies a week away from today, in the same month, so that neither hides how the other looks.
QDate selectedDay()
{
    const QDate today = QDate::currentDate();
    return today.addDays(today.day() > 14 ? -7 : 7);
}

// A day of the shown month that is neither today nor selected: a working day or a weekend day.
QDate plainDay(const QCalendarWidget *calendar, bool weekend)
{
    const QDate first(calendar->yearShown(), calendar->monthShown(), 1);
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1)) {
        const bool onWeekend = day.dayOfWeek() >= Qt::Saturday;
        if (onWeekend == weekend && day != QDate::currentDate() && day != calendar->selectedDate())
            return day;
    }
    return QDate();
}

// The cells of a calendar's month grid, in the calendar's coordinates: a heading row, then six weeks. A month whose
// first day falls on the first column starts in the second week, as the grid always shows some of the month before.
class MonthGrid
{
public:
    explicit MonthGrid(QCalendarWidget *calendar)
        : m_calendar(calendar)
        , m_view(calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview")))
    { }

    QModelIndex index(QDate date) const
    {
        const QDate first(m_calendar->yearShown(), m_calendar->monthShown(), 1);
        const int column = (first.dayOfWeek() - m_calendar->firstDayOfWeek() + 7) % 7;
        const int shown = first.addDays(column == 0 ? -7 : -column).daysTo(date);
        return m_view->model()->index(1 + shown / 7, shown % 7);
    }

    QRect cell(QDate date) const { return inCalendar(m_view->visualRect(index(date))); }
    QRect heading(Qt::DayOfWeek day) const
    {
        const int column = (day - m_calendar->firstDayOfWeek() + 7) % 7;
        return inCalendar(m_view->visualRect(m_view->model()->index(0, column)));
    }
    QWidget *viewport() const { return m_view->viewport(); }

private:
    QRect inCalendar(const QRect &rect) const
    {
        return QRect(m_view->viewport()->mapTo(m_calendar, rect.topLeft()), rect.size()).adjusted(1, 1, -1, -1);
    }

    QCalendarWidget *m_calendar;
    QTableView *m_view;
};

QRect geometryIn(const QWidget *widget, const QWidget *ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

// The grid parts both calendars share: the headings, the days and the pointer over a day.
void shootGridPart(QCalendarWidget *calendar, QWidget *shown, const QString &part, Shot &shot)
{
    const MonthGrid grid(calendar);
    QDate day;
    if (part == QLatin1String("weekday heading") || part == QLatin1String("weekend heading")) {
        const Qt::DayOfWeek weekday = part.startsWith(QLatin1String("weekday")) ? Qt::Wednesday : Qt::Sunday;
        shot = { shown->grab().toImage(), grid.heading(weekday).translated(calendar->mapTo(shown, QPoint(0, 0))) };
        return;
    }
    if (part == QLatin1String("day") || part == QLatin1String("hovered day"))
        day = plainDay(calendar, false);
    else if (part == QLatin1String("weekend day"))
        day = plainDay(calendar, true);
    else if (part == QLatin1String("other month's day"))
        // The day before the first: the grid always opens on a few days of the month before.
        day = QDate(calendar->yearShown(), calendar->monthShown(), 1).addDays(-1);
    else if (part == QLatin1String("selected day"))
        day = calendar->selectedDate();
    else if (part == QLatin1String("today"))
        day = QDate::currentDate();
    QVERIFY2(day.isValid(), qPrintable(part));
    QCOMPARE(grid.index(day).data().toInt(), day.day());
    const QRect cell = grid.cell(day);
    if (part == QLatin1String("hovered day")) {
        QTest::mouseMove(grid.viewport(), grid.viewport()->mapFrom(calendar, cell.center()));
        QTRY_VERIFY(grid.viewport()->underMouse());
    }
    shot = { shown->grab().toImage(), cell.translated(calendar->mapTo(shown, QPoint(0, 0))) };
}

void hover(QWidget *widget)
{
    QTest::mouseMove(widget, widget->rect().center());
    QTRY_VERIFY(widget->underMouse());
}

// Opens the pop-up calendar of a date edit set up as the report form does it.
void openPopUp(QDateEdit &edit)
{
    edit.setCalendarPopup(true);
    useInterfaceDateFormat(&edit);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // A click on the drop-down arrow at the right end opens the pop-up.
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 6, edit.height() / 2));
    QVERIFY(QTest::qWaitForWindowExposed(edit.calendarWidget()->window()));
}

void shootDateEditPart(const QString &part, Shot &shot)
{
    QDateEdit edit(selectedDay());
    openPopUp(edit);
    if (QTest::currentTestFailed())
        return;
    QCalendarWidget *calendar = edit.calendarWidget();
    auto *monthButton = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    auto *yearButton = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton"));
    const QHash<QString, QString> buttons {
        { QStringLiteral("month"), QStringLiteral("qt_calendar_monthbutton") },
        { QStringLiteral("hovered month"), QStringLiteral("qt_calendar_monthbutton") },
        { QStringLiteral("year"), QStringLiteral("qt_calendar_yearbutton") },
        { QStringLiteral("previous month"), QStringLiteral("qt_calendar_prevmonth") },
        { QStringLiteral("next month"), QStringLiteral("qt_calendar_nextmonth") },
    };
    if (buttons.contains(part)) {
        auto *button = calendar->findChild<QToolButton *>(buttons.value(part));
        if (part.startsWith(QLatin1String("hovered")))
            hover(button);
        shot = { calendar->grab().toImage(), geometryIn(button, calendar) };
    } else if (part.startsWith(QLatin1String("month menu"))) {
        QMenu *menu = monthButton->menu();
        menu->popup(monthButton->mapToGlobal(QPoint(0, monthButton->height())));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction *month = menu->actions().at(calendar->monthShown() % 12);
        if (part.endsWith(QLatin1String("active")))
            menu->setActiveAction(month);
        shot = { menu->grab().toImage(), menu->actionGeometry(month) };
        menu->hide();
    } else if (part == QLatin1String("year edit")) {
        yearButton->click();
        auto *yearEdit = calendar->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
        QTRY_VERIFY(yearEdit->isVisible());
        shot = { calendar->grab().toImage(), geometryIn(yearEdit, calendar).adjusted(2, 2, -2, -2) };
    } else {
        shootGridPart(calendar, calendar, part, shot);
    }
}

void showYearView(CalendarPickerWidget &picker)
{
    picker.findChild<QPushButton *>(QStringLiteral("monthYearButton"))->click();
    QVERIFY(picker.isYearViewShown());
    auto *fade = picker.findChild<QTimeLine *>();
    QTRY_COMPARE(fade->state(), QTimeLine::NotRunning);
}

// The client's own calendar with its month bar and year view.
void shootPickerPart(const QString &part, Shot &shot)
{
    CalendarPickerWidget picker;
    picker.setSelectedDate(selectedDay());
    picker.resize(268, 318);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    const QHash<QString, QString> buttons {
        { QStringLiteral("month and year"), QStringLiteral("monthYearButton") },
        { QStringLiteral("hovered month and year"), QStringLiteral("monthYearButton") },
        { QStringLiteral("previous"), QStringLiteral("previousMonthYearButton") },
        { QStringLiteral("next"), QStringLiteral("nextMonthYearButton") },
    };
    if (buttons.contains(part)) {
        auto *button = picker.findChild<QPushButton *>(buttons.value(part));
        if (part.startsWith(QLatin1String("hovered")))
            hover(button);
        shot = { picker.grab().toImage(), geometryIn(button, &picker) };
    } else if (part.startsWith(QLatin1String("year view"))) {
        showYearView(picker);
        int month = selectedDay().month() % 12;
        if (part.endsWith(QLatin1String("selected")))
            month = selectedDay().month() - 1;
        const QRect cell = picker.monthCells().at(month);
        if (part.endsWith(QLatin1String("hovered"))) {
            QTest::mouseMove(&picker, cell.center());
            QTRY_COMPARE(picker.hoveredMonth(), month);
        }
        // Inside the outline the pointer draws round a month.
        shot = { picker.grab().toImage(), cell.adjusted(2, 2, -2, -2) };
    } else {
        shootGridPart(picker.calendar(), &picker, part, shot);
    }
}

void shoot(const QString &calendar, const QString &part, Shot &shot)
{
    if (calendar == QLatin1String("picker"))
        shootPickerPart(part, shot);
    else
        shootDateEditPart(part, shot);
}

// The colour of the pixel that stands out most from the background: the colour the part's text is written in.
QColor textColor(const Shot &shot, const QColor &background)
{
    QColor strongest = background;
    for (int y = shot.area.top(); y <= shot.area.bottom(); ++y) {
        for (int x = shot.area.left(); x <= shot.area.right(); ++x) {
            const QColor pixel = shot.picture.pixelColor(x, y);
            if (Contrast::ratio(pixel, background) > Contrast::ratio(strongest, background))
                strongest = pixel;
        }
    }
    return strongest;
}

const char *const gridParts[] = { "weekday heading", "weekend heading", "day", "weekend day", "other month's day",
    "selected day", "today", "hovered day" };

} // namespace

// Every text and arrow of the calendars keeps at least 4.5:1 against its background in both themes: the pop-up
// calendar of the date edits and the client's own date picker.
class TestCalendarContrast : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ThemedGallery::useDesktopStyle(); }

    void partsStandOut_data()
    {
        ThemedGallery::addThemeColumn();
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QString>("part");
        QStringList dateEditParts { "month", "hovered month", "year", "previous month", "next month", "month menu",
            "month menu, active", "year edit" };
        QStringList pickerParts { "month and year", "hovered month and year", "previous", "next", "year view",
            "year view, selected", "year view, hovered" };
        for (const char *part : gridParts) {
            dateEditParts << QLatin1String(part);
            pickerParts << QLatin1String(part);
        }
        for (const bool dark : { false, true }) {
            for (const QString &part : qAsConst(dateEditParts))
                ThemedGallery::themedRow(dark, "%s date edit: %s", qPrintable(part))
                    << QStringLiteral("date edit") << part;
            for (const QString &part : qAsConst(pickerParts))
                ThemedGallery::themedRow(dark, "%s picker: %s", qPrintable(part)) << QStringLiteral("picker") << part;
        }
    }

    // The background is what most of the part's area shows; antialiasing only lowers the contrast of a text's
    // edges, so a text colour too weak for the background leaves no pixel standing out at all.
    void partsStandOut()
    {
        QFETCH(bool, dark);
        QFETCH(QString, calendar);
        QFETCH(QString, part);
        ThemedGallery::Run run(dark);
        Shot shot;
        shoot(calendar, part, shot);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!shot.area.isEmpty());
        const QColor background = Contrast::mostFrequentColour(shot.picture.copy(shot.area));
        const int standingOut = Contrast::pixelsStandingOut(shot.picture, shot.area, background, 4.5);
        QVERIFY2(standingOut >= 4,
            qPrintable(QStringLiteral("%1 pixels stand out from %2").arg(standingOut).arg(background.name())));
    }

    // The date edits' pop-up shows its six weeks whole: the rows of the table of days fit inside it.
    void popUpShowsEveryWeekWhole_data() { ThemedGallery::addThemeRows(); }

    void popUpShowsEveryWeekWhole()
    {
        QFETCH(bool, dark);
        ThemedGallery::Run run(dark);
        QDateEdit edit(selectedDay());
        openPopUp(edit);
        if (QTest::currentTestFailed())
            return;
        auto *days = edit.calendarWidget()->findChild<QTableView *>();
        QCOMPARE(days->model()->rowCount(), 7);
        QTRY_VERIFY2(days->verticalHeader()->length() <= days->viewport()->height(),
            qPrintable(QStringLiteral("rows of %1 px in %2 px")
                           .arg(days->verticalHeader()->length())
                           .arg(days->viewport()->height())));
    }

    void weekendDaysStayRed_data() { ThemedGallery::addThemedNameRows("calendar", { "date edit", "picker" }); }

    // Readable is not all: the weekend days stay apart from the working days by their red.
    void weekendDaysStayRed()
    {
        QFETCH(bool, dark);
        QFETCH(QString, calendar);
        ThemedGallery::Run run(dark);
        Shot shot;
        shoot(calendar, QStringLiteral("weekend day"), shot);
        if (QTest::currentTestFailed())
            return;
        const QColor text = textColor(shot, Contrast::mostFrequentColour(shot.picture.copy(shot.area)));
        const int hue = text.hsvHue();
        QVERIFY2((hue >= 320 || (hue >= 0 && hue <= 15)) && text.hsvSaturation() >= 128, qPrintable(text.name()));
    }
};

VRAX_APPLICATION_TEST_MAIN(TestCalendarContrast)
#include "tst_calendarcontrast.moc"
