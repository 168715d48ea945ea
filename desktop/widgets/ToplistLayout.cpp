/*
 * Sends the cursor back to the left edge before it steps down.
 */
#include "ToplistLayout.h"

ToplistLayout::ToplistLayout(int margin, int spacing, QWidget *parent)
    : WrappingTileLayout(margin, spacing, parent)
{ }

void ToplistLayout::wrap(Cursor &cursor, int index, const QSize &) const
{
    cursor.x = cursor.area.x();
    stepDown(cursor, index);
}
