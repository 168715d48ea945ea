/*
 * Paints a tree cell in layers: a focus or hover fill first, then either the standard item or, in
 * column 1 of a closed probe, group or device, a row of count boxes. The kind of object and its
 * record are read from column 0 of the same row, whichever column is being painted. The box
 * painter is configured once in the constructor, and the half height measured there places the
 * boxes in later paint calls.
 */
#include "desktop/views/ClassicTreeViewDelegate.h"

#include "desktop/model/ObjectRoles.h"
#include "desktop/records/PGDObject.h"
#include "desktop/storage/VraxTypes.h"

#include <QPainter>

ClassicTreeViewDelegate::ClassicTreeViewDelegate(QObject *parent)
    : BaseDelegate(parent)
{
    m_statusPainter.setWidePadding(true);
    // Only the height of the sample box is used, so the text "1" stands for a count of any length.
    m_halfBoxHeight = m_statusPainter.squareGeometry(QStringLiteral("1")).outer.height() / 2;
    m_statusPainter.setUniformWidth(true);
    // Taking one pixel off moves the boxes down by one: with an outer height of 16 the value is 7,
    // so a row centred at y 50 starts its boxes at 43 instead of 42.
    m_halfBoxHeight -= 1.0;
}

void ClassicTreeViewDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QColor focus = effectiveFocusColor(option);
    const QColor hover = effectiveHoverColor(option);
    if (option.state.testFlag(QStyle::State_HasFocus) || option.state.testFlag(QStyle::State_MouseOver)) {
        painter->save();
        painter->setPen(Qt::NoPen);
        // Focus wins over hover when a cell has both states. The fill comes first because the item
        // text or the boxes are painted on top of it.
        painter->fillRect(option.rect, option.state.testFlag(QStyle::State_HasFocus) ? focus : hover);
        painter->restore();
    }
    if (!index.isValid())
        return;
    const QModelIndex nameCell = index.siblingAtColumn(0);
    const int kind = nameCell.data(ObjectRoles::ObjectTypeRole).toInt();
    const bool container = kind == Vrax::ProbeType || kind == Vrax::GroupType || kind == Vrax::DeviceType;
    if (index.column() != 1 || !container) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // An open branch shows its children's own states, so its status cell stays empty apart from
    // the selection colour.
    if (option.state.testFlag(QStyle::State_Open)) {
        if (option.state.testFlag(QStyle::State_Selected))
            painter->fillRect(option.rect, option.palette.highlight());
        return;
    }
    paintStatusBoxes(painter, option, nameCell);
}

void ClassicTreeViewDelegate::paintStatusBoxes(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &nameCell) const
{
    const PGDObject object = nameCell.data(ObjectRoles::ObjectRole).value<PGDObject>();
    const QPair<int, int> counts[] = { { object.downSensors(), Vrax::RawStatusDown },
        { object.partialDownSensors(), Vrax::RawStatusDownPartial },
        { object.downAckSensors(), Vrax::RawStatusDownAcknowledged },
        { object.warningSensors(), Vrax::RawStatusWarning }, { object.upSensors(), Vrax::RawStatusUp },
        { object.pausedSensors(), Vrax::RawStatusPausedByUser }, { object.unusualSensors(), Vrax::RawStatusUnusual },
        { object.unknownSensors(), Vrax::RawStatusUnknown } };
    const double y = option.rect.center().y() - m_halfBoxHeight;
    int x = option.rect.left();
    painter->save();
    // Boxes that do not fit the column are cut at its edge instead of running into the next one.
    painter->setClipRect(option.rect);
    if (option.state.testFlag(QStyle::State_Selected)) {
        painter->setPen(Qt::NoPen);
        painter->fillRect(option.rect, option.palette.highlight());
    }
    QFont font = painter->font();
    font.setPointSizeF(font.pointSizeF() - 2);
    painter->setFont(font);
    for (const auto &[count, status] : counts) {
        // A status without sensors takes no room: with 2 down and 5 up, the second box directly
        // follows the first.
        if (count <= 0)
            continue;
        const int width = m_statusPainter.paintSquare(painter, x, y, QString::number(count), status);
        if (width > 0)
            x += width + itemSpacing;
    }
    painter->restore();
}

QSize ClassicTreeViewDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}

#include "moc_ClassicTreeViewDelegate.cpp"
