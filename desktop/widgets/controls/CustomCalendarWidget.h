/*
 * Holds the colours and the range that the calendar's cell painting reads. Each state has a brush
 * for the cell and a pen for the day number, and each Qt property reads and writes the colour of
 * one of them. The range is set separately, through a method.
 */
#pragma once

#include <QBrush>
#include <QCalendarWidget>
#include <QDate>
#include <QPen>

// The month grid of the date pickers: the selected day, a coloured range and the days out of range are painted in
// colours the style sheet sets.
class CustomCalendarWidget : public QCalendarWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor activeSelectionColor READ activeSelectionColor WRITE setActiveSelectionColor)
    Q_PROPERTY(QColor activeSelectionTextColor READ activeSelectionTextColor WRITE setActiveSelectionTextColor)
    Q_PROPERTY(QColor outOfRangeColor READ outOfRangeColor WRITE setOutOfRangeColor)
    Q_PROPERTY(QColor outOfRangeTextColor READ outOfRangeTextColor WRITE setOutOfRangeTextColor)
    Q_PROPERTY(QColor coloredRangeColor READ coloredRangeColor WRITE setColoredRangeColor)
    Q_PROPERTY(QColor coloredRangeTextColor READ coloredRangeTextColor WRITE setColoredRangeTextColor)
public:
    explicit CustomCalendarWidget(QWidget *parent = nullptr);

    // Both ends belong to the range. It takes two valid dates to show one, so passing a null QDate
    // for either end turns it off, and a start later than the end matches no day.
    void setColoredRange(const QDate &start, const QDate &end);
    QDate coloredRangeStart() const { return m_rangeStart; }
    QDate coloredRangeEnd() const { return m_rangeEnd; }

    QColor activeSelectionColor() const { return m_selectionFill.color(); }
    // Only the colour changes, so the brush stays solid. That matters to paintCell, which hands
    // the cell to the base class if the chosen brush has no pattern.
    void setActiveSelectionColor(const QColor &color) { m_selectionFill.setColor(color); }
    QColor activeSelectionTextColor() const { return m_selectionText.color(); }
    void setActiveSelectionTextColor(const QColor &color) { m_selectionText.setColor(color); }
    QColor outOfRangeColor() const { return m_outOfRangeFill.color(); }
    void setOutOfRangeColor(const QColor &color) { m_outOfRangeFill.setColor(color); }
    QColor outOfRangeTextColor() const { return m_outOfRangeText.color(); }
    void setOutOfRangeTextColor(const QColor &color) { m_outOfRangeText.setColor(color); }
    QColor coloredRangeColor() const { return m_rangeFill.color(); }
    void setColoredRangeColor(const QColor &color) { m_rangeFill.setColor(color); }
    QColor coloredRangeTextColor() const { return m_rangeText.color(); }
    void setColoredRangeTextColor(const QColor &color) { m_rangeText.setColor(color); }

protected:
    // Called by QCalendarWidget for each day cell it draws, including days of the neighbouring
    // months.
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override;

private:
    QBrush m_selectionFill { Qt::black };
    QPen m_selectionText { Qt::black, 1 };
    QBrush m_outOfRangeFill { Qt::black };
    QPen m_outOfRangeText { Qt::black, 1 };
    QBrush m_rangeFill { Qt::black };
    QPen m_rangeText { Qt::black, 1 };
    // Default-constructed dates are invalid, so a new calendar has no coloured range.
    QDate m_rangeStart;
    QDate m_rangeEnd;
};
