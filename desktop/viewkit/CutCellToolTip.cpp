/*
 * Decides whether a cell cuts its text by comparing its visible rectangle with the delegate's size
 * hint, and shows the tooltip only then.
 */
#include "desktop/viewkit/CutCellToolTip.h"

#include "desktop/widgets/UiHelpers.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

bool showCutCellToolTip(const QStyledItemDelegate *delegate, QHelpEvent *event, QAbstractItemView *view,
    const QStyleOptionViewItem &option, const QModelIndex &index, bool heightCounts)
{
    const QRect rect = view->visualRect(index);
    const QSize hint = delegate->sizeHint(option, index);
    // A cell 80 wide whose hint is 120 is cut; one of exactly 120 is not.
    const bool cut = rect.width() < hint.width() || (heightCounts && rect.height() < hint.height());
    const QVariant text = index.data(Qt::DisplayRole);
    if (cut && text.canConvert<QString>()) {
        QToolTip::showText(event->globalPos(), wrappingToolTip(text.toString()), view, {}, -1);
        return true;
    }
    return false;
}
