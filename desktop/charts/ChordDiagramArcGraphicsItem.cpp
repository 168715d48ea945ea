/*
 * Paints one band of the ring with its percentage, and works out where the name belongs without
 * drawing it. The rectangle and the pen's width have to be set before the first paint, when
 * prepare computes the path and the percentage label once and keeps them. placeNameLabel and
 * preparePercentLabel both write m_labelAngle, so the name's angle must be read before prepare
 * runs, and placing the name afterwards would turn the percentage.
 */
#include "ChordDiagramArcGraphicsItem.h"

#include "desktop/charts/ArcBand.h"
#include "desktop/widgets/UiHelpers.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineF>
#include <QPainter>

QString ChordDiagramArcGraphicsItem::shownName(const QString &name)
{
    return name.isEmpty() ? QCoreApplication::translate("ChordDiagramView", "Other") : name;
}

ChordDiagramArcGraphicsItem::ChordDiagramArcGraphicsItem(const QString &name, double percent, double startAngle,
    double spanAngle, const QPointF &centre, bool compact, int mode, QGraphicsItem *parent)
    : QGraphicsEllipseItem(parent)
    , m_mode(mode)
    , m_percent(percent)
    , m_compact(compact)
    , m_startAngle(startAngle)
    , m_spanAngle(spanAngle)
    , m_centre(centre)
    , m_name(shownName(name))
    , m_nameFont(QStringLiteral("Segoe UI"), 12, 400)
    , m_outlinePen(QColor(Qt::black), 1)
{
    setAcceptHoverEvents(true);
    setOpacity(1);
    setToolTip(plainToolTip(m_name));
}

ChordDiagramArcGraphicsItem::~ChordDiagramArcGraphicsItem() = default;

// The hit area is the band alone, where the base class would answer for the whole ellipse. The
// pen's width serves as the width of the band.
QPainterPath ChordDiagramArcGraphicsItem::shape() const
{
    return ArcBand::band(rect(), m_startAngle, m_spanAngle, pen().widthF());
}

void ChordDiagramArcGraphicsItem::placeNameLabel(const QString &name, double bandWidth, double textHeight)
{
    m_fontSize = 11;
    m_nameFont.setPointSize(11);
    const QFontMetrics metrics(m_nameFont);
    m_elidedName = metrics.elidedText(name, Qt::ElideMiddle, 150);
    // -1440 sixteenths are -90 degrees, the bottom of the circle; arcs that start beyond it are
    // treated as the left side.
    const bool rightHand = m_startAngle > -1440;
    // On the left the text starts at its far end and reads towards the centre, so its start is
    // moved out by the text's width as well.
    const double grow = rightHand ? bandWidth / 2 : bandWidth / 2 + metrics.horizontalAdvance(m_elidedName);
    const QPainterPath path = ArcBand::centreLine(rect().adjusted(-grow, -grow, grow, grow), m_startAngle, m_spanAngle);
    const double n = path.length();
    // Half of t1 is the place along the arc, a little off its middle to allow for the text's
    // height. With n = 200, a text height of 16 and font size 11, the right side gives 162 / 200
    // and so 0.405, the left 227 / 200 and so 0.5675.
    const double t1 = rightHand ? (n - textHeight - 2 * m_fontSize) / n : (n + textHeight + m_fontSize) / n;
    const double t2
        = rightHand ? (n + (-textHeight - 2 * m_fontSize) / 2) / n : (n + (textHeight + m_fontSize) / 2) / n;
    const auto outside = [](double t) { return !(t / 2 >= 0 && t / 2 <= 1); };
    // pointAtPercent takes only 0 to 1, which a short arc misses: n = 20 with the same text gives
    // -0.9 on the right. The position then keeps its earlier value.
    if (n <= 0 || outside(t1) || outside(t2)) {
        m_labelAngle = 0;
        return;
    }
    m_namePos = path.pointAtPercent(t1 / 2);
    const QPointF q = path.pointAtPercent(t2 / 2);
    m_labelAngle = (rightHand ? QLineF(m_centre, q) : QLineF(q, m_centre)).angle();
}

void ChordDiagramArcGraphicsItem::preparePercentLabel()
{
    m_fontSize = 10;
    m_percentFont.setPointSize(10);
    const QFontMetrics metrics(m_percentFont);
    const QString rounded = QString::number(qRound64(m_percent));
    // 0.7 rounds to 1 and reads "<1%", while 42.4 reads "42".
    if (m_percent < 0.9999999)
        m_percentText = metrics.elidedText(QStringLiteral("<%1%").arg(rounded), Qt::ElideMiddle, 150);
    else if (m_percent >= 1)
        m_percentText = metrics.elidedText(rounded, Qt::ElideMiddle, 150);
    else
        m_percentText.clear();
    const QRectF ring = rect();
    const double p = m_penWidth;
    QRectF label = ring;
    // A positive grow moves the label outwards, a negative one inwards. With a band of 30 the
    // right side gets -15; on the left 12 percent gets 3, 0.7 percent gets 15 and the shares
    // between get -5.
    if (m_mode != 2) {
        double grow = -p / 6;
        if (m_startAngle > -1440)
            grow = -p / 2;
        else if (m_percent > 9)
            grow = p / 10;
        else if (m_percent < 1)
            grow = p / 2;
        label = ring.adjusted(-grow, -grow, grow, grow);
    }
    const QPainterPath path = ArcBand::centreLine(label, m_startAngle, m_spanAngle);
    const double n = path.length();
    const double t = n > 0 ? (n - m_fontSize) / n : -1;
    if (t / 2 < 0 || t / 2 > 1) {
        m_percentPos = QPointF(0, 0);
        m_labelAngle = 0;
        return;
    }
    m_percentPos = path.pointAtPercent(t / 2);
    m_labelAngle = (m_startAngle > -1440 ? QLineF(m_centre, m_percentPos) : QLineF(m_percentPos, m_centre)).angle();
    m_textY = -1;
}

void ChordDiagramArcGraphicsItem::prepare()
{
    // Later changes to the rectangle or the pen's width no longer reach the painted path.
    if (m_prepared)
        return;
    m_penWidth = pen().widthF();
    m_path = shape();
    preparePercentLabel();
    m_prepared = true;
}

void ChordDiagramArcGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    prepare();
    painter->fillPath(m_path, brush());
    painter->setPen(m_outlinePen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(m_path);
    if (m_compact || m_percent <= 0.5)
        return;
    painter->setBrush(Qt::NoBrush);
    painter->setFont(m_percentFont);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setPen(Qt::black);
    painter->save();
    painter->translate(m_percentPos);
    // QLineF counts angles counter-clockwise and the painter rotates clockwise, hence the minus
    // sign.
    painter->rotate(-m_labelAngle);
    if (m_percent > 0 && !m_name.isEmpty())
        painter->drawText(QPoint(1, int(m_textY)), m_percentText);
    painter->restore();
}
