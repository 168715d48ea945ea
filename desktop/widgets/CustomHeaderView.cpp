/*
 * Paints the header's sections and keeps a hover state, built from mouse events, that decides what
 * the next press does. Mouse events go to QHeaderView first; updateHoverState then finds what lies
 * under the pointer, switches the base class between clickable and movable sections, has the
 * sections concerned repainted and picks the cursor. Painting and hit testing share one geometry:
 * the text is placed after the drag icon and the sort icon after the text, so moving one shifts
 * those that follow.
 */
#include "CustomHeaderView.h"

#include "ToolkitResources.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace {

constexpr int headerIconSide = 12;
constexpr int headerGap = 4;
// Two icons of 12 and four gaps of 4: before the drag icon, on both sides of the text, and after
// the sort icon. A change to the icon side or the gap has to be carried over here by hand.
constexpr int headerReserved = 40; // drag icon, sort icon and their gaps

QPixmap headerIcon(const QString &path)
{
    return QIcon(path).pixmap(headerIconSide, headerIconSide, QIcon::Normal, QIcon::Off);
}

} // namespace

CustomHeaderView::CustomHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    initToolkitResources();
    // The mode is read once: icons, brushes and colours stay as chosen here for the life of the
    // header.
    const bool dark = darkModeActive();
    m_dragIcon
        = headerIcon(dark ? QStringLiteral(":/components/drag_icon_dark") : QStringLiteral(":/components/drag_icon"));
    m_sortHintIcon = headerIcon(
        dark ? QStringLiteral(":/components/sort_arrow_up_dark") : QStringLiteral(":/components/sort_arrow_up"));
    m_ascendingIcon = headerIcon(QStringLiteral(":/components/sort_arrow_up_active"));
    m_descendingIcon = headerIcon(QStringLiteral(":/components/sort_arrow_down_active"));
    m_backgroundBrush = QBrush(dark ? QColor(49, 52, 63) : QColor(249, 249, 250));
    m_hoverBrush = QBrush(dark ? QColor(63, 65, 75) : QColor(241, 241, 243));
    m_textColor = dark ? QColor(229, 230, 233) : QColor(49, 52, 63);
    m_lineColor = dark ? QColor(50, 50, 50) : QColor(218, 218, 218);
    // Moves have to arrive with no button held, because the clickable and movable flags must be
    // set before a press: QHeaderView reads them while it handles that press.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Leaves a title at least 80 - 40 = 40 pixels, and keeps the extent in textRect positive for
    // sections of this size or more.
    setMinimumSectionSize(80);
}

// Without a predicate every section counts as sortable. The predicate must also accept -1, which
// updateHoverState passes when the pointer is on no section.
void CustomHeaderView::setSortablePredicate(std::function<bool(int)> predicate)
{
    m_sortable = std::move(predicate);
}

bool CustomHeaderView::isSectionSortable(int logicalIndex) const
{
    return !m_sortable || m_sortable(logicalIndex);
}

void CustomHeaderView::setTitlesWrap(bool wrap)
{
    m_titlesWrap = wrap;
    updateGeometries();
}

// The width a title asks for: its whole line, or its widest word where titles wrap.
int CustomHeaderView::titleAdvance(int logicalIndex) const
{
    const QString text = title(logicalIndex);
    if (!m_titlesWrap)
        return fontMetrics().horizontalAdvance(text);
    // The title's pieces between the places a wrapped line may break, as the painting wraps it: at spaces and after
    // hyphens ("Login-Name").
    int widest = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int start = 0;
    // For "Login-Name" the boundaries are 6 and 10, so "Login-" and "Name" are measured and the
    // wider one wins. Trimming drops the space that a piece ends with before a break; an empty
    // title gives 0.
    while (breaks.toNextBoundary() != -1) {
        const int end = breaks.position();
        widest = qMax(widest, fontMetrics().horizontalAdvance(text.mid(start, end - start).trimmed()));
        start = end;
    }
    return widest;
}

QString CustomHeaderView::title(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

QRect CustomHeaderView::dragIconRect(int logicalIndex) const
{
    const int position = sectionViewportPosition(logicalIndex);
    if (position < 0)
        return {};
    if (orientation() == Qt::Horizontal)
        return { position + headerGap, (height() - headerIconSide) / 2, headerIconSide, headerIconSide };
    return { (width() - headerIconSide) / 2, position + headerGap, headerIconSide, headerIconSide };
}

// In a horizontal section 120 wide at position 0, the drag icon covers 4 to 15 and the text starts
// at 20. A title 50 wide gets min(80, 51) = 51 pixels, up to 70, and the sort icon starts at 75. A
// long title gets 80, up to 99, which puts the sort icon at 104 to 115 with a gap of 4 left.
QRect CustomHeaderView::textRect(int logicalIndex) const
{
    const int size = sectionSize(logicalIndex);
    if (!model() || size <= 0)
        return {};
    const int advance = fontMetrics().horizontalAdvance(title(logicalIndex)) + 1;
    const int extent = qMin(size - headerReserved, advance);
    const QRect drag = dragIconRect(logicalIndex);
    if (orientation() == Qt::Horizontal)
        return { drag.right() + 1 + headerGap, 0, extent, height() };
    return { 0, drag.bottom() + 1 + headerGap, width(), extent };
}

QRect CustomHeaderView::sortIconRect(int logicalIndex) const
{
    const QRect text = textRect(logicalIndex);
    if (text.isNull())
        return {};
    if (orientation() == Qt::Horizontal)
        return { text.right() + 1 + headerGap, (height() - headerIconSide) / 2, headerIconSide, headerIconSide };
    return { (width() - headerIconSide) / 2, text.bottom() + 1 + headerGap, headerIconSide, headerIconSide };
}

QSize CustomHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // The same extra pixel as in textRect: a section of exactly this width has room for its whole
    // unwrapped title, so nothing is elided.
    size.setWidth(titleAdvance(logicalIndex) + 1 + headerReserved);
    // Room for a title on two lines, with the padding of one.
    if (m_titlesWrap)
        size.setHeight(qMax(size.height(), size.height() + fontMetrics().lineSpacing()));
    return size;
}

// Both bands include their end points: a section from 100 to 200 answers at 100 to 104 and at 196
// to 200. The leading band asks for the resize mode of logicalIndex - 1, the trailing one for the
// section's own; section 0 has no leading handle.
bool CustomHeaderView::isOnResizeHandle(int logicalIndex, const QPoint &position) const
{
    const int p = orientation() == Qt::Horizontal ? position.x() : position.y();
    const int start = sectionViewportPosition(logicalIndex);
    const int end = start + sectionSize(logicalIndex);
    if (p >= start && p <= start + headerGap)
        return logicalIndex > 0 && sectionResizeMode(logicalIndex - 1) == QHeaderView::Interactive;
    if (p >= end - headerGap && p <= end)
        return sectionResizeMode(logicalIndex) == QHeaderView::Interactive;
    return false;
}

void CustomHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The geometry helpers answer in viewport coordinates; the painter works in the section's.
    const int offset = sectionViewportPosition(logicalIndex);
    // Zero when rect already lies at the section's viewport position. For a section at 200 painted
    // into a rect that starts at 0, the shift is -200, and the drag icon moves from 204 to 4.
    const QPoint shift = rect.topLeft() - (orientation() == Qt::Horizontal ? QPoint(offset, 0) : QPoint(0, offset));
    const bool hovered = logicalIndex == m_hover.section;
    painter->save();
    painter->fillRect(rect, hovered ? m_hoverBrush : m_backgroundBrush);
    if (hovered)
        painter->drawPixmap(dragIconRect(logicalIndex).translated(shift), m_dragIcon);
    if (model()) {
        const QRect text = textRect(logicalIndex).translated(shift);
        painter->setFont(font());
        painter->setPen(m_textColor);
        const QString whole = title(logicalIndex);
        // Wrapping is used only if the wrapped title fits in both directions; a single word too
        // wide or a third line too many falls back to one elided line.
        const QRect wrapped = fontMetrics().boundingRect(text, Qt::TextWordWrap, whole);
        if (m_titlesWrap && wrapped.width() <= text.width() && wrapped.height() <= text.height()) {
            painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, whole);
        } else {
            const QString elided = fontMetrics().elidedText(whole, Qt::ElideRight, text.width());
            painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, elided);
        }
    }
    const QRect sortIcon = sortIconRect(logicalIndex).translated(shift);
    // The sorted section shows its arrow with or without the pointer on it; the hint arrow appears
    // only under the pointer and only where sorting is possible.
    if (logicalIndex == sortIndicatorSection() && isSortIndicatorShown())
        painter->drawPixmap(sortIcon, sortIndicatorOrder() == Qt::AscendingOrder ? m_ascendingIcon : m_descendingIcon);
    else if (hovered && isSortIndicatorShown() && isSectionSortable(logicalIndex))
        painter->drawPixmap(sortIcon, m_sortHintIcon);
    painter->setPen(m_lineColor);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->restore();
}

// Accepts -1, the hover section when the pointer is on none, and does nothing then.
void CustomHeaderView::repaintSection(int logicalIndex)
{
    if (logicalIndex < 0)
        return;
    const int position = sectionViewportPosition(logicalIndex);
    const int size = sectionSize(logicalIndex);
    viewport()->update(
        orientation() == Qt::Horizontal ? QRect(position, 0, size, height()) : QRect(0, position, width(), size));
}

// A null event means that the pointer has left: the state falls back to section -1 with both flags
// off.
void CustomHeaderView::updateHoverState(QMouseEvent *event)
{
    const QPoint position = event ? event->position().toPoint() : QPoint();
    const int candidate = event ? logicalIndexAt(position) : -1;
    HoverState state;
    if (candidate >= 0 && candidate < count()) {
        state.section = candidate;
        const QRect drag = dragIconRect(candidate);
        state.overDragIcon = position.x() >= drag.left() && position.x() <= drag.left() + drag.width()
            && position.y() >= drag.top() && position.y() <= drag.top() + drag.height();
        state.overResizeHandle = isOnResizeHandle(candidate, position);
    }
    if (state != m_hover) {
        const int previous = m_hover.section;
        // Stored before the repaints are asked for, since paintSection compares against
        // m_hover.section; the previous section needs one too, to lose its hover colour and icons.
        m_hover = state;
        // Over the drag icon a press may move the section but not sort by it; anywhere else it is
        // the other way round.
        setSectionsClickable(isSectionSortable(m_hover.section) && !m_hover.overDragIcon);
        setSectionsMovable(m_hover.overDragIcon);
        repaintSection(previous);
        repaintSection(m_hover.section);
    }
    // Runs even when the state is unchanged: pressing on the drag icon alters only the buttons,
    // yet has to turn the open hand into a closed one.
    updateCursor(event);
}

// The drag icon goes before the resize handle, as the two meet at the pixel 4 after the section's
// start; the pointing hand comes last.
void CustomHeaderView::updateCursor(QMouseEvent *event)
{
    Qt::CursorShape wanted = Qt::ArrowCursor; // none
    if (event && m_hover.overDragIcon)
        wanted = event->buttons().testFlag(Qt::LeftButton) ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    else if (event && m_hover.overResizeHandle)
        wanted = orientation() == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor;
    else if (sectionsClickable())
        wanted = Qt::PointingHandCursor;
    if (wanted == cursor().shape())
        return;
    if (wanted == Qt::ArrowCursor)
        unsetCursor();
    else
        setCursor(wanted);
}

bool CustomHeaderView::event(QEvent *event)
{
    if (event->type() == QEvent::Leave)
        updateHoverState(nullptr);
    return QHeaderView::event(event);
}

void CustomHeaderView::mousePressEvent(QMouseEvent *event)
{
    QHeaderView::mousePressEvent(event);
    updateHoverState(event);
}

void CustomHeaderView::mouseMoveEvent(QMouseEvent *event)
{
    QHeaderView::mouseMoveEvent(event);
    // While a section is moved or resized, the hover state and cursor stay as they were at the press.
    if (!event->buttons().testFlag(Qt::LeftButton))
        updateHoverState(event);
}

void CustomHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class finishes a move or resize first, so the hover state is worked out from the
    // sections' new places.
    QHeaderView::mouseReleaseEvent(event);
    updateHoverState(event);
    viewport()->repaint();
}

#include "moc_CustomHeaderView.cpp"
