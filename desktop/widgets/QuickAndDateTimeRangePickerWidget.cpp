#include "QuickAndDateTimeRangePickerWidget.h"

#include "desktop/widgets/ToolButton.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "desktop/widgets/controls/DateTimeRangePickerWidget.h"
#include "desktop/widgets/theme/ThemeResources.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolButton>

QuickAndDateTimeRangePickerWidget::QuickAndDateTimeRangePickerWidget(const QTimeZone &serverZone, QWidget *parent)
    : QWidget(parent)
    , m_menu(new QMenu(this))
{
    setupUi();
    // Until the server has told its zone, the client's own zone stands in for it.
    m_timeZone = serverZone.isValid() ? serverZone : QTimeZone::systemTimeZone();
    connect(m_menu, &QMenu::aboutToShow, this, &QuickAndDateTimeRangePickerWidget::rangeEditor);
    connect(m_menu, &QMenu::aboutToHide, this, &QuickAndDateTimeRangePickerWidget::dropDownHidden);
    m_dateButton->setMenu(m_menu);
    setControlAction(m_dateButton, tr("Select a date and time range"));

    m_quickRangeCombo->clear();
    const QList<QPair<QString, QuickRangeItem>> quickRanges = { { tr("All"), All },
        { tr("Yesterday and before"), YesterdayAndBefore }, { tr("7 days ago and before"), SevenDaysAgoAndBefore },
        { tr("30 days ago and before"), ThirtyDaysAgoAndBefore },
        { tr("6 months ago and before"), SixMonthsAgoAndBefore },
        { tr("12 months ago and before"), TwelveMonthsAgoAndBefore } };
    for (const auto &range : quickRanges)
        m_quickRangeCombo->addItem(range.first, QVariant::fromValue(range.second));
    m_quickRangeCombo->insertSeparator(6);
    m_quickRangeCombo->addItem(tr("Custom"), QVariant::fromValue(Custom));
    m_quickRangeCombo->setCurrentIndex(0);
    m_quickRangeCombo->show();
    m_quickRangeCombo->setView(new ComboBoxListView);
    connect(m_quickRangeCombo, &QComboBox::currentIndexChanged, this,
        &QuickAndDateTimeRangePickerWidget::quickRangeChanged);
    setInitialRange();
}

void QuickAndDateTimeRangePickerWidget::setupUi()
{
    initThemeResources();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QuickAndDateTimeRangePickerWidget"));
    resize(109, 24);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setWindowTitle(QString());
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_quickRangeCombo = new QComboBox(this);
    m_quickRangeCombo->setObjectName(QStringLiteral("quickRangeCombo"));
    m_quickRangeCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setComboBoxName(m_quickRangeCombo, tr("Date range"));
    layout->addWidget(m_quickRangeCombo);
    m_dateButton = new ToolButton(this);
    m_dateButton->setObjectName(QStringLiteral("dateButton"));
    m_dateButton->setIcon(QIcon(QStringLiteral(":/actionicons/resources/graphics/action_date_time.svg")));
    m_dateButton->setIconSize(QSize(16, 16));
    m_dateButton->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(m_dateButton);
}

void QuickAndDateTimeRangePickerWidget::setInitialRange()
{
    m_rangeStart = QDateTime::fromMSecsSinceEpoch(1214809200000LL, Qt::LocalTime);
    m_rangeStart.setTimeZone(m_timeZone);
    m_rangeEnd = QDateTime::currentDateTimeUtc();
    m_rangeEnd.setTimeZone(m_timeZone);
}

// The editor's calendars tell a screen reader of a focused day as they are made, wherever the keyboard is: made with
// the page, they had the page heard as a table of days instead of by its name.
DateTimeRangePickerWidget *QuickAndDateTimeRangePickerWidget::rangeEditor()
{
    if (!m_rangeEditor) {
        m_rangeEditor = new DateTimeRangePickerWidget(this);
        // Named as the button that opens it.
        holdInDropDown(m_menu, m_rangeEditor, m_dateButton->accessibleName());
    }
    return m_rangeEditor;
}

void QuickAndDateTimeRangePickerWidget::setClock(std::function<QDateTime()> now)
{
    m_now = std::move(now);
}

int QuickAndDateTimeRangePickerWidget::currentRangeIndex() const
{
    return m_quickRangeCombo->currentIndex();
}

bool QuickAndDateTimeRangePickerWidget::isAllSelected() const
{
    return m_quickRangeCombo->currentData().toInt() == All;
}

void QuickAndDateTimeRangePickerWidget::quickRangeChanged(int index)
{
    if (index == -1) {
        m_quickRangeCombo->setCurrentIndex(m_quickRangeCombo->findText(tr("Custom")));
        return;
    }
    m_rangeEnd = QDateTime();
    const QDateTime now = m_now();
    switch (m_quickRangeCombo->currentData().toInt()) {
    case All:
        m_rangeEnd = now;
        break;
    case YesterdayAndBefore:
        m_rangeEnd = now.addDays(-1);
        break;
    case SevenDaysAgoAndBefore:
        m_rangeEnd = now.addDays(-7);
        break;
    case ThirtyDaysAgoAndBefore:
        m_rangeEnd = now.addMonths(-1);
        break;
    case SixMonthsAgoAndBefore:
        m_rangeEnd = now.addMonths(-6);
        break;
    case TwelveMonthsAgoAndBefore:
        m_rangeEnd = now.addYears(-1);
        break;
    case Custom:
        // Not while the drop-down is open or closing: a pick in it chose "Custom". Once hidden, the drop-down is not
        // visible any more while it closes, whoever opened it.
        if (!m_menu->isVisible() && !m_closingDropDown)
            m_dateButton->click();
        return;
    default:
        break;
    }
    if (m_rangeEnd.isValid()) {
        m_rangeStart = now.addYears(-10);
        m_rangeStart.setTime(QTime(0, 0));
        m_rangeEnd.setTime(QTime(0, 0));
        m_rangeEnd = m_rangeEnd.addSecs(m_endOfDayOffset);
    }
    emit filterRangeChanged();
}

void QuickAndDateTimeRangePickerWidget::dropDownHidden()
{
    if (!m_rangeEditor->isChangedByPicker())
        return;
    const QScopedValueRollback<bool> closing(m_closingDropDown, true);
    m_quickRangeCombo->setCurrentIndex(7);
    m_rangeStart = m_rangeEditor->currentStartDateTime();
    m_rangeEnd = m_rangeEditor->currentEndDateTime();
    emit filterRangeChanged();
    m_rangeEditor->setChangedByPicker(false);
}

#include "moc_QuickAndDateTimeRangePickerWidget.cpp"
