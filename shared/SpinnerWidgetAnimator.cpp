/*
 * Turns a looping 0 to 360 animation into the rotation of a ring. Each value becomes the angle and
 * is announced with frameChanged; the owner then calls paint, which rotates the painter and draws
 * the arcs at fixed start angles. The centre is held twice, in the arc rectangle and as two
 * coordinates, and setCenter keeps them equal.
 */
#include "SpinnerWidgetAnimator.h"

#include <QPainter>
#include <QVariantAnimation>

SpinnerWidgetAnimator::SpinnerWidgetAnimator(bool large, QObject *parent)
    : QObject(parent)
{
    if (large)
        setUp(64, 12);
    else
        setUp(16, 2);
}

SpinnerWidgetAnimator::SpinnerWidgetAnimator(int size, QObject *parent)
    : QObject(parent)
{
    // Integer division: a size of 24 gives a pen 4 wide.
    setUp(size, size / 5);
}

SpinnerWidgetAnimator::~SpinnerWidgetAnimator() = default;

void SpinnerWidgetAnimator::setUp(int side, int penWidth)
{
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0);
    m_animation->setEndValue(360);
    m_animation->setDuration(1500);
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, &SpinnerWidgetAnimator::valueChanged);

    m_angle = 0;
    // QPainter counts arcs in sixteenths of a degree: 1440 / 16 is 90 degrees, so the four start
    // angles, 1440 apart, close the ring.
    m_span = 1440;
    m_centerX = side / 2;
    m_centerY = side / 2;
    // The inset keeps the whole stroke inside the square.
    const int inset = penWidth / 2 + 1;
    // Side 64 with pen 12 gives an inset of 7: the arc's square runs from 7 to 57, and half the
    // stroke reaches out to 1 and 63.
    m_arcRect = QRectF(0, 0, side, side).adjusted(inset, inset, -inset, -inset);

    static const std::array<QColor, 4> colors { { QColor(0, 174, 239), QColor(0, 125, 184), QColor(230, 0, 96),
        QColor(0, 45, 94) } };
    for (size_t i = 0; i < m_pens.size(); ++i) {
        QPen pen;
        pen.setColor(colors[i]);
        pen.setWidth(penWidth);
        pen.setCapStyle(Qt::FlatCap);
        m_pens[i] = pen;
    }
}

void SpinnerWidgetAnimator::paint(QPainter *painter)
{
    painter->save();
    // Moving the origin to the centre and back makes the ring turn in place; a bare rotate would
    // swing it around the painter's origin.
    painter->translate(m_centerX, m_centerY);
    painter->rotate(m_angle);
    painter->translate(-m_centerX, -m_centerY);
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (size_t i = 0; i < m_pens.size(); ++i) {
        painter->setPen(m_pens[i]);
        painter->drawArc(m_arcRect, int(m_startAngles[i]), int(m_span));
    }
    painter->restore();
}

void SpinnerWidgetAnimator::setCenter(const QPointF &center)
{
    m_arcRect.moveCenter(center);
    m_centerX = m_arcRect.center().x();
    m_centerY = m_arcRect.center().y();
}

void SpinnerWidgetAnimator::start()
{
    if (m_animation->state() == QAbstractAnimation::Running)
        return;
    // The animation must survive a stop, because m_animation is used again by later calls.
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

void SpinnerWidgetAnimator::stop()
{
    m_animation->stop();
}

bool SpinnerWidgetAnimator::isRunning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void SpinnerWidgetAnimator::valueChanged(const QVariant &value)
{
    m_angle = value.toDouble();
    emit frameChanged();
}

#include "moc_SpinnerWidgetAnimator.cpp"
