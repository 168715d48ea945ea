#pragma once

#include "WrappingTileLayout.h"

// The channel gauges of a device page: the first block of tiles lower than the first one wraps once to its own
// start, beside the first tile.
class DeviceViewGaugeLayout : public WrappingTileLayout
{
public:
    DeviceViewGaugeLayout(int margin, int spacing, QWidget *parent = nullptr);

protected:
    void beforeTile(Cursor &cursor, int index, const QSize &hint) const override;
    void wrap(Cursor &cursor, int index, const QSize &hint) const override;
};
