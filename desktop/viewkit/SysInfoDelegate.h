#pragma once

#include "desktop/viewkit/CutCellToolTipDelegate.h"

// The rows of a device's system information: rows the model marks with a colour are emphasised, and a cell cut in
// width shows its whole text as a tooltip.
class SysInfoDelegate : public CutCellToolTipDelegate
{
    Q_OBJECT

public:
    explicit SysInfoDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
