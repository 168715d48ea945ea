#pragma once

#include <QStyledItemDelegate>

// Cells drawn as usual whose tooltip, where the cell cuts its text, is the whole text (see showCutCellToolTip);
// other cells keep the tooltip of their model. `heightCounts` also treats a cell lower than its text as cut.
class CutCellToolTipDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CutCellToolTipDelegate(bool heightCounts, QObject *parent = nullptr);

public slots:
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    bool m_heightCounts;
};
