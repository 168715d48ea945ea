/*
 * Draws and measures a hop through a temporary, never shown TracerouteListViewItem, which is
 * filled from the model's roles and dropped again, so no widget is kept per row. Both paths fill
 * it the same way, which keeps the measured row in step with the painted one.
 */
#include "TracerouteListViewDelegate.h"

#include "desktop/tools/TracerouteListViewItem.h"
#include "desktop/tools/TracerouteWidget.h"

#include <QPainter>

namespace TracerouteListViewDelegateInternal {
void fill(TracerouteListViewItem &item, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    item.setData(index.data(TracerouteWidget::HostNameRole).toString(),
        index.data(TracerouteWidget::IpAddressRole).toString(), index.data(TracerouteWidget::HopNumberRole).toString());
    item.resize(option.rect.size());
}
} // namespace TracerouteListViewDelegateInternal

void TracerouteListViewDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    TracerouteListViewItem item;
    TracerouteListViewDelegateInternal::fill(item, option, index);
    painter->save();
    painter->translate(option.rect.topLeft());
    // DrawChildren alone leaves out the item's own window background, so the list's background
    // stays visible around the badge and labels.
    item.render(painter, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
    painter->restore();
}

QSize TracerouteListViewDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    TracerouteListViewItem item;
    TracerouteListViewDelegateInternal::fill(item, option, index);
    return item.sizeHint();
}

#include "moc_TracerouteListViewDelegate.cpp"
