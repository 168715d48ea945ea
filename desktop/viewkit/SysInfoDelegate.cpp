/*
 * Paints a system information row from its own copy of the option: initStyleOption fills it from
 * the model, the emphasis goes on top, and the style draws the result.
 */
#include "desktop/viewkit/SysInfoDelegate.h"

#include <QApplication>
#include <QStyle>

SysInfoDelegate::SysInfoDelegate(QObject *parent)
    : CutCellToolTipDelegate(false, parent)
{ }

void SysInfoDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem styled(option);
    initStyleOption(&styled, index);
    const QVariant colour = index.data(Qt::ForegroundRole);
    if (colour.isValid()) {
        styled.font.setBold(true);
        // fromRgb ignores the alpha bits, so a model value of 0x80FF0000 gives opaque red.
        styled.palette.setColor(QPalette::Text, QColor::fromRgb(QRgb(colour.toUInt())));
    }
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &styled, painter, widget);
}

#include "moc_SysInfoDelegate.cpp"
