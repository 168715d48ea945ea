/*
 * Draws a wheel of values and turns presses, wheel turns and arrow keys into single steps of the
 * selection. A step starts the time line, whose frames slide the rows; its end rotates the row
 * list, moves the index by one and reports the value. The flag m_animating guards this cycle:
 * input arriving during a step is ignored or merely finishes that step. Geometry is computed
 * lazily, at the first paint or press after a resize.
 */
#include "InfiniteScrollingWidget.h"

#include "WheelAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimeLine>
#include <QTimer>
#include <QWheelEvent>

namespace InfiniteScrollingWidgetInternal {
constexpr int rowCount = 7;
constexpr int middleRow = 3;
} // namespace InfiniteScrollingWidgetInternal

InfiniteScrollingWidget::InfiniteScrollingWidget(QWidget *parent)
    : QWidget(parent)
    , m_timeLine(new QTimeLine(100, this))
    , m_repeatTimer(new QTimer(this))
{
    WheelAccessible::install();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("InfiniteScrollingWidget"));
    resize(124, 108);
    setWindowTitle(QString());
    setMouseTracking(true);
    // Empty placeholders give the list its seven entries, since layOut assigns to them by index.
    for (int i = 0; i < InfiniteScrollingWidgetInternal::rowCount; ++i)
        m_rows.append(QRectF());
    m_repeatTimer->setInterval(50);
    connect(m_repeatTimer, &QTimer::timeout, this, &InfiniteScrollingWidget::repeatTick);
    connect(this, &InfiniteScrollingWidget::startAnimation, m_timeLine, &QTimeLine::start);
    connect(m_timeLine, &QTimeLine::frameChanged, this, &InfiniteScrollingWidget::animateItems);
    connect(m_timeLine, &QTimeLine::finished, this, &InfiniteScrollingWidget::finishedAnimation);
}

void InfiniteScrollingWidget::setValues(const QStringList &values)
{
    m_values = values;
    update();
}

// The selected index is never reduced to the list's range, so it may be negative or large. Adding
// n after the first remainder handles negatives: with 12 values, index 0 and offset -1, -1 % 12 is
// -1, plus 12 gives 11, the last value.
int InfiniteScrollingWidget::wrappedIndex(int offset) const
{
    const int n = int(m_values.size());
    // An empty wheel has no value to wrap to; 0 keeps every caller on safe ground.
    if (n == 0)
        return 0;
    return ((m_selectedIndex + offset) % n + n) % n;
}

int InfiniteScrollingWidget::currentIndex() const
{
    return wrappedIndex(0);
}

QString InfiniteScrollingWidget::currentValue() const
{
    return m_values.isEmpty() ? QString() : m_values.at(currentIndex());
}

QString InfiniteScrollingWidget::rowValue(int row) const
{
    return m_values.isEmpty() ? QString() : m_values.at(wrappedIndex(row - InfiniteScrollingWidgetInternal::middleRow));
}

void InfiniteScrollingWidget::setInvertedWheel(bool inverted)
{
    m_invertedWheel = inverted;
}

void InfiniteScrollingWidget::setSelectedItem(int item)
{
    m_selectedIndex = item;
    update();
}

void InfiniteScrollingWidget::choose(int index)
{
    // A running step has to end before the new index is set; otherwise its end would later shift
    // that index by one.
    if (m_animating)
        completeAnimation();
    setSelectedItem(index);
    reportValue();
}

void InfiniteScrollingWidget::reportValue()
{
    if (m_values.isEmpty())
        return;
    // The user's choice: a screen reader on the wheel says the value it came to.
    QAccessibleValueChangeEvent told(this, currentValue().toInt());
    QAccessible::updateAccessibility(&told);
    emit valueChanged(currentValue());
}

QRectF InfiniteScrollingWidget::rowRect(int top) const
{
    return QRectF(0, top, width(), height() / 6);
}

// Spreads seven rows over six row heights, so the outer two are half cut off. At height 108 a row
// is 18 high and the tops are -9, 9, 27, 45, 63, 81 and 99, which centres the middle row at 54.
// The time line runs from 0 to 18, so its last frame equals one full row.
void InfiniteScrollingWidget::layOut()
{
    const int h = height();
    m_timeLine->setFrameRange(0, h / 6);
    m_baseTops.clear();
    for (int i = 0; i < InfiniteScrollingWidgetInternal::rowCount; ++i) {
        const int top = h * i / 6 - h / 12;
        m_rows[i] = rowRect(top);
        m_baseTops.append(top);
    }
    m_firstRow = m_rows.at(0);
    m_middleRow = m_rows.at(3);
    m_lastRow = m_rows.at(6);
    m_laidOut = true;
    m_resized = false;
}

void InfiniteScrollingWidget::step(int direction)
{
    m_direction = direction;
    emit startAnimation();
    m_animating = true;
}

// Positions are computed from the saved base tops, not from the previous frame, so skipped frames
// cause no drift. Direction 1 moves rows up: at frame 9 a row with top 45 stands at 36.
void InfiniteScrollingWidget::animateItems(int value)
{
    for (int i = 0; i < m_rows.size() && i < m_baseTops.size(); ++i)
        m_rows[i].moveTop(m_baseTops.at(i) - value * m_direction);
    update();
}

void InfiniteScrollingWidget::finishedAnimation()
{
    const int h = height();
    // After an upward slide the first row has left the view; dropping it and adding one at the
    // bottom restores the resting layout, while the higher index keeps each text where it was
    // seen.
    if (m_direction > 0) {
        m_rows.removeFirst();
        m_rows.append(rowRect(h - h / 12));
        ++m_selectedIndex;
    } else if (m_direction < 0) {
        m_rows.insert(0, rowRect(-(h / 12) + 1));
        // Index 7 exists only because a row was just inserted at the front; it is the one that
        // slid out at the bottom.
        m_rows.removeAt(7);
        --m_selectedIndex;
    }
    update();
    // Cleared before the value is reported, so a listener that calls choose does not try to finish
    // this step again.
    m_animating = false;
    reportValue();
}

void InfiniteScrollingWidget::completeAnimation()
{
    const int endFrame = m_timeLine->endFrame();
    // Stopping the time line does not emit finished, so the step ends exactly once.
    m_timeLine->stop();
    for (int i = 0; i < m_rows.size() && i < m_baseTops.size(); ++i)
        m_rows[i].moveTop(m_baseTops.at(i) - endFrame * m_direction);
    finishedAnimation();
}

// Ticks come every 50 ms while a step lasts 100 ms, so while the button is held one tick completes
// the running step and the next starts another in the same direction: about one value per 100 ms.
void InfiniteScrollingWidget::repeatTick()
{
    if (m_animating) {
        completeAnimation();
        return;
    }
    emit startAnimation();
    m_animating = true;
}

void InfiniteScrollingWidget::paintEvent(QPaintEvent *)
{
    using namespace InfiniteScrollingWidgetInternal;
    if (!m_laidOut || m_resized)
        layOut();
    QPainter painter(this);
    m_width = width();
    m_background = QRectF(0, 0, m_width - 1, height() - 1);
    painter.fillRect(m_background, m_backgroundColor);
    if (!m_values.isEmpty()) {
        for (int j = 0; j < rowCount; ++j) {
            painter.setPen(Qt::NoPen);
            // The middle row, which holds the current value, is not highlighted, nor is any row
            // while the wheel moves.
            const bool hoverRow = j == m_hoveredRow && !m_animating && j != middleRow;
            painter.fillRect(m_rows.at(j), hoverRow ? m_hoverColor : m_backgroundColor);
            // Laid once per row on purpose: the accumulated tint is the band's intended strength.
            painter.fillRect(m_middleRow, QColor(131, 208, 245, 30));
            painter.setPen(QPen(m_textColor));
            painter.drawText(m_rows.at(j), Qt::AlignCenter, rowValue(j));
        }
    }
    const int h = height();
    if (!m_values.isEmpty() && m_hovered) {
        // Painted after the rows, so the grey strips cover the outer values and act as the up and
        // down buttons that mousePressEvent tests for.
        painter.fillRect(m_firstRow, QColor(227, 227, 227));
        painter.fillRect(m_lastRow, QColor(227, 227, 227));
        painter.setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        const int half = m_width / 2;
        painter.drawLine(half - 5, 5, half, 2);
        painter.drawLine(half, 2, half + 5, 5);
        painter.drawLine(half - 5, h - 5, half, h - 2);
        painter.drawLine(half, h - 2, half + 5, h - 5);
    }
    if (m_focused)
        painter.setPen(QPen(QBrush(QColor(200, 200, 200)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    else
        painter.setPen(QPen(QBrush(QColor(242, 242, 242)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_background);
}

void InfiniteScrollingWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_animating)
        return;
    if (!m_laidOut || m_resized)
        layOut();
    const QPointF point = QPointF(event->position().toPoint());
    if (m_firstRow.contains(point)) {
        step(-1);
        m_repeatTimer->start();
    } else if (m_lastRow.contains(point)) {
        step(1);
        m_repeatTimer->start();
    } else if (m_rows.at(1).contains(point)) {
        // Row 1 lies two values above the middle. The first step is completed at once so that the
        // second can start; only the second is seen sliding, but both values are reported.
        step(-1);
        completeAnimation();
        step(-1);
    } else if (m_rows.at(2).contains(point)) {
        step(-1);
    } else if (m_rows.at(4).contains(point)) {
        step(1);
    } else if (m_rows.at(5).contains(point)) {
        step(1);
        completeAnimation();
        step(1);
    }
}

void InfiniteScrollingWidget::mouseReleaseEvent(QMouseEvent *)
{
    // Only the repeating ends here; a step already under way still runs to its end.
    m_repeatTimer->stop();
}

void InfiniteScrollingWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Starting from the present row means that a position outside all rows leaves the highlight
    // unchanged.
    int hovered = m_hoveredRow;
    for (int j = 0; j < m_rows.size(); ++j) {
        if (m_rows.at(j).contains(event->position()))
            hovered = j;
    }
    if (hovered != m_hoveredRow) {
        m_hoveredRow = hovered;
        update();
    }
}

void InfiniteScrollingWidget::wheelEvent(QWheelEvent *event)
{
    // A turn during a step only completes that step and does not add one of its own.
    if (m_animating) {
        completeAnimation();
        return;
    }
    // A positive delta selects the previous value, unless the wheel is inverted.
    int direction = event->angleDelta().y() > 0 ? -1 : 1;
    if (m_invertedWheel)
        direction = -direction;
    step(direction);
}

void InfiniteScrollingWidget::keyPressEvent(QKeyEvent *event)
{
    if (m_animating) {
        completeAnimation();
        return;
    }
    if (event->key() == Qt::Key_Up)
        step(-1);
    else if (event->key() == Qt::Key_Down)
        step(1);
}

void InfiniteScrollingWidget::focusInEvent(QFocusEvent *)
{
    m_focused = true;
    update();
}

void InfiniteScrollingWidget::focusOutEvent(QFocusEvent *)
{
    m_focused = false;
    update();
}

void InfiniteScrollingWidget::enterEvent(QEnterEvent *)
{
    // Taking the focus on entry lets the arrow keys work on the wheel under the pointer without a
    // click.
    setFocus();
    m_hovered = true;
    update();
}

void InfiniteScrollingWidget::leaveEvent(QEvent *)
{
    m_focused = false;
    m_hovered = false;
    m_hoveredRow = -1;
    update();
}

void InfiniteScrollingWidget::resizeEvent(QResizeEvent *)
{
    // The row geometry is left stale here; the next paint or press sees the flag and calls layOut.
    m_resized = true;
}

#include "moc_InfiniteScrollingWidget.cpp"
