#pragma once

#include "WrappingTileLayout.h"

// The channel gauges of a sensor page: the second line starts to the right of the first, taller gauge.
class GaugeLayout : public WrappingTileLayout
{
public:
    GaugeLayout(int margin, int spacing, QWidget *parent = nullptr);

protected:
    void wrap(Cursor &cursor, int index, const QSize &hint) const override;
};
