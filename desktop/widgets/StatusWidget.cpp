/*
 * Measures and paints a status square, for the widget itself and for callers that pass their own
 * painter, position, text and status. squareGeometry gives the sizes that both sizeHint and
 * paintSquare use, so the room asked for matches what is drawn. Set the status before the count:
 * setCount builds the tool tip from the current status and asks for the repaint, while setStatus
 * only stores its value.
 */
#include "StatusWidget.h"

#include "StatusPresentation.h"
#include "UiHelpers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

StatusWidget::StatusWidget(QWidget *parent)
    : QWidget(parent)
    , m_squareFont(QApplication::font("QLabel"))
{ }

void StatusWidget::setCount(int count)
{
    m_countText = formatCompactNumber(count);
    updateToolTip(count);
    updateGeometry();
    update();
}

void StatusWidget::setStatus(int status)
{
    m_status = status;
}

void StatusWidget::setWidePadding(bool wide)
{
    m_widePadding = wide;
}

void StatusWidget::setUniformWidth(bool uniform)
{
    m_uniformWidth = uniform;
}

// A status without a case here keeps the tool tip that was set before.
void StatusWidget::updateToolTip(int count)
{
    QString name;
    switch (m_status) {
    case 1:
        name = tr("Unknown");
        break;
    case 3:
        name = tr("Up");
        break;
    case 4:
        name = tr("Warning");
        break;
    case 5:
        name = tr("Down");
        break;
    case 7:
        name = tr("Paused");
        break;
    case 10:
        name = tr("Unusual");
        break;
    case 13:
        name = tr("Down (Acknowledged)");
        break;
    case 14:
        name = tr("Down (Partial)");
        break;
    default:
        return;
    }
    setToolTip(QString::number(count) + QLatin1Char(' ') + name);
}

// With padding 2, a font height of 16 and a text 20 wide and no taller than the font, the text box
// becomes 28 wide and the square 28 + 2 + 16 plus 2 on each side: 50 x 20.
StatusWidget::Geometry StatusWidget::squareGeometry(const QString &text) const
{
    const QFontMetrics metrics(m_squareFont);
    const int d = padding();
    QString measured = text;
    if (m_uniformWidth)
        measured = text.size() <= 4 ? QStringLiteral("8888") : QStringLiteral("888888");
    QRect t = metrics.boundingRect(measured);
    const int fh = metrics.height();
    t.adjust(-4, 0, 4, 0);
    const QRect outer = QRect(0, 0, t.width() + d + fh, qMax(fh, t.height())).adjusted(-d, -d, d, d);
    return { outer, t };
}

// The painter must already carry the font the square is measured with, as paintEvent sets it. The
// returned width lets a caller place something beside the square.
int StatusWidget::paintSquare(QPainter *painter, qreal x, qreal y, const QString &text, int status) const
{
    const int fh = QFontMetrics(m_squareFont).height();
    const int d = padding();
    const Geometry geometry = squareGeometry(text);
    QRectF outer(geometry.outer);
    outer.moveTo(x, y);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(statusColor(status));
    painter->drawRect(outer);
    painter->restore();

    QRectF icon(outer.x() + d, outer.y(), fh, fh);
    icon.moveCenter(QPointF(icon.center().x(), outer.center().y()));
    painter->drawPixmap(icon.toRect(), statusIconPixmap(status, fh, fh));

    QRectF textBox(geometry.text);
    // In the example of squareGeometry, at x = 0, the icon spans 2 to 18 and the text box 20 to
    // 48, leaving the padding of 2 before the edge at 50.
    textBox.moveLeft(icon.right() + d);
    textBox.moveCenter(QPointF(textBox.center().x(), outer.center().y()));
    painter->save();
    painter->setPen(Qt::white);
    painter->drawText(textBox, Qt::AlignHCenter | Qt::AlignVCenter, text);
    painter->restore();
    return qRound(outer.width());
}

QSize StatusWidget::sizeHint() const
{
    return squareGeometry(m_countText).outer.size();
}

void StatusWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void StatusWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setFont(m_squareFont);
    paintSquare(&painter, event->rect().x(), event->rect().y(), m_countText, m_status);
}

#include "moc_StatusWidget.cpp"
