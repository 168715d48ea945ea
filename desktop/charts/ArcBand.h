#pragma once

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRectF>

// The paths of a ring segment, with angles in sixteenths of a degree as QGraphicsEllipseItem takes them.
namespace ArcBand {

// The arc along the ellipse inscribed in the rectangle.
inline QPainterPath centreLine(const QRectF &rect, qreal startAngle, qreal spanAngle)
{
    QPainterPath path;
    path.arcMoveTo(rect, startAngle / 16.0);
    path.arcTo(rect, startAngle / 16.0, spanAngle / 16.0);
    return path;
}

// The band of the given width around the centre line, with flat ends.
inline QPainterPath band(const QRectF &rect, qreal startAngle, qreal spanAngle, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setWidth(width);
    return stroker.createStroke(centreLine(rect, startAngle, spanAngle));
}

} // namespace ArcBand
