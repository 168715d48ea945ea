#pragma once

#include "desktop/widgets/BaseDelegate.h"
#include "desktop/widgets/PriorityStars.h"

// The priority column of sensor, alarm, ticket and library tables: five stars, as many full as the priority.
class TicketListViewDelegate : public BaseDelegate
{
public:
    explicit TicketListViewDelegate(QWidget *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    PriorityStars m_stars;
};
