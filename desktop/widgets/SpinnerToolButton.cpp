/*
 * Switches the button between its normal face and the spinner: while the animator runs, paintEvent
 * lets it draw alone, and each frame it reports asks for a repaint.
 */
#include "SpinnerToolButton.h"

#include "shared/SpinnerWidgetAnimator.h"

#include <QPainter>

SpinnerToolButton::SpinnerToolButton(QWidget *parent)
    : CustomToolButton(parent)
    , m_animator(new SpinnerWidgetAnimator(false, this))
{
    connect(m_animator, &SpinnerWidgetAnimator::frameChanged, this, &SpinnerToolButton::frameChanged);
}

void SpinnerToolButton::startSpinner()
{
    m_animator->start();
}

void SpinnerToolButton::stopSpinner()
{
    m_animator->stop();
    // A stopped animator no longer drives repaints, so this one brings the normal face back.
    update();
}

bool SpinnerToolButton::isSpinning() const
{
    return m_animator->isRunning();
}

void SpinnerToolButton::frameChanged()
{
    update();
}

void SpinnerToolButton::paintEvent(QPaintEvent *event)
{
    if (!m_animator->isRunning()) {
        CustomToolButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    m_animator->paint(&painter);
}

void SpinnerToolButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // QRectF keeps the true middle: 10 for a width of 20, where QRect::center() gives 9.
    m_animator->setCenter(QRectF(rect()).center());
}

#include "moc_SpinnerToolButton.cpp"
