#pragma once

#include <QGraphicsView>

// How the painted charts set up their view: antialiased, interactive under a still arrow cursor, zooming around
// the mouse, without scroll bars; the charts move and scale their items themselves.
namespace ChartView {

inline void setUp(QGraphicsView *view, QGraphicsScene *scene)
{
    view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    view->setScene(scene);
    view->setInteractive(true);
    view->setMouseTracking(true);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view->setDragMode(QGraphicsView::NoDrag);
    view->viewport()->setCursor(Qt::ArrowCursor);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace ChartView
