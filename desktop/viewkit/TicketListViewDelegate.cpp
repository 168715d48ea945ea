#include "desktop/viewkit/TicketListViewDelegate.h"

#include "desktop/model/ObjectRoles.h"

#include <QPainter>

TicketListViewDelegate::TicketListViewDelegate(QWidget *parent)
    : BaseDelegate(parent)
    , m_stars(priorityStarPixmaps())
{ }

void TicketListViewDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int priority = index.data(ObjectRoles::ObjectRole).toInt();
    painter->save();
    QStyledItemDelegate::paint(painter, option, index);
    // A column narrower than the stars cuts them, rather than letting them cover the next column's text.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    m_stars.paint(painter, option, priority);
    painter->restore();
}

QSize TicketListViewDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_stars.sizeHint();
}
