/*
 * Joins a calendar widget, a stacked widget and three buttons in one date picker that also handles
 * its own mouse, wheel and paint events. Dates go in through the public slots and come out through
 * the getters and one signal. The rectangles of the months are kept as plain data, beside the
 * hovered index and a flag for whether they are ready, so no child widget stands for a month.
 */
#pragma once

#include <QBrush>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QPen>
#include <QWidget>

// Forward declarations are enough here, because the header only stores and returns pointers to
// these classes.
class CustomCalendarWidget;
class QPushButton;
class QStackedWidget;
class QTimeLine;

// The date picker: the custom calendar with its own month bar, and a year view with the twelve months of the shown
// year. Paging stays between 1900 and ten years from now.
class CalendarPickerWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor activeSelectionColor READ activeSelectionColor WRITE setActiveSelectionColor)
    Q_PROPERTY(QColor activeSelectionTextColor READ activeSelectionTextColor WRITE setActiveSelectionTextColor)
public:
    explicit CalendarPickerWidget(QWidget *parent = nullptr);

    QDate maximumDate() const;
    QDate minimumDate() const;
    QDate selectedDate() const;
    QDate coloredRangeStart() const;
    QDate coloredRangeEnd() const;

    QColor activeSelectionColor() const { return m_selectionFill.color(); }
    // Changes the colour alone and keeps the brush style, so the fill stays solid.
    // CustomCalendarWidget has a property of the same name with its own brush, so a style sheet
    // can set the two separately.
    void setActiveSelectionColor(const QColor &color) { m_selectionFill.setColor(color); }
    QColor activeSelectionTextColor() const { return m_selectionText.color(); }
    void setActiveSelectionTextColor(const QColor &color) { m_selectionText.setColor(color); }

    CustomCalendarWidget *calendar() const { return m_calendar; }
    bool isYearViewShown() const;
    QString monthYearText() const;
    // Returned by value: a caller can change its list without touching the picker's cells. The
    // list starts out empty.
    QList<QRect> monthCells() const { return m_monthCells; }
    int hoveredMonth() const { return m_hoveredMonth; }
    QList<Qt::DayOfWeek> weekendDays() const { return m_weekendDays; }

signals:
    void selectionChangedInCalendar(const QDate &date);

public slots:
    void setMaximumDate(const QDate &maximumDate);
    void setMinimumDate(const QDate &minimumDate);
    void setSelectedDate(const QDate &date);
    void setColoredRange(const QDate &startDate, const QDate &endDate);

private slots:
    void onMonthYearButtonClicked();
    void onSelectionChanged();
    void showNextMonthsOrYears();
    void showPreviousMonthsOrYears();
    void updateMonthYearButtonText();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setupUi();
    void followDaysInTable(bool follow);
    void computeMonthCells();
    int monthCellAt(const QPoint &point) const;
    bool canShowNextYear() const;
    bool canShowPreviousYear() const;
    void showMonth(int year, int month);
    QString monthAndYearText() const;

    bool m_monthCellsReady = false;
    // Starts at -1, which is no valid index into a list of months.
    int m_hoveredMonth = -1;
    int m_fadeFrame = 1;
    // A brush built from a colour is solid, so a fill exists even before a style sheet sets the
    // property.
    QBrush m_selectionFill { Qt::black };
    QPen m_selectionText { Qt::black };
    QColor m_weekendTextColor;
    QLocale m_locale;
    QTimeLine *m_fadeTimeLine = nullptr;
    QList<Qt::DayOfWeek> m_weekendDays;
    QList<QRect> m_monthCells;
    QStringList m_monthNames;
    QPushButton *m_previousButton = nullptr;
    QPushButton *m_monthYearButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    CustomCalendarWidget *m_calendar = nullptr;
};
