#pragma once

#include "desktop/widgets/ArrangedLayout.h"

#include <QLayout>
#include <QList>

// Items in reading order, two to a row in columns of equal width where the width holds two of them side by side at
// their least width, one to a row otherwise, so that a narrow pane never has to scroll sideways for the second column.
// Rows are as tall as their taller item; height left over is shared out equally among the rows.
class TwoColumnLayout : public ArrangedLayout
{
public:
    explicit TwoColumnLayout(int spacing);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;

    // How many items stand in a row at that width of the layout.
    int columnsAt(int width) const;

private:
    int widestMinimum() const;
    static int itemHeight(const QLayoutItem *item, int width);
    // The heights of the rows at that width of the content, without the surplus.
    QList<int> rowHeights(int contentWidth, int columns) const;
    int arrange(const QRect &rect, bool measuring) const override;

    int m_spacing;
};
