/*
 * Draws a pixmap with a thin frame whose pen follows the hover flag; the enter and leave handlers
 * set the flag and request a repaint. The frame colour is picked from the theme at construction,
 * so an existing item keeps it when the theme changes.
 */
#include "SunburstGraphItem.h"

#include "desktop/widgets/theme/ThemeMode.h"

#include <QPainter>

SunburstGraphItem::SunburstGraphItem(const QPixmap &pixmap, QGraphicsItem *parent)
    : QGraphicsPixmapItem(pixmap, parent)
    , m_hoverPen(QColor(0xa9a9a9), 1)
    , m_framePen(darkModeActive() ? QColor(0x525251) : QColor(0xd6d7d8), 1)
{
    setAcceptHoverEvents(true);
    // The whole rectangle reacts to the mouse, transparent pixels included.
    setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
}

void SunburstGraphItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QGraphicsPixmapItem::paint(painter, option, widget);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(framePen());
    painter->drawRect(boundingRect());
}

void SunburstGraphItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = true;
    QGraphicsPixmapItem::hoverEnterEvent(event);
    update();
}

void SunburstGraphItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_hovered = false;
    QGraphicsPixmapItem::hoverLeaveEvent(event);
    update();
}
