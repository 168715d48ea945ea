#pragma once

#include "desktop/viewkit/CutCellToolTipDelegate.h"

// The rows of syslog and trap messages: text from the top left of tall rows, and the whole message as a tooltip
// when the cell cuts it in width or height.
class UdpMessageDelegate : public CutCellToolTipDelegate
{
    Q_OBJECT

public:
    explicit UdpMessageDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
