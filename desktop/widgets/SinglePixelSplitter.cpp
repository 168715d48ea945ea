/*
 * Provides a splitter with one-pixel handles and panes that cannot be collapsed, and sets its pane
 * sizes from a saved state. Where that state is empty or refused, restoreOrReset shares the room
 * equally and restoreOrFitList leaves the sizes to ListPaneFit.
 */
#include "SinglePixelSplitter.h"

#include "ListPaneFit.h"
#include "SinglePixelSplitterHandle.h"

#include <limits>

SinglePixelSplitter::SinglePixelSplitter(Qt::Orientation orientation, QWidget *parent)
    : QSplitter(orientation, parent)
{
    setHandleWidth(1);
    setChildrenCollapsible(false);
}

SinglePixelSplitter::SinglePixelSplitter(QWidget *parent)
    : SinglePixelSplitter(Qt::Horizontal, parent)
{ }

void SinglePixelSplitter::restoreOrReset(const QByteArray &state)
{
    if (state.isEmpty() || !restoreState(state))
        resetSizes();
}

void SinglePixelSplitter::restoreOrFitList(const QByteArray &state)
{
    // A window that grows gives most of the new room to the list, whose columns can use it.
    setStretchFactor(0, 2);
    setStretchFactor(1, 1);
    const bool restored = !state.isEmpty() && restoreState(state);
    new ListPaneFit(this, restored ? ListPaneFit::Panes::Restored : ListPaneFit::Panes::Fitted);
}

void SinglePixelSplitter::resetSizes()
{
    const int largest = std::numeric_limits<int>::max();
    // QSplitter scales sizes to the room it has, so two equal, oversized values give equal panes
    // as far as their size limits allow.
    setSizes({ largest, largest });
}

void SinglePixelSplitter::setHandlesEnabled(bool enabled)
{
    // handle() gives null past the last index, which ends the loop.
    for (int i = 0; QSplitterHandle *h = handle(i); ++i)
        h->setEnabled(enabled);
}

QSplitterHandle *SinglePixelSplitter::createHandle()
{
    // QSplitter calls this itself for the panes it takes in.
    return new SinglePixelSplitterHandle(orientation(), this);
}
