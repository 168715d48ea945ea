/*
 * Derives column count, row heights and item rectangles from the width at hand. columnsAt()
 * chooses one or two columns, rowHeights() measures the rows for that choice, and arrange() turns
 * the heights into geometry or into a total height. The size hints pick a width and take their
 * height from heightForWidth().
 */
#include "desktop/widgets/TwoColumnLayout.h"

#include <QWidget>
#include <numeric>

TwoColumnLayout::TwoColumnLayout(int spacing)
    : m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

int TwoColumnLayout::widestMinimum() const
{
    int widest = 0;
    for (const QLayoutItem *item : items())
        widest = qMax(widest, item->minimumSize().width());
    return widest;
}

int TwoColumnLayout::columnsAt(int width) const
{
    const QMargins margins = contentsMargins();
    // With a least width of 100 and a spacing of 10, a room of 210 gives two columns and 209 gives
    // one.
    const int room = width - margins.left() - margins.right();
    return room >= 2 * widestMinimum() + m_spacing ? 2 : 1;
}

int TwoColumnLayout::itemHeight(const QLayoutItem *item, int width)
{
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

QList<int> TwoColumnLayout::rowHeights(int contentWidth, int columns) const
{
    // The gap comes off before the division: 210 with a spacing of 10 makes columns of 100. An odd
    // pixel is dropped.
    const int columnWidth = (contentWidth - (columns - 1) * m_spacing) / columns;
    QList<int> heights;
    for (int index = 0; index < items().size(); index += columns) {
        int height = 0;
        // With an odd number of items the last of two-column rows holds one item, hence the second
        // bound.
        for (int column = 0; column < columns && index + column < items().size(); ++column)
            height = qMax(height, itemHeight(items().at(index + column), columnWidth));
        heights.append(height);
    }
    return heights;
}

QSize TwoColumnLayout::sizeHint() const
{
    int width = 0;
    for (const QLayoutItem *item : items())
        width = qMax(width, item->sizeHint().width());
    const QMargins margins = contentsMargins();
    const int wide = 2 * width + m_spacing + margins.left() + margins.right();
    return QSize(wide, heightForWidth(wide));
}

// The narrowest the layout gets is one item to a row.
QSize TwoColumnLayout::minimumSize() const
{
    const QMargins margins = contentsMargins();
    const int narrow = widestMinimum() + margins.left() + margins.right();
    return QSize(narrow, heightForWidth(narrow));
}

Qt::Orientations TwoColumnLayout::expandingDirections() const
{
    Qt::Orientations directions = Qt::Horizontal;
    for (const QLayoutItem *item : items())
        directions |= item->expandingDirections();
    return directions;
}

// Places the items in the rectangle, or only measures the height they take in its width.
int TwoColumnLayout::arrange(const QRect &rect, bool measuring) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    // columnsAt() takes off the margins itself, so it gets the full width and not that of the
    // area.
    const int columns = columnsAt(rect.width());
    const QList<int> heights = rowHeights(area.width(), columns);
    const int spacings = heights.isEmpty() ? 0 : (int(heights.size()) - 1) * m_spacing;
    const int needed = std::accumulate(heights.cbegin(), heights.cend(), 0) + spacings;
    const QMargins margins = contentsMargins();
    if (measuring)
        return needed + margins.top() + margins.bottom();
    // Ten spare pixels over three rows give each row 3, and the last pixel stays free at the
    // bottom. In a rectangle that is too short the surplus is 0, and the rows keep their heights
    // and run past its lower edge.
    const int surplus = heights.isEmpty() ? 0 : qMax(0, area.height() - needed) / int(heights.size());
    const int columnWidth = (area.width() - (columns - 1) * m_spacing) / columns;
    int y = area.top();
    for (int row = 0; row < heights.size(); ++row) {
        const int height = heights.at(row) + surplus;
        for (int column = 0; column < columns && row * columns + column < items().size(); ++column) {
            const int x = area.left() + column * (columnWidth + m_spacing);
            items().at(row * columns + column)->setGeometry(QRect(x, y, columnWidth, height));
        }
        y += height + m_spacing;
    }
    return needed + margins.top() + margins.bottom();
}
