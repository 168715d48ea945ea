#include "desktop/viewkit/UdpMessageDelegate.h"

#include "desktop/viewkit/CutCellToolTip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

UdpMessageDelegate::UdpMessageDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

bool UdpMessageDelegate::helpEvent(
    QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!event || !view)
        return false;
    if (event->type() != QEvent::ToolTip)
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    if (showCutCellToolTip(this, event, view, option, index, true))
        return true;
    if (!QAbstractItemDelegate::helpEvent(event, view, option, index))
        QToolTip::hideText();
    return true;
}

void UdpMessageDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem styled(option);
    initStyleOption(&styled, index);
    styled.displayAlignment = Qt::AlignLeft | Qt::AlignTop;
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &styled, painter, widget);
}

#include "moc_UdpMessageDelegate.cpp"
