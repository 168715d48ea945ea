/*
 * Draws an arc band and its label from a layout that is computed once and kept. paint calls
 * prepare, which stores the outline and then places the label either character by character along
 * the arc or as one straight line. Rectangle, angles, pen width and device flag have to be set
 * before that, as later changes do not reach the stored layout.
 */
#include "SunburstGraphicsItem.h"

#include "desktop/charts/ArcBand.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

SunburstGraphicsItem::SunburstGraphicsItem(const QString &name, int objId, QGraphicsItem *parent)
    : QGraphicsEllipseItem(parent)
    , m_name(name)
    , m_font(QStringLiteral("Segoe UI"), 12, 400)
    , m_objId(objId)
    , m_outlinePen(QColor(Qt::black), 1)
{ }

QPainterPath SunburstGraphicsItem::centerlinePath() const
{
    return ArcBand::centreLine(rect(), startAngle(), spanAngle());
}

QPainterPath SunburstGraphicsItem::shape() const
{
    return m_pathsReady ? m_arcPath : ArcBand::band(rect(), startAngle(), spanAngle(), pen().widthF());
}

void SunburstGraphicsItem::prepare()
{
    if (m_pathsReady)
        return;
    // Has to run while m_pathsReady is false: with the flag set, shape would hand back the still
    // empty m_arcPath.
    m_arcPath = shape();
    if (m_isDevice)
        layoutDeviceText();
    else
        layoutArcText();
    m_pathsReady = true;
}

void SunburstGraphicsItem::layoutArcText()
{
    m_textAlongArc = true;
    const QPainterPath centre = centerlinePath();
    const QFontMetricsF metrics(m_font);
    m_displayText = metrics.elidedText(m_name, Qt::ElideMiddle, int(centre.length()));
    // A name cut down to four characters or fewer is dropped, while a short name that fits whole,
    // such as "db", is kept.
    if (m_displayText.size() <= 4 && m_displayText != m_name) {
        m_displayText.clear();
        return;
    }
    m_textOffset = metrics.height() / 2.0;
    const qreal width = metrics.horizontalAdvance(m_displayText);
    // The leading zero makes entry i the step from character i - 1 to character i, as a share of
    // the text width: widths 6, 4 and 10 give 0, 0.3, 0.2 and 0.5, so the characters start at 0,
    // 0.3 and 0.5.
    m_charAdvances = { 0 };
    for (const QChar c : std::as_const(m_displayText))
        m_charAdvances.append(width > 0 ? metrics.horizontalAdvance(c) / width : 0);
    const qreal share = centre.length() > 0 ? qBound(0.0, width / centre.length(), 1.0) : 1.0;
    const qreal start = startAngle() / 16.0;
    const qreal span = spanAngle() / 16.0;
    // Centres the text and runs it clockwise: for an arc from 0 to 90 degrees and a share of 0.5,
    // the path goes from 67.5 down to 22.5.
    const qreal from = start + span / 2 + span * share / 2;
    m_textPath = QPainterPath();
    m_textPath.arcMoveTo(rect(), from);
    m_textPath.arcTo(rect(), from, -span * share);
}

void SunburstGraphicsItem::layoutDeviceText()
{
    if (centerlinePath().length() > 40) {
        layoutArcText();
        return;
    }
    m_font.setPointSize(6);
    const QPointF p10 = m_arcPath.pointAtPercent(0.1);
    const QPointF p50 = m_arcPath.pointAtPercent(0.5);
    m_textPos = p50;
    // QLineF measures angles counterclockwise and QPainter rotates clockwise, hence the minus sign
    // in paint.
    m_textAngle = QLineF(p50, p10).angle();
    m_displayText = QFontMetricsF(m_font).elidedText(m_name, Qt::ElideMiddle, 60);
    m_textOffset = -1;
}

void SunburstGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    prepare();
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->fillPath(m_arcPath, brush());
    painter->setPen(m_outlinePen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(m_arcPath);
    if (m_displayText.isEmpty())
        return;
    painter->setBrush(Qt::NoBrush);
    painter->setFont(m_font);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setPen(m_textColor);
    if (!m_textAlongArc) {
        painter->save();
        painter->translate(m_textPos);
        painter->rotate(-m_textAngle);
        painter->drawText(QPoint(1, int(m_textOffset)), m_displayText);
        painter->restore();
        return;
    }
    qreal at = 0;
    for (int i = 0; i < m_displayText.size(); ++i) {
        at += m_charAdvances.value(i);
        // Single advances can add up to more than the measured whole, and pointAtPercent accepts
        // nothing above 1.
        if (at > 1)
            break;
        painter->save();
        painter->translate(m_textPath.pointAtPercent(at));
        painter->rotate(-m_textPath.angleAtPercent(at));
        painter->drawText(QPoint(0, int(m_textOffset)), m_displayText.at(i));
        painter->restore();
    }
}
