/*
 * Paints a badge on top of the normal tool button. updateBadgeGeometry() turns the text, font,
 * button style, position and size into three rectangles, and paintEvent() only draws them.
 * Position is merely stored by its setter and counts from the next computation, so it should be
 * set before the text or font size.
 */
#include "BadgedToolButton.h"

#include <QPainter>

BadgedToolButton::BadgedToolButton(QWidget *parent)
    : QToolButton(parent)
    , m_font(font())
{ }

void BadgedToolButton::setBadgeText(const QString &text)
{
    m_text = text;
    // An empty text keeps the last rectangles. Whether the badge is drawn is decided by
    // setBadgeVisible() alone.
    if (!text.isEmpty())
        updateBadgeGeometry();
    // Tells the parent layout to ask again for minimumSizeHint(), which depends on the text's
    // width.
    updateGeometry();
}

void BadgedToolButton::setBadgeColors(const QColor &badge, const QColor &ring, const QColor &text)
{
    m_badgeBrush = QBrush(badge);
    m_ringBrush = QBrush(ring);
    m_textColor = text;
}

void BadgedToolButton::setBadgeFontSize(int pointSize)
{
    m_font.setPointSize(pointSize);
    updateBadgeGeometry();
}

void BadgedToolButton::setBadgeVisible(bool visible)
{
    m_visible = visible;
    update();
}

void BadgedToolButton::setBadgePosition(int position)
{
    m_position = position;
}

void BadgedToolButton::setBadgeShape(int shape)
{
    m_shape = shape;
}

void BadgedToolButton::updateBadgeGeometry()
{
    m_textRect = QFontMetrics(m_font).boundingRect(m_text);
    m_badgeRect = m_textRect;
    if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
        // A text of 10 x 12 gives a badge of 18 x 14, centred in height and ending 4 pixels before
        // the right edge. This style has no ring, so its rectangle is made empty.
        m_badgeRect.adjust(-4, -1, 4, 1);
        m_badgeRect.moveCenter(rect().center());
        m_badgeRect.moveRight(width() - 4);
        m_ringRect = QRect(0, 0, -1, -1);
    } else {
        // Here the same text of 10 x 12 gives a badge of 18 x 20 and a ring of 20 x 22. In a
        // button 40 wide with an icon 20 wide, the badge starts at x = 20.
        m_badgeRect.adjust(-4, -4, 4, 4);
        m_badgeRect.moveTopLeft(QPoint(width() - iconSize().width(), rect().center().y() - m_badgeRect.height() / 2));
        m_ringRect = m_badgeRect.adjusted(-1, -1, 1, 1);
        m_ringRect.moveCenter(m_badgeRect.center());
    }
    switch (m_position) {
    case TopLeft:
        m_badgeRect.moveTo(0, 0);
        m_ringRect.moveTo(0, 0);
        break;
    case TopRight:
        m_badgeRect.moveTo(m_badgeRect.center().x() - m_badgeRect.width() / 2 + 4, 0);
        m_ringRect.moveTo(m_ringRect.center().x() - m_badgeRect.width() / 2 + 4, 0);
        break;
    case BottomLeft:
        m_badgeRect.moveTo(m_badgeRect.width() / 3, height() / 2);
        m_ringRect.moveTo(m_ringRect.width() / 3, height() / 2);
        break;
    case BottomRight:
        m_badgeRect.moveTo(m_badgeRect.center().x() - m_badgeRect.width() / 2 + 6, height() / 2);
        m_ringRect.moveTo(m_ringRect.center().x() - m_badgeRect.width() / 2 + 6, height() / 2);
        break;
    // The initial -1 ends here and keeps the place computed above.
    default:
        break;
    }
    // Comes last, because the switch may have moved the badge and the text has to follow it.
    m_textRect.moveCenter(m_badgeRect.center());
}

QSize BadgedToolButton::minimumSizeHint() const
{
    QSize hint = QToolButton::minimumSizeHint();
    // Beside the icon the badge needs room of its own: a text 10 wide adds 14. In the other styles
    // it lies over the button and adds nothing.
    if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        hint.rwidth() += m_textRect.width() + 4;
    return hint;
}

// The radius counts only for the rounded shape.
void BadgedToolButton::drawShape(QPainter &painter, const QRect &rect, int radius, bool rounded) const
{
    if (rounded)
        painter.drawRoundedRect(rect, radius, radius);
    else
        painter.drawEllipse(rect);
}

void BadgedToolButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (!m_visible)
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    const bool besideIcon = toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
    const bool knownShape = m_shape == Ellipse || m_shape == RoundedRect;
    // The ring is drawn first and the badge over it, which leaves just a rim in view. A shape
    // value outside the enum draws neither, only the text.
    if (!besideIcon && knownShape) {
        painter.setBrush(m_ringBrush);
        drawShape(painter, m_ringRect, 8, m_shape == RoundedRect);
    }
    painter.setBrush(m_badgeBrush);
    if (besideIcon)
        drawShape(painter, m_badgeRect, 4, true);
    else if (knownShape)
        drawShape(painter, m_badgeRect, 8, m_shape == RoundedRect);
    painter.setPen(m_textColor);
    painter.setFont(m_font);
    painter.drawText(m_textRect, Qt::AlignCenter, m_text);
}

void BadgedToolButton::resizeEvent(QResizeEvent *)
{
    // The rectangles are derived from the button's width and height, so a new size makes them
    // stale.
    updateBadgeGeometry();
}
