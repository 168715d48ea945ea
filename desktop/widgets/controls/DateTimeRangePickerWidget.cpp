/*
 * Lets the user choose a start and an end, each through an edit field, a calendar and a time
 * picker. The two edits hold the values and the pickers mirror them. A choice in a picker is
 * written into its edit, whose change signal then updates the picker and, for a date, the limits
 * of the other side and the coloured range, so typing into an edit takes the same path. Both
 * values are announced when the widget closes.
 */
#include "DateTimeRangePickerWidget.h"

#include "CalendarPickerWidget.h"
#include "InterfaceDateFormat.h"
#include "TimePickerWidget.h"
#include "desktop/widgets/UiHelpers.h"

#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace DateTimeRangePickerWidgetInternal {

// Marks a margin that setMargins() leaves as the layout has it; -1, -1, -1, 9 changes only the
// bottom.
constexpr int defaultMargin = -1;

void setMargins(QLayout *layout, int left, int top, int right, int bottom)
{
    const QMargins current = layout->contentsMargins();
    layout->setContentsMargins(left == defaultMargin ? current.left() : left,
        top == defaultMargin ? current.top() : top, right == defaultMargin ? current.right() : right,
        bottom == defaultMargin ? current.bottom() : bottom);
}

QLabel *headerLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setMinimumSize(0, 15);
    label->setMaximumSize(QWIDGETSIZE_MAX, 15);
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("texttype", QStringLiteral("text-subheader2"));
    return label;
}

} // namespace DateTimeRangePickerWidgetInternal

DateTimeRangePickerWidget::DateTimeRangePickerWidget(QWidget *parent)
    : QWidget(parent)
{
    // Has to come first: the code below uses the widgets it creates.
    setupUi();
    useInterfaceDateFormat(m_dateTimeEditStart);
    useInterfaceDateFormat(m_dateTimeEditEnd);

    const QDate today = QDate::currentDate();
    // The signals are not connected yet, so dates, limits and calendars are all set by hand here,
    // as updateCalendarSlot() does later. On 15 May the range is 8 to 15 May, with the start no
    // later than the 15th and the end no earlier than the 8th.
    m_dateTimeEditStart->setDate(today.addDays(-7));
    m_dateTimeEditEnd->setDate(today);
    m_dateTimeEditStart->setMaximumDate(today);
    m_dateTimeEditEnd->setMinimumDate(today.addDays(-7));
    m_startDateWidget->setSelectedDate(m_dateTimeEditStart->date());
    m_endDateWidget->setSelectedDate(m_dateTimeEditEnd->date());
    m_startDateWidget->setMaximumDate(today);
    m_endDateWidget->setMinimumDate(today.addDays(-7));
    colourRange();

    // The edits drive the calendars and the calendars drive the edits; updateCalendarSlot() breaks
    // the circle by blocking the calendar it updates.
    connect(m_dateTimeEditStart, &QDateTimeEdit::dateChanged, this, &DateTimeRangePickerWidget::updateCalendarSlot);
    connect(m_dateTimeEditEnd, &QDateTimeEdit::dateChanged, this, &DateTimeRangePickerWidget::updateCalendarSlot);
    connect(m_startDateWidget, &CalendarPickerWidget::selectionChangedInCalendar, this,
        &DateTimeRangePickerWidget::dateOfStartCalendarPickerChanged);
    connect(m_endDateWidget, &CalendarPickerWidget::selectionChangedInCalendar, this,
        &DateTimeRangePickerWidget::dateOfEndCalendarPickerChanged);
    connect(m_dateTimeEditStart, &QDateTimeEdit::timeChanged, this, &DateTimeRangePickerWidget::updateTimeSlot);
    connect(m_dateTimeEditEnd, &QDateTimeEdit::timeChanged, this, &DateTimeRangePickerWidget::updateTimeSlot);
    // Times go out through two signals of this class, as one slot serves both edits and picks the
    // signal by sender.
    connect(this, &DateTimeRangePickerWidget::updateTimeStart, m_startTimeWidget,
        &TimePickerWidget::parentTimeValuesChanged);
    connect(
        this, &DateTimeRangePickerWidget::updateTimeEnd, m_endTimeWidget, &TimePickerWidget::parentTimeValuesChanged);
    // A time set by a picker returns to it through the edit; the circle ends because QDateTimeEdit
    // emits only when its time differs.
    connect(m_startTimeWidget, &TimePickerWidget::timeChanged, this,
        &DateTimeRangePickerWidget::timeOfStartTimePickerChanged);
    connect(
        m_endTimeWidget, &TimePickerWidget::timeChanged, this, &DateTimeRangePickerWidget::timeOfEndTimePickerChanged);

    // The edits' wheel events pass eventFilter() first, which lets hours and minutes wrap round.
    m_dateTimeEditStart->installEventFilter(this);
    m_dateTimeEditEnd->installEventFilter(this);
}

void DateTimeRangePickerWidget::setupUi()
{
    using namespace DateTimeRangePickerWidgetInternal;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DateTimeRangePickerWidget"));
    resize(665, 86);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowTitle(QString());

    auto *verticalLayout8 = new QVBoxLayout(this);
    verticalLayout8->setObjectName(QStringLiteral("verticalLayout_8"));
    setMargins(verticalLayout8, defaultMargin, defaultMargin, defaultMargin, 9);
    // Layouts created without a parent are owned by the layout they are later added to.
    auto *verticalLayout7 = new QVBoxLayout;
    verticalLayout7->setObjectName(QStringLiteral("verticalLayout_7"));
    verticalLayout7->setSpacing(3);
    setMargins(verticalLayout7, defaultMargin, defaultMargin, defaultMargin, 0);
    auto *verticalLayout2 = new QVBoxLayout;
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setSpacing(4);

    auto *editsRow = new QHBoxLayout;
    editsRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    auto *startColumn = new QVBoxLayout;
    startColumn->setObjectName(QStringLiteral("verticalLayout"));
    setMargins(startColumn, 9, defaultMargin, defaultMargin, defaultMargin);
    m_startDateTimeLabel = headerLabel(this, "startDateTimeLabel");
    m_dateTimeEditStart = new QDateTimeEdit(this);
    m_dateTimeEditStart->setObjectName(QStringLiteral("dateTimeEditStart"));
    startColumn->addWidget(m_startDateTimeLabel);
    startColumn->addWidget(m_dateTimeEditStart);
    auto *endColumn = new QVBoxLayout;
    endColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    setMargins(endColumn, defaultMargin, defaultMargin, 9, defaultMargin);
    m_endDateTimeLabel = headerLabel(this, "endDateTimeLabel");
    m_endDateTimeLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_endDateTimeLabel->setWordWrap(false);
    m_dateTimeEditEnd = new QDateTimeEdit(this);
    m_dateTimeEditEnd->setObjectName(QStringLiteral("dateTimeEditEnd"));
    endColumn->addWidget(m_endDateTimeLabel);
    endColumn->addWidget(m_dateTimeEditEnd);
    editsRow->addLayout(startColumn);
    editsRow->addLayout(endColumn);
    verticalLayout2->addLayout(editsRow);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("calendarAndTimePickerWidgets"));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto *calendarsRow = new QHBoxLayout;
    calendarsRow->setObjectName(QStringLiteral("horizontalLayout"));
    calendarsRow->setSpacing(9);
    setMargins(calendarsRow, 9, defaultMargin, 9, defaultMargin);
    m_startDateWidget = new CalendarPickerWidget(panel);
    m_startDateWidget->setObjectName(QStringLiteral("startDateWidget"));
    m_startDateWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_startDateWidget->setMinimumSize(0, 0);
    m_endDateWidget = new CalendarPickerWidget(panel);
    m_endDateWidget->setObjectName(QStringLiteral("endDateWidget"));
    m_endDateWidget->setMinimumSize(0, 0);
    calendarsRow->addWidget(m_startDateWidget);
    calendarsRow->addWidget(m_endDateWidget);
    auto *timesRow = new QHBoxLayout;
    timesRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    timesRow->setSpacing(9);
    setMargins(timesRow, 9, defaultMargin, 9, defaultMargin);
    m_startTimeWidget = new TimePickerWidget(panel);
    m_startTimeWidget->setObjectName(QStringLiteral("startTimeWidget"));
    m_endTimeWidget = new TimePickerWidget(panel);
    m_endTimeWidget->setObjectName(QStringLiteral("endTimeWidget"));
    timesRow->addWidget(m_startTimeWidget);
    timesRow->addWidget(m_endTimeWidget);
    panelLayout->addLayout(calendarsRow);
    panelLayout->addLayout(timesRow);
    verticalLayout2->addWidget(panel);

    verticalLayout7->addLayout(verticalLayout2);
    verticalLayout8->addLayout(verticalLayout7);

    m_startDateTimeLabel->setText(tr("Start Date"));
    m_endDateTimeLabel->setText(tr("End Date"));
    // A buddy ties the caption to its edit, which Qt can pass on to screen readers.
    m_startDateTimeLabel->setBuddy(m_dateTimeEditStart);
    m_endDateTimeLabel->setBuddy(m_dateTimeEditEnd);
    // Opened from the keyboard, a drop-down holding the picker gives it the keyboard, which goes to its first field.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_dateTimeEditStart);
}

bool DateTimeRangePickerWidget::focusNextPrevChild(bool next)
{
    return focusNextControlWithin(this, next) || QWidget::focusNextPrevChild(next);
}

QDateTime DateTimeRangePickerWidget::currentStartDateTime() const
{
    return m_dateTimeEditStart->dateTime();
}

QDateTime DateTimeRangePickerWidget::currentEndDateTime() const
{
    return m_dateTimeEditEnd->dateTime();
}

void DateTimeRangePickerWidget::setChangedByPicker(bool changed)
{
    // The picker slots below set this flag and none of them clears it; a caller that wants to tell
    // picker choices from edits resets it here.
    m_changedByPicker = changed;
}

void DateTimeRangePickerWidget::colourRange()
{
    // Both calendars get the same range, so one that spans two shown months is marked in each.
    const QDate start = m_dateTimeEditStart->date();
    const QDate end = m_dateTimeEditEnd->date();
    m_startDateWidget->setColoredRange(start, end);
    m_endDateWidget->setColoredRange(start, end);
}

// Serves both edits and tells them apart by sender(), so it works only as a slot of these two;
// with another sender it returns without effect.
void DateTimeRangePickerWidget::updateCalendarSlot(const QDate &changedDate)
{
    // Following an edit is no choice made in a picker: the calendars must not report it back as one.
    if (sender() == m_dateTimeEditStart) {
        const QSignalBlocker blocker(m_startDateWidget);
        m_startDateWidget->setSelectedDate(m_dateTimeEditStart->date());
        // The new start becomes the earliest end: with a range of 1 to 8 May, moving the start to
        // the 5th leaves the end the 5th or later, so the two dates may meet but not cross.
        m_dateTimeEditEnd->setMinimumDate(changedDate);
        m_endDateWidget->setMinimumDate(changedDate);
    } else if (sender() == m_dateTimeEditEnd) {
        const QSignalBlocker blocker(m_endDateWidget);
        m_endDateWidget->setSelectedDate(m_dateTimeEditEnd->date());
        // The mirror case: the new end becomes the latest start.
        m_dateTimeEditStart->setMaximumDate(changedDate);
        m_startDateWidget->setMaximumDate(changedDate);
    } else {
        return;
    }
    colourRange();
}

void DateTimeRangePickerWidget::dateOfStartCalendarPickerChanged(const QDate &date)
{
    // Raised before setDate(), whose dateChanged signal runs its listeners at once, so they
    // already see the flag.
    m_changedByPicker = true;
    m_dateTimeEditStart->setDate(date);
}

void DateTimeRangePickerWidget::dateOfEndCalendarPickerChanged(const QDate &date)
{
    m_changedByPicker = true;
    m_dateTimeEditEnd->setDate(date);
}

void DateTimeRangePickerWidget::timeOfStartTimePickerChanged(const QTime &time)
{
    m_changedByPicker = true;
    m_dateTimeEditStart->setTime(time);
}

void DateTimeRangePickerWidget::timeOfEndTimePickerChanged(const QTime &time)
{
    m_changedByPicker = true;
    m_dateTimeEditEnd->setTime(time);
}

void DateTimeRangePickerWidget::updateTimeSlot(const QTime &time)
{
    if (sender() == m_dateTimeEditStart)
        emit updateTimeStart(time);
    else if (sender() == m_dateTimeEditEnd)
        emit updateTimeEnd(time);
}

// Handles only the wheel steps at which the current section stands at its limit, and reports
// whether it did; other steps are left to the edit. The neighbouring section stays as it is,
// without a carry.
bool DateTimeRangePickerWidget::wrapTime(QDateTimeEdit *edit, int deltaY)
{
    const QTime t = edit->time();
    const QTime m = edit->maximumTime();
    const QDateTimeEdit::Section section = edit->currentSection();
    QTime wrapped;
    if (deltaY > 0) {
        // Given a maximum of 23:59, 23:40 becomes 00:40 in the hours and 14:59 becomes 14:00 in
        // the minutes.
        if (t.hour() == m.hour() && section == QDateTimeEdit::HourSection)
            wrapped = QTime(0, t.minute());
        else if (t.minute() == m.minute() && section == QDateTimeEdit::MinuteSection)
            wrapped = QTime(t.hour(), 0);
    } else if (deltaY < 0) {
        // Down is the reverse: 00:15 becomes 23:15 in the hours, and 14:00 becomes 14:59 in the
        // minutes.
        if (t.hour() == 0 && section == QDateTimeEdit::HourSection)
            wrapped = QTime(m.hour(), t.minute());
        else if (t.minute() == 0 && section == QDateTimeEdit::MinuteSection)
            wrapped = QTime(t.hour(), m.minute());
    }
    // A default QTime is invalid, so a section away from its limit or a purely horizontal wheel
    // ends here.
    if (!wrapped.isValid())
        return false;
    edit->setTime(wrapped);
    return true;
}

bool DateTimeRangePickerWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || (watched != m_dateTimeEditStart && watched != m_dateTimeEditEnd))
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    // True eats the event, since the edit would otherwise step once more from the wrapped value.
    // The cast holds because only the two edits get past the test above.
    return wrapTime(static_cast<QDateTimeEdit *>(watched), wheel->angleDelta().y());
}

void DateTimeRangePickerWidget::closeEvent(QCloseEvent *event)
{
    // Sent before the base class handles the close, start first; merely hiding the widget sends
    // nothing.
    emit startDateTime(m_dateTimeEditStart->dateTime());
    emit endDateTime(m_dateTimeEditEnd->dateTime());
    QWidget::closeEvent(event);
}

#include "moc_DateTimeRangePickerWidget.cpp"
