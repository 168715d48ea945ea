/*
 * Paints day cells by state, choosing one fill and text colour per cell and leaving ordinary days
 * to QCalendarWidget.
 */
#include "CustomCalendarWidget.h"

#include <QPainter>

CustomCalendarWidget::CustomCalendarWidget(QWidget *parent)
    : QCalendarWidget(parent)
{ }

void CustomCalendarWidget::setColoredRange(const QDate &start, const QDate &end)
{
    m_rangeStart = start;
    m_rangeEnd = end;
}

void CustomCalendarWidget::paintCell(QPainter *painter, const QRect &rect, QDate date) const
{
    QBrush fill(Qt::NoBrush);
    QPen text(Qt::NoPen);
    // The order sets the priority: with a range from the 3rd to the 10th and the 5th selected, the
    // 5th gets the selection colours. A range day outside the minimum and maximum still gets the
    // range colours.
    if (date == selectedDate()) {
        fill = m_selectionFill;
        text = m_selectionText;
    } else if (m_rangeStart.isValid() && m_rangeEnd.isValid() && m_rangeStart <= date && date <= m_rangeEnd) {
        fill = m_rangeFill;
        text = m_rangeText;
    } else if (date < minimumDate() || date > maximumDate()) {
        fill = m_outOfRangeFill;
        text = m_outOfRangeText;
    }
    // Still unset here means that no case matched.
    if (fill.style() == Qt::NoBrush || text.style() == Qt::NoPen) {
        QCalendarWidget::paintCell(painter, rect, date);
        return;
    }
    painter->save();
    painter->setBrush(fill);
    painter->setPen(Qt::NoPen);
    painter->drawRect(rect);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(text);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}

#include "moc_CustomCalendarWidget.cpp"
