/*
 * Paints a scene into an image in short slices run by a zero-interval timer, so that the event
 * loop gets its turn between them. restart marks a new picture as due and asks for a repaint;
 * paint shows what there is and starts the timer; paintSlice then sets up the new picture and
 * draws items until its time is up. m_pending holds bare item pointers between slices, so restart
 * has to be called before items are deleted.
 */
#include "desktop/charts/SlicedSceneFrame.h"

#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

SlicedSceneFrame::SlicedSceneFrame(QGraphicsView *view)
    : QObject(view)
    , m_view(view)
{
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, &SlicedSceneFrame::paintSlice);
}

QImage SlicedSceneFrame::freshImage() const
{
    // Sized in device pixels: a viewport of 800 by 600 at a ratio of 1.5 gives an image of 1200 by
    // 900.
    const qreal ratio = m_view->viewport()->devicePixelRatioF();
    QImage image(m_view->viewport()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

void SlicedSceneFrame::paint(QPainter *painter)
{
    // The viewport paints its own background into the picture, through this very paint.
    if (m_paintingBackground)
        return;
    const QImage &shown = !m_finished.isNull() ? m_finished : m_drawing;
    const QImage fresh = freshImage();
    if (shown.size() != fresh.size() || shown.devicePixelRatio() != fresh.devicePixelRatio())
        m_restartDue = true;
    // Started from the event loop: the viewport paints its background into the new picture, which it cannot do
    // inside its own paint.
    if (m_restartDue && !m_slice.isActive())
        m_slice.start();
    if (!shown.isNull())
        painter->drawImage(QPointF(0, 0), shown);
}

void SlicedSceneFrame::restart()
{
    // Dropped here and not at the next start, since the items may be deleted before the event loop
    // runs again.
    m_pending.clear();
    m_slice.stop();
    m_restartDue = true;
    m_view->viewport()->update();
}

void SlicedSceneFrame::start()
{
    m_restartDue = false;
    m_drawing = freshImage();
    m_drawing.fill(Qt::transparent);
    m_paintingBackground = true;
    m_view->viewport()->render(&m_drawing, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    m_paintingBackground = false;
    m_pending = m_view->scene() ? m_view->scene()->items(Qt::AscendingOrder) : QList<QGraphicsItem *>();
    m_next = 0;
    // A finished picture of another size is dropped, so paint shows the new one while it grows.
    if (m_finished.size() != m_drawing.size())
        m_finished = QImage();
}

void SlicedSceneFrame::paintItem(QPainter *painter, QGraphicsItem *item) const
{
    const qreal opacity = item->effectiveOpacity();
    if (!item->isVisible() || qFuzzyIsNull(opacity) || (item->flags() & QGraphicsItem::ItemHasNoContents))
        return;
    painter->setWorldTransform(item->deviceTransform(m_view->viewportTransform()));
    painter->setOpacity(opacity);
    QStyleOptionGraphicsItem option;
    option.initFrom(m_view->viewport());
    // initFrom copies the viewport's own focus and hover state, which says nothing about the item.
    option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (item->isSelected())
        option.state |= QStyle::State_Selected;
    option.exposedRect = item->boundingRect();
    item->paint(painter, &option, m_view->viewport());
}

void SlicedSceneFrame::paintSlice()
{
    if (m_restartDue)
        start();
    QPainter painter(&m_drawing);
    painter.setRenderHints(m_view->renderHints());
    QElapsedTimer slice;
    slice.start();
    // The clock is read between items, so one slow item can overrun the slice; an empty scene
    // falls through and finishes at once.
    while (m_next < m_pending.size() && slice.elapsed() < SliceMs)
        paintItem(&painter, m_pending.at(m_next++));
    painter.end();
    if (m_next < m_pending.size()) {
        m_slice.start();
        // The first picture grows in view; a later one waits until it is whole.
        if (m_finished.isNull())
            m_view->viewport()->update();
        return;
    }
    m_pending.clear();
    m_finished = m_drawing;
    m_view->viewport()->update();
    emit finished();
}

#include "moc_SlicedSceneFrame.cpp"
