/*
 * Draws one flow as a closed ribbon between two arcs, joined by curves that bend towards the
 * centre. The rectangle must be set before shape is first called, because the path built then is
 * kept for both hit tests and painting; brush, pens and opacity can still change afterwards.
 */
#include "ChordDiagramCubicGraphicsItem.h"

#include "desktop/charts/ChordDiagramArcGraphicsItem.h"
#include "desktop/widgets/UiHelpers.h"

#include <QPainter>

ChordDiagramCubicGraphicsItem::ChordDiagramCubicGraphicsItem(const QString &source, const QString &destination,
    double sourceStart, double destinationStart, double sourceSpan, double destinationSpan, const QPointF &centre,
    int bandWidth, int index, QGraphicsItem *parent)
    : QGraphicsEllipseItem(parent)
    , m_index(index)
    , m_bandWidth(bandWidth)
    , m_sourceStart(sourceStart)
    , m_destinationStart(destinationStart)
    , m_sourceSpan(sourceSpan)
    , m_destinationSpan(destinationSpan)
    , m_centre(centre)
    , m_source(ChordDiagramArcGraphicsItem::shownName(source))
    , m_destination(destination)
    , m_outlinePen(QColor(Qt::black), 1)
{
    setAcceptHoverEvents(true);
    // Ribbons overlap near the centre, and the low opacity lets those underneath show through.
    setOpacity(0.3);
    setToolTip(plainToolTip(m_source));
}

ChordDiagramCubicGraphicsItem::~ChordDiagramCubicGraphicsItem() = default;

QPainterPath ChordDiagramCubicGraphicsItem::shape() const
{
    // Laid out once, after the view placed the ribbon: the scene asks every chord for its shape at each move of
    // the mouse over the diagram, and the paint uses it too.
    if (!m_prepared) {
        m_path = ribbon();
        m_prepared = true;
    }
    return m_path;
}

QPainterPath ChordDiagramCubicGraphicsItem::ribbon() const
{
    // m_bandWidth is held as a double, so an odd width is halved exactly: 25 gives 12.5.
    const double inset = m_bandWidth / 2;
    const QRectF inner = rect().adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.arcMoveTo(inner, m_destinationStart / 16);
    const QPointF destination = path.currentPosition();
    // The first path only served to find the destination's starting point; a fresh one makes the
    // outline begin at the source.
    path = QPainterPath();
    path.arcMoveTo(inner, m_sourceStart / 16);
    const QPointF source = path.currentPosition();
    path.arcTo(inner, m_sourceStart / 16, m_sourceSpan / 16);
    // Start and span both 0 stand for no destination end, and the curve below then leads from the
    // end of the source's arc straight back to its start. A start of 0 with a span other than 0 is
    // still a real end.
    if (m_destinationStart / 16 != 0 || m_destinationSpan / 16 != 0) {
        path.cubicTo(m_centre, m_centre, destination);
        path.arcTo(inner, m_destinationStart / 16, m_destinationSpan / 16);
    }
    // With both control points on the centre the curve comes close to it without touching: its
    // midpoint is three quarters centre and one eighth of each end.
    path.cubicTo(m_centre, m_centre, source);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

void ChordDiagramCubicGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QPainterPath path = shape();
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->fillPath(path, brush());
    painter->setPen(m_outlinePen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}
