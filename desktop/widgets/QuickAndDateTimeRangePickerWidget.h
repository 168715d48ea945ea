#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <QWidget>
#include <functional>

class DateTimeRangePickerWidget;
class QComboBox;
class QMenu;
class QToolButton;

// The date filter of log and message lists: quick ranges in a combo box beside a button that drops down the
// date-time range editor. Every new range is announced by filterRangeChanged; receivers read it from the widget.
class QuickAndDateTimeRangePickerWidget : public QWidget
{
    Q_OBJECT
public:
    enum QuickRangeItem : int {
        All = 0,
        YesterdayAndBefore = 1,
        SevenDaysAgoAndBefore = 2,
        ThirtyDaysAgoAndBefore = 3,
        SixMonthsAgoAndBefore = 4,
        TwelveMonthsAgoAndBefore = 5,
        Custom = 6,
    };
    Q_ENUM(QuickRangeItem)

    // The server's zone, in which the ranges are counted; invalid until the server has told it.
    explicit QuickAndDateTimeRangePickerWidget(const QTimeZone &serverZone, QWidget *parent = nullptr);

    QDateTime rangeStart() const { return m_rangeStart; }
    QDateTime rangeEnd() const { return m_rangeEnd; }
    int currentRangeIndex() const;
    bool isAllSelected() const;

    // The local clock the quick ranges count from; tests fix it.
    void setClock(std::function<QDateTime()> now);

    QComboBox *quickRangeCombo() const { return m_quickRangeCombo; }
    QToolButton *dateButton() const { return m_dateButton; }
    QMenu *dropDownMenu() const { return m_menu; }
    // Made as the drop-down first opens.
    DateTimeRangePickerWidget *rangeEditor();

signals:
    void filterRangeChanged();

private slots:
    void quickRangeChanged(int index);
    void dropDownHidden();

private:
    void setupUi();
    void setInitialRange();

    QTimeZone m_timeZone;
    QDateTime m_rangeStart;
    QDateTime m_rangeEnd;
    QMenu *m_menu;
    // While a pick in the closing drop-down chooses "Custom", which must not open it again.
    bool m_closingDropDown = false;
    DateTimeRangePickerWidget *m_rangeEditor = nullptr;
    int m_endOfDayOffset = 86399;
    QComboBox *m_quickRangeCombo = nullptr;
    QToolButton *m_dateButton = nullptr;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };
};
