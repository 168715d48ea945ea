/*
 * Ties an animator to a widget: each new frame asks for a repaint, and the paint event has the
 * animator draw the ring at its current angle. A stopped spinner that stays visible still paints
 * its arcs where they last stood.
 */
#include "SpinnerWidget.h"

#include "SpinnerWidgetAnimator.h"

#include <QPainter>

SpinnerWidget::SpinnerWidget(QWidget *parent, bool large)
    : QWidget(parent)
{
    setMinimumSize(large ? QSize(64, 64) : QSize(16, 16));
    m_animator = new SpinnerWidgetAnimator(large, this);
    connectAnimator();
}

SpinnerWidget::SpinnerWidget(int size, QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(size, size);
    m_animator = new SpinnerWidgetAnimator(size, this);
    connectAnimator();
}

void SpinnerWidget::connectAnimator()
{
    connect(m_animator, &SpinnerWidgetAnimator::frameChanged, this, &SpinnerWidget::animationFrameChanged);
}

void SpinnerWidget::start()
{
    m_animator->start();
}

void SpinnerWidget::stop()
{
    m_animator->stop();
}

void SpinnerWidget::animationFrameChanged()
{
    update();
}

void SpinnerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_animator->paint(&painter);
}

void SpinnerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The centre of an integer rectangle rounds down: a 64 by 64 widget gives (31, 31), not the 32
    // the animator starts with.
    m_animator->setCenter(QPointF(rect().center()));
}

#include "moc_SpinnerWidget.cpp"
