/*
 * Turns two wheels of text values and a pair of exclusive buttons into one time of day, kept in
 * m_hour and m_minute. Signals of the wheels and buttons lead to slots that update these fields
 * and emit timeChanged(); parentTimeValuesChanged() goes the other way and sets the controls from
 * a given time. The wheels are set by index into m_hourValues and m_minuteValues, so showing a
 * value means finding its text there. uses12HourClock() decides in both directions how an hour on
 * the wheel is read.
 */
#include "TimePickerWidget.h"

#include "InfiniteScrollingWidget.h"
#include "shared/Translation.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TimePickerWidget::TimePickerWidget(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    // Must come before the first call of uses12HourClock(), which reads m_locale.
    m_locale = Translation::instance()->formatLocale();

    if (uses12HourClock()) {
        m_amButton->setText(tr("A.M."));
        m_pmButton->setText(tr("P.M."));
        m_amButton->show();
        m_pmButton->show();
        for (int hour = 12; hour >= 1; --hour)
            m_hourValues.append(QString::number(hour));
        m_hourWidget->setValues(m_hourValues);
        // Index 0 is "12", which with A.M. checked means midnight and so matches the initial
        // m_hour of 0.
        m_hourWidget->setSelectedItem(0);
    } else {
        m_amButton->hide();
        m_pmButton->hide();
        for (int hour = 23; hour >= 0; --hour)
            m_hourValues.append(QString::number(hour));
        m_hourWidget->setValues(m_hourValues);
        // The list runs down from 23, so its last entry is "0".
        m_hourWidget->setSelectedItem(int(m_hourValues.size()) - 1);
    }
    for (int minute = 59; minute >= 0; --minute)
        m_minuteValues.append(QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')));
    m_minuteWidget->setValues(m_minuteValues);
    m_minuteWidget->setSelectedItem(int(m_minuteValues.size()) - 1);

    // Connected only after the wheels have their start values, so that filling them cannot lead to
    // a timeChanged().
    connect(m_amButton, &QPushButton::toggled, this, &TimePickerWidget::amOrPmToggled);
    connect(m_pmButton, &QPushButton::toggled, this, &TimePickerWidget::amOrPmToggled);
    connect(m_hourWidget, &InfiniteScrollingWidget::valueChanged, this, &TimePickerWidget::hourChanged);
    connect(m_minuteWidget, &InfiniteScrollingWidget::valueChanged, this, &TimePickerWidget::minuteChanged);
}

// Appends a label above a wheel to the row and hands the label back through the reference. The row
// has to be a QBoxLayout, because the static_cast below relies on it.
InfiniteScrollingWidget *TimePickerWidget::addWheelColumn(QLayout *row, const QString &name, QLabel *&label)
{
    auto *column = new QVBoxLayout;
    column->setObjectName(name + QStringLiteral("VerticalLayout"));
    column->setSpacing(5);
    label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    auto *wheel = new InfiniteScrollingWidget(this);
    wheel->setObjectName(name + QStringLiteral("Widget"));
    wheel->setMinimumSize(150, 120);
    wheel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    wheel->setFocusPolicy(Qt::StrongFocus);
    // The label names the wheel for a screen reader.
    label->setBuddy(wheel);
    column->addWidget(label);
    column->addWidget(wheel);
    static_cast<QBoxLayout *>(row)->addLayout(column);
    return wheel;
}

void TimePickerWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TimePickerWidget"));
    resize(416, 175);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(2, 2, 2, 0);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_hourWidget = addWheelColumn(horizontalLayout, QStringLiteral("hour"), m_hourLabel);
    m_hourLabel->setObjectName(QStringLiteral("hourLabel"));
    m_minuteWidget = addWheelColumn(horizontalLayout, QStringLiteral("minute"), m_minutesLabel);
    m_minutesLabel->setObjectName(QStringLiteral("minutesLabel"));
    verticalLayout->addLayout(horizontalLayout);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    // This spacer and its twin after the buttons share the spare width, which keeps the buttons
    // centred.
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_amButton = new QPushButton(this);
    m_amButton->setObjectName(QStringLiteral("amButton"));
    m_amButton->setCheckable(true);
    m_amButton->setChecked(true);
    // Auto-exclusive siblings under one parent act as a group: checking one unchecks the other,
    // and a click cannot uncheck both.
    m_amButton->setAutoExclusive(true);
    m_pmButton = new QPushButton(this);
    m_pmButton->setObjectName(QStringLiteral("pmButton"));
    m_pmButton->setCheckable(true);
    m_pmButton->setAutoExclusive(true);
    buttonRow->addWidget(m_amButton);
    buttonRow->addWidget(m_pmButton);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(buttonRow);
    // Comes last because it writes to the labels and buttons created above.
    retranslateUi();
}

void TimePickerWidget::retranslateUi()
{
    setWindowTitle(QString());
    m_hourLabel->setText(tr("Hour"));
    m_minutesLabel->setText(tr("Minutes"));
    m_amButton->setText(tr("A.M."));
    m_pmButton->setText(tr("P.M."));
}

// Having A.M. and P.M. texts is not enough, since a locale may define them and still write 24-hour
// times; so the current time is formatted and searched for either text.
bool TimePickerWidget::uses12HourClock() const
{
    const QString am = m_locale.amText();
    const QString pm = m_locale.pmText();
    if (am.isEmpty() || pm.isEmpty())
        return false;
    const QString now = m_locale.toString(QDateTime::currentDateTime(), QLocale::LongFormat);
    return now.contains(am) || now.contains(pm);
}

void TimePickerWidget::hourChanged(const QString &hour)
{
    int h = hour.toInt();
    // The remainder turns 12 into 0: 12 A.M. gives 0, 12 P.M. gives 12 and 7 P.M. gives 19.
    if (uses12HourClock())
        h = h % 12 + (m_pmButton->isChecked() ? 12 : 0);
    m_hour = h;
    emit timeChanged(QTime(m_hour, m_minute, 0));
}

void TimePickerWidget::minuteChanged(const QString &minute)
{
    m_minute = minute.toInt();
    emit timeChanged(QTime(m_hour, m_minute, 0));
}

void TimePickerWidget::amOrPmToggled()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    // The button the other one switched off reports nothing.
    if (!button || !button->isChecked())
        return;
    // The hour is taken anew from the wheel, because m_hour already has the previous half of the
    // day worked into it.
    const int wheelHour = m_hourValues.value(m_hourWidget->currentIndex()).toInt();
    m_hour = wheelHour % 12 + (button == m_pmButton ? 12 : 0);
    emit timeChanged(QTime(m_hour, m_minute, 0));
}

void TimePickerWidget::parentTimeValuesChanged(const QTime &time)
{
    if (!time.isValid())
        return;
    const bool twelveHours = uses12HourClock();
    // On a 12-hour wheel 0 and 12 both show as 12, and 15 shows as 3, found at index 9; a 24-hour
    // wheel has 15 at index 8.
    int shownHour = time.hour();
    if (twelveHours)
        shownHour = (time.hour() == 0 || time.hour() == 12) ? 12 : time.hour() % 12;
    m_hourWidget->setSelectedItem(int(m_hourValues.indexOf(QString::number(shownHour))));
    if (twelveHours) {
        // Switching the buttons here must not lead to a report.
        const QSignalBlocker amBlocker(m_amButton);
        const QSignalBlocker pmBlocker(m_pmButton);
        (time.hour() < 12 ? m_amButton : m_pmButton)->setChecked(true);
    }
    // The text must be padded just as in the constructor: minute 5 is looked up as "05" and found
    // at index 54.
    m_minuteWidget->setSelectedItem(
        int(m_minuteValues.indexOf(QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0')))));
    // Stored last and straight from the argument, so the fields end up with the given time even if
    // a wheel's slot wrote to them on the way.
    m_hour = time.hour();
    m_minute = time.minute();
}

#include "moc_TimePickerWidget.cpp"
