#include "StatusWidget.h"

#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The margin around the count's text inside its square.
constexpr int statusTextMargin = 4;

} // namespace

StatusWidget::StatusWidget(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void StatusWidget::setStatus(int rawStatus)
{
    m_status = rawStatus;
    setToolTip(statusText(rawStatus));
    update();
}

void StatusWidget::setCount(int count)
{
    m_text = formatCompactNumber(count);
    updateGeometry();
    update();
}

void StatusWidget::setLarge(bool large)
{
    m_inset = large ? 2 : 1;
    updateGeometry();
}

StatusWidget::Geometry StatusWidget::measure(const QString &text) const
{
    const QFontMetrics metrics(font());
    const QRect textRect = metrics.boundingRect(text).adjusted(-statusTextMargin, 0, statusTextMargin, 0);
    const int lineHeight = metrics.height();
    QRect square(0, 0, textRect.width() + m_inset + lineHeight, qMax(lineHeight, textRect.height()));
    square.adjust(0, 0, 2 * m_inset, 2 * m_inset);
    return { square, textRect };
}

QSize StatusWidget::sizeHint() const
{
    return measure(m_text).square.size();
}

QSize StatusWidget::minimumSizeHint() const
{
    return sizeHint();
}

int StatusWidget::drawCount(QPainter *painter, double left, double top, const QString &text, int rawStatus) const
{
    const Geometry geometry = measure(text);
    const QRectF square = QRectF(geometry.square).translated(left, top);
    painter->save();
    painter->setFont(font());
    painter->setPen(Qt::NoPen);
    painter->setBrush(statusColor(rawStatus));
    painter->drawRect(square);
    const int lineHeight = QFontMetrics(font()).height();
    const QRectF icon(square.left() + m_inset, square.center().y() - lineHeight / 2.0, lineHeight, lineHeight);
    painter->drawPixmap(icon.toRect(), statusIconPixmap(rawStatus, lineHeight, lineHeight));
    const QRectF textArea(
        icon.right() + m_inset, square.top(), square.right() - icon.right() - m_inset, square.height());
    painter->setPen(Qt::white);
    painter->drawText(textArea, Qt::AlignCenter, text);
    painter->restore();
    return qRound(square.width());
}

void StatusWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    drawCount(&painter, 0, (height() - sizeHint().height()) / 2.0, m_text, m_status);
}

void StatusWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
