#pragma once

#include <QGraphicsItem>
#include <QImage>
#include <QList>
#include <QPainter>
#include <functional>

// The arcs of a large sunburst painted once into an image at the scale they are shown at, a few at a time from the
// event loop: thousands of antialiased arcs with their labels take far longer than a frame to paint, and every hover
// or resize would paint them all again. The arcs themselves then paint nothing; they stay for the mouse and the
// screen reader. Until a picture at a new scale is whole, the last one is shown scaled.
class SunburstRingsPicture : public QGraphicsItem
{
public:
    // The arcs in the order they are drawn, the rectangle they lie in, in this item's coordinates, and the hints
    // the view paints with.
    SunburstRingsPicture(const QList<QGraphicsItem *> &arcs, const QRectF &bounds, QPainter::RenderHints hints,
        QGraphicsItem *parent = nullptr);

    // Starts a picture at this many device pixels per unit of the rings, unless the shown or the pending one has it;
    // returns whether one was started.
    bool setResolution(qreal scale);
    // Paints further arcs while there is time; true once the picture is whole.
    bool paintSome(const std::function<bool()> &timeLeft);
    bool isFinished() const { return m_drawing.isNull(); }

    QRectF boundingRect() const override { return m_bounds; }
    // Not to be found under the mouse: the arcs are.
    QPainterPath shape() const override { return {}; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    const QList<QGraphicsItem *> m_arcs;
    const QRectF m_bounds;
    const QPainter::RenderHints m_hints;
    QImage m_finished;
    QImage m_drawing;
    // The scales of the picture being painted and of the shown one.
    qreal m_scale = 0;
    qreal m_finishedScale = 1;
    qsizetype m_next = 0;
};
