#pragma once

#include "desktop/widgets/BaseDelegate.h"
#include "desktop/widgets/PriorityStars.h"

// The sensors table of the multi-server details view: rows of down sensors are tinted, the priority is five stars
// and the focused cell is framed.
class PolyvaneTableDelegate : public BaseDelegate
{
public:
    PolyvaneTableDelegate(int statusColumn, int priorityColumn, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    int statusColumn;
    int priorityColumn;
    PriorityStars stars;
};
