/*
 * Places tiles one after another and lets the subclass's wrap() move the cursor when a tile
 * reaches the right edge. One walk, arrange(), serves both measuring and placing, so the reported
 * height follows the same line breaks as the real layout. heightForWidth() keeps its last answer
 * until invalidate() drops it.
 */
#include "WrappingTileLayout.h"

WrappingTileLayout::WrappingTileLayout(int margin, int spacing, QWidget *parent)
    : ArrangedLayout(parent)
    , m_spacing(spacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

void WrappingTileLayout::invalidate()
{
    // The height found for a width holds only for the tiles it was measured with.
    m_cachedWidth = -1;
    m_cachedHeight = -1;
    QLayout::invalidate();
}

Qt::Orientations WrappingTileLayout::expandingDirections() const
{
    return {};
}

int WrappingTileLayout::heightForWidth(int width) const
{
    if (width != m_cachedWidth) {
        m_cachedHeight = arrange(QRect(0, 0, width, 0), true);
        m_cachedWidth = width;
    }
    return m_cachedHeight;
}

QSize WrappingTileLayout::minimumSize() const
{
    QSize size(-1, -1);
    // A first tile wider than the room is narrowed to it, down to its own least width.
    if (!items().isEmpty())
        size = size.expandedTo(QSize(items().first()->minimumSize().width(), items().first()->sizeHint().height()));
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom())
        + QSize(m_spacing, m_spacing);
}

QSize WrappingTileLayout::sizeHint() const
{
    return minimumSize();
}

QSize WrappingTileLayout::hintAt(int index) const
{
    return items().at(index)->sizeHint();
}

// Both y and total grow by the same step: after a tile 30 high with a spacing of 8, each moves by
// 38. qMax keeps index 0 from asking for a tile before the first.
void WrappingTileLayout::stepDown(Cursor &cursor, int index) const
{
    const int d = hintAt(qMax(0, index - 1)).height();
    cursor.y += d + m_spacing;
    cursor.total += d + m_spacing;
}

int WrappingTileLayout::arrange(const QRect &rect, bool measuring) const
{
    // hintAt(0) below needs at least one tile.
    if (items().isEmpty())
        return 0;
    Cursor cursor;
    cursor.area = rect.marginsRemoved(contentsMargins());
    cursor.x = cursor.area.x();
    cursor.y = cursor.area.y();
    cursor.firstHeight = hintAt(0).height();
    cursor.total = cursor.firstHeight;
    const int right = cursor.area.x() + cursor.area.width() - 1;
    for (int i = 0; i < items().size(); ++i) {
        QSize hint = hintAt(i);
        // A tile wider than the area is narrowed to it, as no wrapping could make it fit.
        hint.setWidth(qMin(hint.width(), cursor.area.width()));
        beforeTile(cursor, i, hint);
        // With an area from 0, 200 wide, and a spacing of 8, right is 199. Tiles 90 wide start at
        // 0 and 98; the third would run from 196 to 286 and is wrapped.
        if (cursor.x + hint.width() > right)
            wrap(cursor, i, hint);
        if (!measuring)
            items().at(i)->setGeometry(QRect(QPoint(cursor.x, cursor.y), hint));
        cursor.x += hint.width() + m_spacing;
    }
    return cursor.total;
}
