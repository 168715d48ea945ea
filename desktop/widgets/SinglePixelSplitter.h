#pragma once

#include <QSplitter>

// A splitter whose handles are one-pixel lines and whose panes cannot be collapsed.
class SinglePixelSplitter : public QSplitter
{
public:
    SinglePixelSplitter(Qt::Orientation orientation, QWidget *parent = nullptr);
    explicit SinglePixelSplitter(QWidget *parent = nullptr);

    // Shares the room equally between two panes.
    void resetSizes();
    // A saved state, or equal shares when there is none that can be restored.
    void restoreOrReset(const QByteArray &state);
    // A saved state, or else a first look that gives the list in the first pane most of the room and its columns the
    // width of their texts (ListPaneFit); after a saved state only the column titles the list has room for are
    // widened. Either way a growing window widens the list more than the other pane.
    void restoreOrFitList(const QByteArray &state);
    void setHandlesEnabled(bool enabled);

protected:
    QSplitterHandle *createHandle() override;
};
