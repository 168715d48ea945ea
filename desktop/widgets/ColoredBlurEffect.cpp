#include "ColoredBlurEffect.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

QT_BEGIN_NAMESPACE
// Qt's own image blur, exported by QtWidgets for its blur effects.
Q_WIDGETS_EXPORT void qt_blurImage(
    QPainter *painter, QImage &blurImage, qreal radius, bool quality, bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

namespace ColoredBlurEffectInternal {

// How far the blur reaches beyond the widget, for a blur radius.
qreal blurMargin(qreal radius)
{
    return 2.5 * radius + 1;
}

// The uniform scale of a transform, or 0 when it scales the axes differently or rotates.
qreal uniformScale(const QTransform &transform)
{
    if (transform.type() > QTransform::TxScale || !qFuzzyCompare(transform.m11(), transform.m22()))
        return 0;
    return transform.m11();
}

} // namespace ColoredBlurEffectInternal

ColoredBlurEffect::ColoredBlurEffect(QObject *parent)
    : QGraphicsEffect(parent)
    , m_tintColor(3, 27, 69, 190)
{ }

QRectF ColoredBlurEffect::boundingRectFor(const QRectF &rect) const
{
    const qreal margin = ColoredBlurEffectInternal::blurMargin(m_blurRadius);
    return rect.adjusted(-margin, -margin, margin, margin);
}

void ColoredBlurEffect::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pixmap.isNull() || !painter->isActive())
        return;
    if (m_blurRadius <= 1) {
        painter->drawPixmap(offset, pixmap);
        return;
    }

    qreal radius = 2.5 * m_blurRadius;
    const qreal scale = ColoredBlurEffectInternal::uniformScale(painter->worldTransform());
    if (scale > 0)
        radius /= scale;

    // The whole padded picture is blurred, so the blur can spread into the padding.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);

    const QTransform worldTransform = painter->worldTransform();
    painter->translate(offset);
    {
        QPainter tint(&image);
        tint.setRenderHint(QPainter::Antialiasing);
        tint.setPen(Qt::NoPen);
        tint.fillRect(image.rect(), m_tintColor);
    }
    qt_blurImage(painter, image, radius, false, false);
    painter->setWorldTransform(worldTransform);
}

void ColoredBlurEffect::followWindowBlocking(const QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked)
        setEnabled(true);
    else if (event->type() == QEvent::WindowUnblocked)
        setEnabled(false);
}

#include "moc_ColoredBlurEffect.cpp"
