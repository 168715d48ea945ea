/*
 * Draws table cells in layers: the standard cell first, then stars in the priority column, then a
 * focus frame. The row tint gets in through initStyleOption, which Qt's own paint calls on its
 * copy of the option.
 */
#include "PolyvaneTableDelegate.h"

#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/StatusPresentation.h"

#include <QPainter>

namespace {
// The table's model must answer under these same role numbers; a role without data reads as 0
// through toInt().
constexpr int polyvanePriorityRole = Qt::UserRole + 3;
constexpr int polyvaneRawStatusRole = Qt::UserRole + 6;
} // namespace

PolyvaneTableDelegate::PolyvaneTableDelegate(int statusColumn, int priorityColumn, QObject *parent)
    : BaseDelegate(parent)
    , statusColumn(statusColumn)
    , priorityColumn(priorityColumn)
    , stars(priorityStarPixmaps())
{ }

void PolyvaneTableDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Read from the status column whichever cell is drawn, so the whole row gets the same tint.
    const int status = index.siblingAtColumn(statusColumn).data(polyvaneRawStatusRole).toInt();
    if (status == Vrax::RawStatusDown || status == Vrax::RawStatusDownPartial) {
        option->backgroundBrush = QBrush(statusColor(status).lighter(190));
        // The tint is light, so the text is forced to black to stay readable under a dark palette
        // too.
        option->palette.setBrush(QPalette::Text, QBrush(Qt::black));
    }
}

void PolyvaneTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (index.column() == priorityColumn) {
        painter->save();
        stars.paint(painter, option, index.data(polyvanePriorityRole).toInt());
        painter->restore();
    }
    if (option.state.testFlag(QStyle::State_HasFocus) && !option.state.testFlag(QStyle::State_Selected)) {
        painter->save();
        painter->setPen(QPen(QColor(0x9FC9EB), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter->setBrush(Qt::NoBrush);
        // The pen is 2 wide and reaches 1 to each side of the outline. Inset by 1, a 100 by 20
        // cell is stroked from 0 to 2 and from 98 to 100 across, which stays inside the cell.
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

QSize PolyvaneTableDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.column() == priorityColumn)
        return stars.sizeHint();
    return QStyledItemDelegate::sizeHint(option, index);
}
