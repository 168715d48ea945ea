/*
 * Declares a picker whose m_hour and m_minute hold the chosen time, while its value lists
 * translate between wheel positions and numbers.
 */
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTime>
#include <QWidget>

class InfiniteScrollingWidget;
class QLabel;
class QPushButton;

// Chooses a time of day with an hour and a minute wheel, and A.M./P.M. buttons where the locale uses them.
class TimePickerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TimePickerWidget(QWidget *parent = nullptr);

    bool uses12HourClock() const;
    // The hour is on the 24-hour scale even when the wheel shows twelve hours.
    QTime time() const { return QTime(m_hour, m_minute); }
    InfiniteScrollingWidget *hourWheel() const { return m_hourWidget; }
    InfiniteScrollingWidget *minuteWheel() const { return m_minuteWidget; }
    QPushButton *amButton() const { return m_amButton; }
    QPushButton *pmButton() const { return m_pmButton; }

signals:
    // Emitted by the slots of the wheels and buttons, with the seconds at 0.
    void timeChanged(const QTime &time);

public slots:
    // Shows the given time in the controls; an invalid one is ignored.
    void parentTimeValuesChanged(const QTime &time);

private slots:
    void hourChanged(const QString &hour);
    void minuteChanged(const QString &minute);
    void amOrPmToggled();

private:
    void setupUi();
    void retranslateUi();
    InfiniteScrollingWidget *addWheelColumn(QLayout *row, const QString &name, QLabel *&label);

    int m_hour = 0;
    int m_minute = 0;
    QLocale m_locale;
    // The texts of the hour wheel in index order: 12 down to 1, or 23 down to 0.
    QStringList m_hourValues;
    QStringList m_minuteValues;
    QLabel *m_hourLabel = nullptr;
    QLabel *m_minutesLabel = nullptr;
    InfiniteScrollingWidget *m_hourWidget = nullptr;
    InfiniteScrollingWidget *m_minuteWidget = nullptr;
    QPushButton *m_amButton = nullptr;
    QPushButton *m_pmButton = nullptr;
};
