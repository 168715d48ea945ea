#include "GaugeLayout.h"

GaugeLayout::GaugeLayout(int margin, int spacing, QWidget *parent)
    : WrappingTileLayout(margin, spacing, parent)
{ }

void GaugeLayout::wrap(Cursor &cursor, int index, const QSize &hint) const
{
    ++cursor.wraps;
    // Beside the first gauge only where the line holds the gauge there; a narrow pane stacks the gauges instead.
    const int besideFirst = cursor.area.x() + hintAt(0).width() + tileSpacing();
    const bool roomBeside = besideFirst + hint.width() <= cursor.area.x() + cursor.area.width();
    if (cursor.wraps == 1 && index != 1 && roomBeside) {
        // The new line lies beside the first gauge, so the total height does not grow.
        cursor.x = besideFirst;
        cursor.y += hint.height() + tileSpacing();
        return;
    }
    cursor.x = cursor.area.x();
    stepDown(cursor, index);
}
