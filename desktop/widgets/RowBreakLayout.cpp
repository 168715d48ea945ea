/*
 * Sets two items on one line, or the second below the first when the width is too small for both.
 * fitsSideBySide makes that choice and arrange acts on it, for measuring as well as for placing,
 * so the height asked for and the geometry given later follow the same rule. All of them reach the
 * items through shownItem, so an empty item counts as absent everywhere.
 */
#include "RowBreakLayout.h"

#include <QWidget>

RowBreakLayout::RowBreakLayout(int spacing)
    : m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

// The order of the calls gives the roles: the first layout added leads, the second trails. Only
// these two positions are measured and placed.
void RowBreakLayout::addLayout(QLayout *layout)
{
    addChildLayout(layout);
    addItem(layout);
}

// A part that shows nothing takes no room, also not the spacing beside it.
QLayoutItem *RowBreakLayout::shownItem(int index) const
{
    QLayoutItem *item = items().value(index);
    return item && !item->isEmpty() ? item : nullptr;
}

int RowBreakLayout::itemHeight(const QLayoutItem *item, int width)
{
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

bool RowBreakLayout::fitsSideBySide(int width) const
{
    const QLayoutItem *lead = shownItem(0);
    const QLayoutItem *tail = shownItem(1);
    // A single part has nothing to break away from. The stacked branch of arrange relies on this:
    // it uses both parts without a null check.
    if (!lead || !tail)
        return true;
    const QMargins margins = contentsMargins();
    const int room = width - margins.left() - margins.right();
    // With a spacing of 8, a lead of minimum 100 and preferred 180 and a tail of preferred 120,
    // the line breaks below 228 pixels, or already below 308 when the lead is kept whole.
    const int leadWidth = m_leadKeptWhole ? lead->sizeHint().width() : lead->minimumSize().width();
    return room >= leadWidth + m_spacing + tail->sizeHint().width();
}

QSize RowBreakLayout::sizeHint() const
{
    QSize size(0, 0);
    for (int index = 0; index < 2; ++index) {
        if (const QLayoutItem *item = shownItem(index)) {
            // The spacing is added only once an earlier part has given some width, so a lone part
            // gets none.
            size.rwidth() += item->sizeHint().width() + (size.width() > 0 ? m_spacing : 0);
            size.rheight() = qMax(size.height(), item->sizeHint().height());
        }
    }
    const QMargins margins = contentsMargins();
    return size.grownBy(margins);
}

// The narrowest the line gets is the wider of the two parts, one below the other.
QSize RowBreakLayout::minimumSize() const
{
    int width = 0;
    for (int index = 0; index < 2; ++index) {
        if (const QLayoutItem *item = shownItem(index))
            width = qMax(width, item->minimumSize().width());
    }
    const QMargins margins = contentsMargins();
    width += margins.left() + margins.right();
    // Two parts that both have a width do not fit beside each other at this width, so the height
    // covers both lines.
    return QSize(width, heightForWidth(width));
}

Qt::Orientations RowBreakLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

// Places the parts in the rectangle, or only measures the height they take in its width.
int RowBreakLayout::arrange(const QRect &rect, bool measuring) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    QLayoutItem *lead = shownItem(0);
    QLayoutItem *tail = shownItem(1);
    // The tail keeps its preferred width and shrinks only where the whole area is narrower than
    // that.
    const int tailWidth = tail ? qMin(tail->sizeHint().width(), area.width()) : 0;
    int height = 0;
    if (fitsSideBySide(rect.width())) {
        const int leadWidth = tail ? area.width() - tailWidth - m_spacing : area.width();
        height = qMax(lead ? itemHeight(lead, leadWidth) : 0, tail ? itemHeight(tail, tailWidth) : 0);
        if (!measuring && lead)
            lead->setGeometry(QRect(area.x(), area.y(), leadWidth, area.height()));
        // QRect::right() is the last pixel inside, hence the 1. In an area from 0 of width 400, a
        // tail of 120 starts at 399 + 1 - 120 = 280; with a spacing of 8 the lead is 272 wide and
        // ends just before the gap.
        if (!measuring && tail)
            tail->setGeometry(QRect(area.right() + 1 - tailWidth, area.y(), tailWidth, area.height()));
    } else {
        const int leadHeight = itemHeight(lead, area.width());
        const int tailHeight = itemHeight(tail, tailWidth);
        height = leadHeight + m_spacing + tailHeight;
        if (!measuring) {
            lead->setGeometry(QRect(area.x(), area.y(), area.width(), leadHeight));
            tail->setGeometry(
                QRect(area.right() + 1 - tailWidth, area.y() + leadHeight + m_spacing, tailWidth, tailHeight));
        }
    }
    const QMargins margins = contentsMargins();
    return height + margins.top() + margins.bottom();
}
