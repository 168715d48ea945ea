#include "GaugeLayout.h"

GaugeLayout::GaugeLayout(int margin, int spacing, QWidget *parent)
    : WrappingTileLayout(margin, spacing, parent)
{ }

void GaugeLayout::wrap(Cursor &cursor, int index, const QSize &hint) const
{
    ++cursor.wraps;
    if (cursor.wraps == 1 && index != 1) {
        // The new line lies beside the first gauge, so the total height does not grow.
        cursor.x = cursor.area.x() + hintAt(0).width() + tileSpacing();
        cursor.y += hint.height() + tileSpacing();
        return;
    }
    cursor.x = cursor.area.x();
    stepDown(cursor, index);
}
