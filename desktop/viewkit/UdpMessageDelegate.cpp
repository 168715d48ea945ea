/*
 * Paints a message from its own copy of the option, so the caller's stays unchanged, and lets the
 * widget's style draw it.
 */
#include "desktop/viewkit/UdpMessageDelegate.h"

#include <QApplication>
#include <QStyle>

UdpMessageDelegate::UdpMessageDelegate(QObject *parent)
    : CutCellToolTipDelegate(true, parent)
{ }

void UdpMessageDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem styled(option);
    initStyleOption(&styled, index);
    // Has to follow initStyleOption, which would put the model's own alignment, if it gives one,
    // in place of this.
    styled.displayAlignment = Qt::AlignLeft | Qt::AlignTop;
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &styled, painter, widget);
}

#include "moc_UdpMessageDelegate.cpp"
