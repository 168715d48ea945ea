/*
 * Declares a picker whose date and time are kept apart and updated by its child pickers through
 * private slots. An owner hands in a value with setDateTime(), waits for the Save signal and then
 * reads date() and time().
 */
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QWidget>

class CalendarPickerWidget;
class CustomToolButton;
class QHBoxLayout;
class QVBoxLayout;
class TimePickerWidget;

// The calendar picker above the time picker, optionally with Cancel and Save; keeps the chosen date and time.
class DateTimePickerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DateTimePickerWidget(QWidget *parent = nullptr);

    QDate date() const { return m_date; }
    QTime time() const { return m_time; }
    void setMinimumDate(const QDate &date);
    void setMaximumDate(const QDate &date);
    QDate minimumDate() const;
    QDate maximumDate() const;
    void setButtonsVisible(bool visible);

    CalendarPickerWidget *calendarPicker() const { return m_calendarWidget; }
    TimePickerWidget *timePicker() const { return m_timeWidget; }
    // Null unless setButtonsVisible(true) has created the buttons.
    CustomToolButton *cancelButton() const { return m_cancelButton; }
    CustomToolButton *saveButton() const { return m_saveButton; }

signals:
    // The picker neither closes nor changes its choice on either signal; the owner acts on it.
    void btnSavePressed();
    void btnCancelPressed();

public slots:
    // An invalid value is ignored and leaves the current choice.
    void setDateTime(const QDateTime &dateTime);

private slots:
    void dateChanged(const QDate &date);
    void timeChanged(const QTime &time);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    QDate m_date;
    QTime m_time;
    QVBoxLayout *m_verticalLayout;
    CalendarPickerWidget *m_calendarWidget;
    TimePickerWidget *m_timeWidget;
    QHBoxLayout *m_buttonRow = nullptr;
    CustomToolButton *m_cancelButton = nullptr;
    CustomToolButton *m_saveButton = nullptr;
};
