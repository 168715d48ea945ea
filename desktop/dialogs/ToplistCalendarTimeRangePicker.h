#pragma once

#include "desktop/model/ToplistDataTask.h"

#include <QWidget>

class Account;
class CalendarPickerWidget;
class ToplistListView;

// Picks a stored period of a flow toplist by day and time slot, for servers that report the index with dates.
class ToplistCalendarTimeRangePicker : public QWidget
{
    Q_OBJECT
public:
    ToplistCalendarTimeRangePicker(Account *account, int objId, int subId, QWidget *parent = nullptr);
    ~ToplistCalendarTimeRangePicker() override;

    QString topnumber() const { return m_topnumber; }

signals:
    // The period to show; empty for the current one.
    void requestTopnumber(const QString &topnumber);

private:
    void indexLoaded(const TopnumberEntries &entries, const QStringList &times);
    void dayChosen(const QDate &day);
    void timeChosen(const QString &time);

    int m_objId;
    int m_subId;
    QString m_topnumber;
    TopnumberEntries m_entries;
    CalendarPickerWidget *m_calendar = nullptr;
    ToplistListView *m_list = nullptr;
};
