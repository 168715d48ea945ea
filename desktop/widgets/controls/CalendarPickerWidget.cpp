/*
 * Lets the user pick a date in a calendar, or jump to a month in a grid of twelve that belongs to
 * the year view. A stacked widget switches between the two; its page 1 is an empty widget, and the
 * picker itself paints the grid and handles the mouse there. The calendar holds the selected date
 * and the shown page, and both views, the title button and the arrows work from it. The month
 * cells are computed at the first click on the title and are then used for painting, hovering and
 * clicking alike.
 */
#include "CalendarPickerWidget.h"

#include "CalendarWeekends.h"
#include "CustomCalendarWidget.h"
#include "shared/Translation.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimeLine>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace CalendarPickerWidgetInternal {
// Limits for the arrows and the wheel. The upper one moves with the current year: during 2030 the
// last year that can be reached is 2040.
constexpr int earliestYear = 1900;
constexpr int yearsAhead = 10;
} // namespace CalendarPickerWidgetInternal

CalendarPickerWidget::CalendarPickerWidget(QWidget *parent)
    : QWidget(parent)
    , m_weekendTextColor(weekendTextColor())
    , m_locale(Translation::instance()->languageLocale())
    , m_fadeTimeLine(new QTimeLine(400, this))
{
    // Must come first: the calls and connections below use the widgets it creates.
    setupUi();
    // Made hidden: its first days are set before anything shows it.
    followDaysInTable(false);
    // Set before the month names and weekend days are read, since both are taken from locale().
    setLocale(m_locale);
    setMouseTracking(true);

    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &CalendarPickerWidget::onSelectionChanged);
    connect(m_previousButton, &QPushButton::clicked, this, &CalendarPickerWidget::showPreviousMonthsOrYears);
    connect(m_nextButton, &QPushButton::clicked, this, &CalendarPickerWidget::showNextMonthsOrYears);
    connect(m_monthYearButton, &QPushButton::clicked, this, &CalendarPickerWidget::onMonthYearButtonClicked);
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &CalendarPickerWidget::updateMonthYearButtonText);
    // Each frame from 0 to 10 becomes a tenth of the grid's opacity in paintEvent(), so frame 5
    // paints it half transparent.
    connect(m_fadeTimeLine, &QTimeLine::frameChanged, this, [this](int frame) {
        m_fadeFrame = frame;
        update();
    });
    // Pins the grid at full opacity once the fade is over.
    connect(m_fadeTimeLine, &QTimeLine::finished, this, [this] { m_fadeFrame = 10; });

    m_fadeTimeLine->setFrameRange(0, 10);
    // The list counts from 0, so January is at index 0, the same index as its cell in the grid.
    for (int month = 1; month <= 12; ++month)
        m_monthNames.append(locale().monthName(month, QLocale::ShortFormat));

    m_weekendDays = weekendDaysOf(locale());
    colorWeekendDays(m_calendar, m_weekendDays, m_weekendTextColor);
    updateMonthYearButtonText();
}

void CalendarPickerWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CalendarPickerWidget"));
    resize(268, 318);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QVBoxLayout;
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setSpacing(8);
    inner->setContentsMargins(1, inner->contentsMargins().top(), 1, 1);

    auto *bar = new QHBoxLayout;
    bar->setObjectName(QStringLiteral("horizontalLayout"));
    m_previousButton = new QPushButton(QStringLiteral("<"), this);
    m_previousButton->setObjectName(QStringLiteral("previousMonthYearButton"));
    // Holding an arrow down keeps paging.
    m_previousButton->setAutoRepeat(true);
    m_monthYearButton = new QPushButton(this);
    m_monthYearButton->setObjectName(QStringLiteral("monthYearButton"));
    m_nextButton = new QPushButton(QStringLiteral(">"), this);
    m_nextButton->setObjectName(QStringLiteral("nextMonthYearButton"));
    m_nextButton->setAutoRepeat(true);
    bar->addWidget(m_previousButton);
    // Equal expanding spacers on both sides keep the title in the middle of the bar.
    bar->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bar->addWidget(m_monthYearButton);
    bar->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bar->addWidget(m_nextButton);
    inner->addLayout(bar);

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    m_stackedWidget->setFrameShape(QFrame::NoFrame);
    m_stackedWidget->setFrameShadow(QFrame::Plain);
    m_stackedWidget->setMouseTracking(true);
    auto *calendarView = new QWidget;
    calendarView->setObjectName(QStringLiteral("calendarView"));
    auto *calendarLayout = new QVBoxLayout(calendarView);
    calendarLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    calendarLayout->setContentsMargins(0, 0, 0, 0);
    auto *calendarInner = new QVBoxLayout;
    calendarInner->setObjectName(QStringLiteral("verticalLayout_4"));
    m_calendar = new CustomCalendarWidget(calendarView);
    m_calendar->setObjectName(QStringLiteral("calendarWidget"));
    m_calendar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_calendar->setMinimumSize(0, 280);
    m_calendar->setGridVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The bar built above takes the place of the calendar's own navigation.
    m_calendar->setNavigationBarVisible(false);
    calendarInner->addWidget(m_calendar);
    calendarLayout->addLayout(calendarInner);
    // The order of the pages matters: isYearViewShown() takes index 1 for the year view.
    m_stackedWidget->addWidget(calendarView);
    // The year view stays empty and transparent: the picker paints the month grid beneath it.
    auto *yearView = new QWidget;
    yearView->setObjectName(QStringLiteral("yearView"));
    yearView->setFocusPolicy(Qt::NoFocus);
    // A move with no button pressed is delivered only to widgets that track the mouse. The year
    // view, the stack and the picker all do, so the move passes up to the picker's
    // mouseMoveEvent().
    yearView->setMouseTracking(true);
    m_stackedWidget->addWidget(yearView);
    m_stackedWidget->setCurrentIndex(0);
    inner->addWidget(m_stackedWidget);
    outer->addLayout(inner);
    setWindowTitle(QString());
}

// Qt's table of days tells a screen reader that its day has the focus each time the day changes, shown or not: pickers
// made or given their dates in a closed drop-down had a page heard as a table of days ("27. 28. 29. ...") instead of
// the control the keyboard was on. The table hears of its days only while the picker is shown; it draws the days it
// holds as it shows.
void CalendarPickerWidget::followDaysInTable(bool follow)
{
    // Only the selection model's signals are held back; the selection itself still changes. The
    // result of findChild() is used unchecked, so this relies on QCalendarWidget having a table
    // view inside and on setupUi() having run.
    m_calendar->findChild<QTableView *>()->selectionModel()->blockSignals(!follow);
}

void CalendarPickerWidget::showEvent(QShowEvent *event)
{
    // Unblocked before the base class handles the event, so the table already follows its days
    // while the picker appears.
    followDaysInTable(true);
    QWidget::showEvent(event);
}

void CalendarPickerWidget::hideEvent(QHideEvent *event)
{
    followDaysInTable(false);
    QWidget::hideEvent(event);
}

bool CalendarPickerWidget::isYearViewShown() const
{
    return m_stackedWidget->currentIndex() == 1;
}

QString CalendarPickerWidget::monthYearText() const
{
    return m_monthYearButton->text();
}

QString CalendarPickerWidget::monthAndYearText() const
{
    // The standalone form is the month's name as used without a day, which differs from the form
    // within a date in some languages.
    return locale().standaloneMonthName(m_calendar->monthShown(), QLocale::LongFormat) + QLatin1Char(' ')
        + QString::number(m_calendar->yearShown());
}

void CalendarPickerWidget::updateMonthYearButtonText()
{
    // The year view covers all months of one year, so its title is the year alone.
    m_monthYearButton->setText(isYearViewShown() ? QString::number(m_calendar->yearShown()) : monthAndYearText());
}

QDate CalendarPickerWidget::maximumDate() const
{
    return m_calendar->maximumDate();
}

QDate CalendarPickerWidget::minimumDate() const
{
    return m_calendar->minimumDate();
}

QDate CalendarPickerWidget::selectedDate() const
{
    return m_calendar->selectedDate();
}

QDate CalendarPickerWidget::coloredRangeStart() const
{
    return m_calendar->coloredRangeStart();
}

QDate CalendarPickerWidget::coloredRangeEnd() const
{
    return m_calendar->coloredRangeEnd();
}

void CalendarPickerWidget::setMaximumDate(const QDate &maximumDate)
{
    m_calendar->setMaximumDate(maximumDate);
}

void CalendarPickerWidget::setMinimumDate(const QDate &minimumDate)
{
    m_calendar->setMinimumDate(minimumDate);
}

void CalendarPickerWidget::setSelectedDate(const QDate &date)
{
    m_calendar->setSelectedDate(date);
}

void CalendarPickerWidget::setColoredRange(const QDate &startDate, const QDate &endDate)
{
    m_calendar->setColoredRange(startDate, endDate);
}

// Fills the grid row by row, four columns by three rows, so cell i stands for month i + 1. With a
// stack 268 wide and 240 high at y = 40, w is 67 and h is 80; row 1, column 1 is index 5, June, at
// (68, 120) and 65 x 78 in size. The cells are appended, so a second run would double them;
// m_monthCellsReady prevents that.
void CalendarPickerWidget::computeMonthCells()
{
    const int w = m_stackedWidget->width() / 4;
    const int h = m_stackedWidget->height() / 3;
    const int y0 = m_stackedWidget->y();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            m_monthCells.append(QRect(c * w + c, y0 + r * h, w - 2, h - 2));
    }
    m_monthCellsReady = true;
}

void CalendarPickerWidget::onMonthYearButtonClicked()
{
    // Left until the first click because the stack does not have its laid-out size in the
    // constructor.
    if (!m_monthCellsReady)
        computeMonthCells();
    if (!isYearViewShown()) {
        m_stackedWidget->setCurrentIndex(1);
        m_monthYearButton->setText(QString::number(m_calendar->yearShown()));
        // Starts the fade from frame 0 with each opening of the year view.
        m_fadeTimeLine->start();
    } else {
        m_stackedWidget->setCurrentIndex(0);
        m_monthYearButton->setText(monthAndYearText());
        // Back to transparent, so that the next opening does not begin with a fully drawn grid.
        m_fadeFrame = 0;
        update();
    }
}

bool CalendarPickerWidget::canShowNextYear() const
{
    return m_calendar->yearShown() < QDate::currentDate().year() + CalendarPickerWidgetInternal::yearsAhead;
}

bool CalendarPickerWidget::canShowPreviousYear() const
{
    return m_calendar->yearShown() > CalendarPickerWidgetInternal::earliestYear;
}

void CalendarPickerWidget::showNextMonthsOrYears()
{
    // The year limit is tested in both views, for steps of a month as well as of a year.
    if (!canShowNextYear())
        return;
    if (isYearViewShown()) {
        m_calendar->showNextYear();
        // The grid is painted by the picker, and its highlighted month depends on the year shown.
        // In the month view the calendar repaints itself. The title follows through
        // currentPageChanged.
        update();
    } else {
        m_calendar->showNextMonth();
    }
}

void CalendarPickerWidget::showPreviousMonthsOrYears()
{
    if (!canShowPreviousYear())
        return;
    if (isYearViewShown()) {
        m_calendar->showPreviousYear();
        update();
    } else {
        m_calendar->showPreviousMonth();
    }
}

void CalendarPickerWidget::wheelEvent(QWheelEvent *event)
{
    if (!isYearViewShown())
        return;
    // Turning the wheel up goes to later years, within the same limits as the arrows.
    if (event->angleDelta().y() > 0) {
        if (canShowNextYear())
            m_calendar->showNextYear();
    } else if (canShowPreviousYear()) {
        m_calendar->showPreviousYear();
    }
    update();
}

// Cells are 2 pixels smaller than their pitch in height and a little more apart in width, so a
// point in a gap belongs to none and gives -1. The same comes back before the cells have been
// computed.
int CalendarPickerWidget::monthCellAt(const QPoint &point) const
{
    for (int i = 0; i < m_monthCells.size(); ++i) {
        if (m_monthCells.at(i).contains(point))
            return i;
    }
    return -1;
}

void CalendarPickerWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!isYearViewShown())
        return;
    const int hovered = monthCellAt(event->position().toPoint());
    // Moves within one cell cause no repaint.
    if (hovered != m_hoveredMonth) {
        m_hoveredMonth = hovered;
        update();
    }
}

void CalendarPickerWidget::leaveEvent(QEvent *)
{
    // Without this the last hovered month would keep its outline after the mouse has gone.
    m_hoveredMonth = -1;
    update();
}

void CalendarPickerWidget::showMonth(int year, int month)
{
    m_calendar->setCurrentPage(year, month);
    m_stackedWidget->setCurrentIndex(0);
    // Set again here because setCurrentPage() runs while the year view is still up, so the title
    // update it triggers writes only the year. If the page does not change, there is no such
    // update at all.
    m_monthYearButton->setText(monthAndYearText());
}

void CalendarPickerWidget::mousePressEvent(QMouseEvent *event)
{
    if (!isYearViewShown())
        return;
    const int cell = monthCellAt(event->position().toPoint());
    // Cell 5 opens June. A click in a gap gives -1 and leaves the year view open.
    if (cell >= 0)
        showMonth(m_calendar->yearShown(), cell + 1);
    update();
}

void CalendarPickerWidget::onSelectionChanged()
{
    // QCalendarWidget reports a change made by code as well as one by the user, so listeners hear
    // of both.
    emit selectionChangedInCalendar(m_calendar->selectedDate());
    update();
}

void CalendarPickerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The opacity applies to everything this painter draws, which is only the grid; in the month
    // view the method leaves right after.
    painter.setOpacity(0.1 * m_fadeFrame);
    if (!isYearViewShown())
        return;
    const QDate selected = m_calendar->selectedDate();
    for (int i = 0; i < m_monthCells.size(); ++i) {
        const QRect cell = m_monthCells.at(i);
        if (i == m_hoveredMonth) {
            painter.setPen(m_selectionText);
            painter.drawRect(cell);
        }
        // Only the selected date's own year shows the fill: a date in June 2030 marks cell 5 while
        // 2030 is shown and nothing in 2031. An invalid date has month 0 and matches no cell.
        if (selected.year() == m_calendar->yearShown() && selected.month() == i + 1)
            painter.fillRect(cell, m_selectionFill);
        painter.setPen(m_selectionText);
        // Drawn after the fill, which would otherwise cover the name.
        painter.drawText(cell, Qt::AlignCenter, m_monthNames.at(i));
    }
}

#include "moc_CalendarPickerWidget.cpp"
