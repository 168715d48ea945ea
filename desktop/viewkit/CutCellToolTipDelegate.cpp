/*
 * Routes a view's help events: the full-text tooltip comes first, then the base class with the
 * model's own tooltip.
 */
#include "desktop/viewkit/CutCellToolTipDelegate.h"

#include "desktop/viewkit/CutCellToolTip.h"

#include <QHelpEvent>
#include <QToolTip>

CutCellToolTipDelegate::CutCellToolTipDelegate(bool heightCounts, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_heightCounts(heightCounts)
{ }

bool CutCellToolTipDelegate::helpEvent(
    QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!event || !view)
        return false;
    if (event->type() != QEvent::ToolTip)
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    if (showCutCellToolTip(this, event, view, option, index, m_heightCounts))
        return true;
    // When the model has no tooltip either, one still open from another cell is hidden; the event
    // counts as handled all the same.
    if (!QAbstractItemDelegate::helpEvent(event, view, option, index))
        QToolTip::hideText();
    return true;
}

#include "moc_CutCellToolTipDelegate.cpp"
