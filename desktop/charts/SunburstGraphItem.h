#pragma once

#include <QGraphicsPixmapItem>
#include <QPen>

// A graph image beside the sunburst, framed in the theme's colour and in a darker one under the mouse.
class SunburstGraphItem : public QGraphicsPixmapItem
{
public:
    explicit SunburstGraphItem(const QPixmap &pixmap, QGraphicsItem *parent = nullptr);

    bool isHovered() const { return m_hovered; }
    // The pen the frame is drawn with now.
    QPen framePen() const { return m_hovered ? m_hoverPen : m_framePen; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    bool m_hovered = false;
    QPen m_hoverPen;
    QPen m_framePen;
};
