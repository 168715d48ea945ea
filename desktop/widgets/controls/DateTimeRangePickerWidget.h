/*
 * Declares a widget that holds both ends of a date-time range in child widgets: a label, a
 * date-time edit, a calendar and a time picker for each end. Private slots receive dates and
 * times, while separate signals exist for the time and for the full date-time of each end. The
 * widget also overrides event filtering, closing and focus movement.
 */
#pragma once

#include <QDateTime>
#include <QWidget>

// Forward declarations are enough here because the class only holds pointers; code that calls
// methods on what the accessors return must include the full headers itself.
class CalendarPickerWidget;
class QDateTimeEdit;
class QLabel;
class TimePickerWidget;

// Edits a start and an end date-time with two edits and, beneath them, a calendar and a time picker for each; the
// start date never lies after the end date.
class DateTimeRangePickerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DateTimeRangePickerWidget(QWidget *parent = nullptr);

    QDateTime currentStartDateTime() const;
    QDateTime currentEndDateTime() const;
    bool isChangedByPicker() const { return m_changedByPicker; }
    void setChangedByPicker(bool changed);

    // These accessors hand out the widget's own pointers without giving up ownership, so callers
    // must not delete them.
    QDateTimeEdit *startEdit() const { return m_dateTimeEditStart; }
    QDateTimeEdit *endEdit() const { return m_dateTimeEditEnd; }
    CalendarPickerWidget *startCalendar() const { return m_startDateWidget; }
    CalendarPickerWidget *endCalendar() const { return m_endDateWidget; }
    TimePickerWidget *startTimePicker() const { return m_startTimeWidget; }
    TimePickerWidget *endTimePicker() const { return m_endTimeWidget; }

signals:
    void updateTimeStart(const QTime &time);
    void updateTimeEnd(const QTime &time);
    void startDateTime(const QDateTime &dateTime);
    void endDateTime(const QDateTime &dateTime);

private slots:
    void updateCalendarSlot(const QDate &changedDate);
    void dateOfStartCalendarPickerChanged(const QDate &date);
    void dateOfEndCalendarPickerChanged(const QDate &date);
    void timeOfStartTimePickerChanged(const QTime &time);
    void timeOfEndTimePickerChanged(const QTime &time);
    void updateTimeSlot(const QTime &time);

protected:
    // Sees only events of objects on which this widget was installed as event filter; returning
    // true stops the event from reaching the watched object.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setupUi();
    void colourRange();
    bool wrapTime(QDateTimeEdit *edit, int deltaY);

    bool m_changedByPicker = false;
    QLabel *m_startDateTimeLabel = nullptr;
    QLabel *m_endDateTimeLabel = nullptr;
    QDateTimeEdit *m_dateTimeEditStart = nullptr;
    QDateTimeEdit *m_dateTimeEditEnd = nullptr;
    CalendarPickerWidget *m_startDateWidget = nullptr;
    CalendarPickerWidget *m_endDateWidget = nullptr;
    TimePickerWidget *m_startTimeWidget = nullptr;
    TimePickerWidget *m_endTimeWidget = nullptr;
};
