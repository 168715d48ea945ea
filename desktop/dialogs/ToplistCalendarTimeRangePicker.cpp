/*
 * Shows a calendar above a list of times and asks for the toplist that fits the chosen day and
 * time. The constructor starts a task that loads the index on a thread of its own, and indexLoaded
 * stores the entries. dayChosen and timeChosen then search them for a topnumber and send it out
 * with requestTopnumber.
 */
#include "ToplistCalendarTimeRangePicker.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/dialogs/ToplistListView.h"
#include "desktop/storage/Account.h"
#include "desktop/widgets/controls/CalendarPickerWidget.h"

#include <QVBoxLayout>

ToplistCalendarTimeRangePicker::ToplistCalendarTimeRangePicker(Account *account, int objId, int subId, QWidget *parent)
    : QWidget(parent)
    , m_objId(objId)
    , m_subId(subId)
{
    setObjectName(QStringLiteral("ToplistCalendarTimeRangePicker"));
    resize(268, 632);
    setLayoutDirection(Qt::LeftToRight);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(2, 0, 0, 0);
    m_calendar = new CalendarPickerWidget(this);
    m_calendar->setObjectName(QStringLiteral("calendarPickerWidget"));
    layout->addWidget(m_calendar);
    m_list = new ToplistListView(this);
    m_list->setObjectName(QStringLiteral("toplistListViewWidget"));
    layout->addWidget(m_list);
    connect(m_calendar, &CalendarPickerWidget::selectionChangedInCalendar, this,
        &ToplistCalendarTimeRangePicker::dayChosen);
    connect(m_list, &ToplistListView::timeClicked, this, &ToplistCalendarTimeRangePicker::timeChosen);

    auto *task = new ToplistDataTask(
        account ? CentralInformationManager::instance()->sharedAccount(account->sqlId()) : QSharedPointer<Account>(),
        objId, subId, 1);
    // Both outcomes are connected before the task starts, so a quick result cannot be missed.
    connect(task, &ToplistDataTask::success, this, &ToplistCalendarTimeRangePicker::indexLoaded);
    connect(task, &ToplistDataTask::failed, this, [] { qWarning() << "ToplistDataTask failed."; });
    task->startOnOwnThread();
}

ToplistCalendarTimeRangePicker::~ToplistCalendarTimeRangePicker() = default;

void ToplistCalendarTimeRangePicker::indexLoaded(const TopnumberEntries &entries, const QStringList &times)
{
    m_entries = entries;
    // An empty index has no first and last day: the calendar keeps its range and the list shows that it is empty.
    if (!m_entries.isEmpty()) {
        // The first entry gives the latest day and the last one the earliest, so the index must be
        // sorted newest first.
        m_calendar->setMaximumDate(m_entries.first()->date);
        m_calendar->setMinimumDate(m_entries.last()->date);
    }
    m_list->setTimes(times);
    // The empty string means that no topnumber has been picked yet.
    emit requestTopnumber(QString());
}

void ToplistCalendarTimeRangePicker::dayChosen(const QDate &day)
{
    // The time has to be read before setTimes replaces the list, so that the same time can be
    // selected again on the new day.
    const QString remembered = m_list->currentTime();
    QStringList times;
    for (const auto &entry : std::as_const(m_entries)) {
        if (entry->date != day)
            continue;
        // The first entry of the day decides: with topnumbers 8 and 7 on that day, 8 is requested.
        if (times.isEmpty())
            m_topnumber = QString::number(entry->topnumber);
        times.append(entry->timeRange);
    }
    m_list->setTimes(times);
    m_list->selectTime(remembered);
    emit requestTopnumber(m_topnumber);
}

void ToplistCalendarTimeRangePicker::timeChosen(const QString &time)
{
    const QDate day = m_calendar->selectedDate();
    for (const auto &entry : std::as_const(m_entries)) {
        // The same time range can occur on several days, so day and time must both match. Without
        // a match nothing is requested.
        if (entry->date == day && entry->timeRange == time) {
            m_topnumber = QString::number(entry->topnumber);
            emit requestTopnumber(m_topnumber);
            return;
        }
    }
}

#include "moc_ToplistCalendarTimeRangePicker.cpp"
