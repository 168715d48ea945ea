#include "SpinnerToolButton.h"

#include "shared/SpinnerWidgetAnimator.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>

SpinnerToolButton::SpinnerToolButton(QWidget *parent)
    : CustomToolButton(parent)
    , m_animator(new SpinnerWidgetAnimator(false, this))
{
    connect(m_animator, &SpinnerWidgetAnimator::frameChanged, this, qOverload<>(&QWidget::update));
}

void SpinnerToolButton::startSpinner()
{
    m_animator->start();
    update();
}

void SpinnerToolButton::stopSpinner()
{
    m_animator->stop();
    update();
}

bool SpinnerToolButton::isSpinning() const
{
    return m_animator->isRunning();
}

void SpinnerToolButton::paintEvent(QPaintEvent *event)
{
    if (!isSpinning()) {
        CustomToolButton::paintEvent(event);
        return;
    }
    // The frame and text stay; the spinner takes the icon's place.
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QRect iconArea = style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this);
    const int side = option.iconSize.height();
    m_animator->setCenter(QPointF(iconArea.left() + side / 2.0 + 4, iconArea.center().y() + 0.5));
    painter.setRenderHint(QPainter::Antialiasing);
    m_animator->paint(&painter);
}
