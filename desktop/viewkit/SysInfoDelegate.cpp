#include "desktop/viewkit/SysInfoDelegate.h"

#include "desktop/viewkit/CutCellToolTip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

SysInfoDelegate::SysInfoDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

bool SysInfoDelegate::helpEvent(
    QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!event || !view)
        return false;
    if (event->type() != QEvent::ToolTip)
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    if (showCutCellToolTip(this, event, view, option, index, false))
        return true;
    if (!QAbstractItemDelegate::helpEvent(event, view, option, index))
        QToolTip::hideText();
    return true;
}

void SysInfoDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem styled(option);
    initStyleOption(&styled, index);
    const QVariant colour = index.data(Qt::ForegroundRole);
    if (colour.isValid()) {
        styled.font.setBold(true);
        styled.palette.setColor(QPalette::Text, QColor::fromRgb(QRgb(colour.toUInt())));
    }
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &styled, painter, widget);
}

#include "moc_SysInfoDelegate.cpp"
