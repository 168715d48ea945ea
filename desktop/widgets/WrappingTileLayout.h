#pragma once

#include "desktop/widgets/ArrangedLayout.h"

#include <QLayout>
#include <QList>

// Equally spaced tiles in lines that wrap at the right edge; every tile keeps the size of its size hint and the
// first tile's height is the height of the first line. Subclasses say where a wrapped line starts.
class WrappingTileLayout : public ArrangedLayout
{
public:
    WrappingTileLayout(int margin, int spacing, QWidget *parent);

    void invalidate() override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    int heightForWidth(int width) const override;

    int tileSpacing() const { return m_spacing; }

protected:
    // Where the arrangement stands while it walks the tiles.
    struct Cursor
    {
        QRect area;
        int x = 0;
        int y = 0;
        int total = 0; // height of the tiles so far
        int firstHeight = 0;
        int wraps = 0;
        int blockStart = -1;
        bool blockOpen = false;
    };
    // Runs before the fit test of every tile.
    virtual void beforeTile(Cursor &, int, const QSize &) const { }
    // The tile at index does not fit at cursor.x: move the cursor to where it goes.
    virtual void wrap(Cursor &cursor, int index, const QSize &hint) const = 0;
    QSize hintAt(int index) const;
    // Moves the cursor one line down, by the height of the tile before index (of the tile itself for the first).
    void stepDown(Cursor &cursor, int index) const;

private:
    int arrange(const QRect &rect, bool measuring) const override;

    int m_spacing;
    mutable int m_cachedHeight = -1;
    mutable int m_cachedWidth = -1;
};
