#pragma once

#include "BaseDelegate.h"

// The item lists of the maps and reports views: an icon and the item's name per row.
class MapOrReportItemDelegate : public BaseDelegate
{
public:
    MapOrReportItemDelegate(bool isReport, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPixmap itemIcon;
};
