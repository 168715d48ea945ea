#pragma once

#include "WrappingTileLayout.h"

// The toplist tiles of a sensor: every tile that does not fit starts a new line at the left edge.
class ToplistLayout : public WrappingTileLayout
{
public:
    ToplistLayout(int margin, int spacing, QWidget *parent = nullptr);

protected:
    void wrap(Cursor &cursor, int index, const QSize &hint) const override;
};
