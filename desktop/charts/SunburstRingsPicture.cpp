#include "desktop/charts/SunburstRingsPicture.h"

#include <QStyleOptionGraphicsItem>
#include <cmath>

SunburstRingsPicture::SunburstRingsPicture(
    const QList<QGraphicsItem *> &arcs, const QRectF &bounds, QPainter::RenderHints hints, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , m_arcs(arcs)
    , m_bounds(bounds)
    , m_hints(hints)
{
    for (QGraphicsItem *arc : m_arcs)
        arc->setFlag(QGraphicsItem::ItemHasNoContents);
}

bool SunburstRingsPicture::setResolution(qreal scale)
{
    if (scale <= 0 || qFuzzyCompare(scale, m_scale))
        return false;
    m_scale = scale;
    const QSize size(
        qMax(1, int(std::ceil(m_bounds.width() * scale))), qMax(1, int(std::ceil(m_bounds.height() * scale))));
    m_drawing = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_drawing.fill(Qt::transparent);
    m_next = 0;
    return true;
}

bool SunburstRingsPicture::paintSome(const std::function<bool()> &timeLeft)
{
    if (isFinished())
        return true;
    QPainter painter(&m_drawing);
    painter.setRenderHints(m_hints);
    const QTransform toImage = QTransform::fromScale(m_scale, m_scale).translate(-m_bounds.left(), -m_bounds.top());
    const QStyleOptionGraphicsItem option;
    while (m_next < m_arcs.size() && timeLeft()) {
        QGraphicsItem *arc = m_arcs.at(m_next++);
        painter.setTransform(arc->itemTransform(this) * toImage);
        arc->paint(&painter, &option, nullptr);
    }
    painter.end();
    if (m_next < m_arcs.size())
        return false;
    m_finished = m_drawing;
    m_finishedScale = m_scale;
    m_drawing = QImage();
    update();
    return true;
}

void SunburstRingsPicture::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // At the picture's own size: shown at the scale it was painted at, each of its pixels covers one of the screen,
    // where stretched over the bounds, which its whole pixels overhang, it would be resampled and blurred.
    if (!m_finished.isNull())
        painter->drawImage(QRectF(m_bounds.topLeft(), QSizeF(m_finished.size()) / m_finishedScale), m_finished);
}
