/*
 * Steers where a line of gauge tiles restarts, through two hooks that share the cursor: beforeTile
 * marks where the first lower tile begins, and wrap goes back there once, then to the left edge.
 */
#include "DeviceViewGaugeLayout.h"

DeviceViewGaugeLayout::DeviceViewGaugeLayout(int margin, int spacing, QWidget *parent)
    : WrappingTileLayout(margin, spacing, parent)
{ }

void DeviceViewGaugeLayout::beforeTile(Cursor &cursor, int, const QSize &hint) const
{
    if (cursor.blockStart < 0 && hint.height() < cursor.firstHeight) {
        cursor.blockStart = cursor.x;
        cursor.blockOpen = true;
    }
}

void DeviceViewGaugeLayout::wrap(Cursor &cursor, int index, const QSize &hint) const
{
    const int right = cursor.area.x() + cursor.area.width() - 1;
    if (cursor.blockOpen) {
        cursor.x = cursor.blockStart;
        // A tile too wide for the room beside the first one starts at the left edge, and the
        // block's single turn is still used up.
        if (cursor.x + hint.width() > right)
            cursor.x = cursor.area.x();
        cursor.blockOpen = false;
    } else {
        cursor.x = cursor.area.x();
    }
    if (index > 0)
        stepDown(cursor, index);
}
