#pragma once

#include "desktop/widgets/ArrangedLayout.h"

#include <QLayout>
#include <QList>

// A line of a leading part and a trailing part set against the right edge, such as a title and its buttons. Where
// the width is too short for both side by side, the trailing part goes onto a line of its own below the leading
// one, so that a narrow pane never has to scroll sideways for it. The leading part comes first.
class RowBreakLayout : public ArrangedLayout
{
public:
    explicit RowBreakLayout(int spacing);

    void addLayout(QLayout *layout);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;

    // Whether the parts stand side by side in the given width.
    bool fitsSideBySide(int width) const;
    // The trailing part goes onto its own line as soon as the leading part would have to shrink beside it, rather
    // than only once the leading part reached its least width.
    void setLeadKeptWhole(bool whole) { m_leadKeptWhole = whole; }

private:
    QLayoutItem *shownItem(int index) const;
    static int itemHeight(const QLayoutItem *item, int width);
    int arrange(const QRect &rect, bool measuring) const override;

    int m_spacing;
    bool m_leadKeptWhole = false;
};
