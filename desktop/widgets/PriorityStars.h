#pragma once

#include <QPixmap>
#include <QSize>

class QPainter;
class QStyleOptionViewItem;

// A priority painted as a row of five small stars inside a cell.
struct PriorityStars
{
    QPixmap emptyStar;
    QPixmap fullStar;
    int starSize = 11;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, int priority) const;
    QSize sizeHint() const { return { 5 * starSize, starSize }; }
};

PriorityStars priorityStarPixmaps();
