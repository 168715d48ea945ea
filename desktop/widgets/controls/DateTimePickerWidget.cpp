/*
 * Joins a calendar picker and a time picker into one choice, held as m_date and m_time. The
 * children report changes through the two private slots, while setDateTime() writes the members
 * and pushes the value down to both children. Cancel and Save only emit signals: closing,
 * accepting or restoring is left to the owner.
 */
#include "DateTimePickerWidget.h"

#include "CalendarPickerWidget.h"
#include "CustomCalendarWidget.h"
#include "CustomToolButton.h"
#include "TimePickerWidget.h"
#include "desktop/widgets/UiHelpers.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

DateTimePickerWidget::DateTimePickerWidget(QWidget *parent)
    : QWidget(parent)
    , m_verticalLayout(new QVBoxLayout(this))
    , m_calendarWidget(new CalendarPickerWidget(this))
    , m_timeWidget(new TimePickerWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DateTimePickerWidget"));
    resize(139, 183);
    setWindowTitle(QString());
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_calendarWidget->setObjectName(QStringLiteral("calendarWidget"));
    m_timeWidget->setObjectName(QStringLiteral("timeWidget"));
    m_verticalLayout->addWidget(m_calendarWidget);
    m_verticalLayout->addWidget(m_timeWidget);

    const QDateTime now = QDateTime::currentDateTime();
    m_date = now.date();
    m_time = now.time();
    // Sent before timeChanged is connected, so this first value does not come back through the
    // slot.
    m_timeWidget->parentTimeValuesChanged(m_time);
    connect(
        m_calendarWidget, &CalendarPickerWidget::selectionChangedInCalendar, this, &DateTimePickerWidget::dateChanged);
    connect(m_timeWidget, &TimePickerWidget::timeChanged, this, &DateTimePickerWidget::timeChanged);
    // Opened from the keyboard, a drop-down holding the picker gives it the keyboard, which goes to its days.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_calendarWidget->calendar());
}

bool DateTimePickerWidget::focusNextPrevChild(bool next)
{
    // The base class gets its turn only if the helper returned false.
    return focusNextControlWithin(this, next) || QWidget::focusNextPrevChild(next);
}

void DateTimePickerWidget::setDateTime(const QDateTime &dateTime)
{
    // An owner without a value yet hands an invalid one; the current choice is the better start then.
    if (!dateTime.isValid())
        return;
    // Both members are set before the children are told, so neither still holds its old value if a
    // child reports back during the update.
    m_date = dateTime.date();
    m_time = dateTime.time();
    m_calendarWidget->setSelectedDate(m_date);
    m_timeWidget->parentTimeValuesChanged(m_time);
}

void DateTimePickerWidget::dateChanged(const QDate &date)
{
    m_date = date;
}

void DateTimePickerWidget::timeChanged(const QTime &time)
{
    m_time = time;
}

void DateTimePickerWidget::setMinimumDate(const QDate &date)
{
    // The limits live in the calendar picker; m_date and setDateTime() are not checked against
    // them here.
    m_calendarWidget->setMinimumDate(date);
}

void DateTimePickerWidget::setMaximumDate(const QDate &date)
{
    m_calendarWidget->setMaximumDate(date);
}

QDate DateTimePickerWidget::minimumDate() const
{
    return m_calendarWidget->minimumDate();
}

QDate DateTimePickerWidget::maximumDate() const
{
    return m_calendarWidget->maximumDate();
}

void DateTimePickerWidget::setButtonsVisible(bool visible)
{
    const bool present = m_cancelButton && m_saveButton && m_buttonRow;
    // The row and both buttons are created and dropped together, so a repeated call with the same
    // value does nothing.
    if (visible && !m_cancelButton && !m_saveButton && !m_buttonRow) {
        m_cancelButton = new CustomToolButton(this);
        m_cancelButton->setText(tr("Cancel"));
        m_cancelButton->setButtonType(CustomToolButton::secondaryButton);
        m_saveButton = new CustomToolButton(this);
        m_saveButton->setText(tr("Save"));
        m_saveButton->setButtonType(CustomToolButton::primaryButton);
        connect(m_cancelButton, &CustomToolButton::clicked, this, &DateTimePickerWidget::btnCancelPressed);
        connect(m_saveButton, &CustomToolButton::clicked, this, &DateTimePickerWidget::btnSavePressed);
        m_buttonRow = new QHBoxLayout;
        m_buttonRow->addStretch(1);
        m_buttonRow->addWidget(m_cancelButton);
        m_buttonRow->addWidget(m_saveButton);
        m_verticalLayout->addLayout(m_buttonRow);
    } else if (!visible && present) {
        m_buttonRow->removeWidget(m_cancelButton);
        m_buttonRow->removeWidget(m_saveButton);
        // deleteLater() allows the call to come from a button's own click, while that button is
        // still in use.
        m_cancelButton->deleteLater();
        m_saveButton->deleteLater();
        // removeItem() only detaches the row, which is then deleted separately.
        m_verticalLayout->removeItem(m_buttonRow);
        m_buttonRow->deleteLater();
        // Nulled at once, since the objects die later and the next setButtonsVisible() tests these
        // pointers.
        m_cancelButton = nullptr;
        m_saveButton = nullptr;
        m_buttonRow = nullptr;
    }
}

#include "moc_DateTimePickerWidget.cpp"
