/*
 * Paints several blurred, tinted copies of a widget's silhouette and then the widget itself over
 * them. addShadow fills the list that both boundingRectFor and draw walk; the first shadow added
 * lies lowest. The bounding rectangle matters to drawing too, as the source pixmap is padded to it
 * and the shadows get their room from that padding.
 */
#include "MultipleShadowsEffect.h"

#include <QImage>
#include <QPainter>

// Qt's own image blur, exported by the widgets module for its graphics effects.
QT_BEGIN_NAMESPACE
Q_WIDGETS_EXPORT void qt_blurImage(
    QPainter *p, QImage &blurImage, qreal radius, bool quality, bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

MultipleShadowsEffect::MultipleShadowsEffect(QObject *parent)
    : QGraphicsDropShadowEffect(parent)
{ }

MultipleShadowsEffect::~MultipleShadowsEffect() = default;

void MultipleShadowsEffect::addShadow(const Shadow &shadow)
{
    m_shadows.append(shadow);
    // Qt has to be told whenever the result of boundingRectFor changes.
    updateBoundingRect();
}

QRectF MultipleShadowsEffect::boundingRectFor(const QRectF &sourceRect) const
{
    QRectF result = sourceRect;
    for (const Shadow &shadow : m_shadows) {
        const double r = shadow.blurRadius;
        // Offset first, then blur on all sides: a 100 x 50 source at the origin with offset (0, 4)
        // and radius 10 grows to x -10..110, y -6..64.
        result |= sourceRect.translated(shadow.offset).adjusted(-r, -r, r, r);
    }
    return result;
}

void MultipleShadowsEffect::draw(QPainter *painter)
{
    if (m_shadows.isEmpty()) {
        drawSource(painter);
        return;
    }
    QPoint position;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &position, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull())
        return;

    const QTransform savedTransform = painter->worldTransform();
    // The pixmap and its position are in device coordinates, so the painter's own transform must
    // not be applied again.
    painter->setWorldTransform(QTransform());
    for (const Shadow &shadow : qAsConst(m_shadows)) {
        QImage shape(source.size(), QImage::Format_ARGB32_Premultiplied);
        shape.setDevicePixelRatio(source.devicePixelRatio());
        // A new QImage holds uninitialised pixels, which would otherwise show up in the blur.
        shape.fill(0);
        {
            QPainter shapePainter(&shape);
            shapePainter.setCompositionMode(QPainter::CompositionMode_Source);
            shapePainter.drawPixmap(shadow.offset, source);
        }
        QImage blurred(source.size(), QImage::Format_ARGB32_Premultiplied);
        blurred.setDevicePixelRatio(source.devicePixelRatio());
        blurred.fill(0);
        {
            QPainter blurPainter(&blurred);
            qt_blurImage(&blurPainter, shape, shadow.blurRadius, false, true);
        }
        {
            QPainter tintPainter(&blurred);
            // SourceIn keeps the blurred alpha and takes the colour from the fill: half-covered
            // pixels under a colour of 20% opacity end at 10%.
            tintPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tintPainter.fillRect(blurred.rect(), shadow.color);
        }
        painter->drawImage(QPointF(position), blurred);
    }
    painter->drawPixmap(position, source);
    painter->setWorldTransform(savedTransform);
}

#include "moc_MultipleShadowsEffect.cpp"
