/*
 * Draws one Channel as a dial, a ring of segments, a grid of circles or a switch, depending on its
 * kind(). setSensor takes the record over and prepares the tool tip and the texts for screen
 * readers. resizeEvent turns the widget's size into rectangles, fonts, pen widths and elided
 * texts, and the paint methods work from these stored results. Mouse and keys leave as signals,
 * clickedGauge carrying the channel's id. handOver gives new records to gauges that already exist,
 * so that a matching set need not be rebuilt.
 */
#include "GaugeWidget.h"

#include "desktop/records/Channel.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/StatusPresentation.h"
#include "desktop/widgets/UiHelpers.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTextOption>
#include <QtMath>

namespace {

// A flat cap ends an arc exactly at its angle. QPen's default square cap would add half the pen's
// width at each end, and with pens this thick the arcs would run into their neighbours.
QPen flatPen(const QColor &color)
{
    QPen pen(color);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QFont gaugeFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Segoe UI"));
    return font;
}

// A triangle around the origin, its base 2 * tick wide. A negative tip points up, so paintNeedle
// can move the origin to the dial's centre and turn the shape clockwise from twelve o'clock.
QPolygonF needleShape(qreal tip, qreal tick)
{
    return QPolygonF({ QPointF(0, tip), QPointF(-tick, 0), QPointF(tick, 0) });
}

// The text shortened to the room, or nothing where the room holds no more than the ellipsis.
QString elidedOrNothing(const QFontMetricsF &metrics, const QString &text, qreal room)
{
    const QString elided = room > 0 ? metrics.elidedText(text, Qt::ElideRight, room) : QString();
    return elided == QString(QChar(0x2026)) ? QString() : elided;
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

GaugeWidget::GaugeWidget(bool large, QWidget *parent)
    : QWidget(parent)
    , m_scalePen(flatPen(QColor(135, 135, 135)))
    , m_okPen(flatPen(QColor(184, 196, 25)))
    , m_warningPen(flatPen(QColor(245, 197, 0)))
    , m_errorPen(flatPen(QColor(215, 25, 33)))
    , m_foregroundPen(Qt::black, 1)
    , m_notchPen(flatPen(Qt::white))
    , m_pointerBrush(Qt::black, Qt::SolidPattern)
    , m_titleFont(gaugeFont())
    , m_valueFont(gaugeFont())
    , m_smallFont(gaugeFont())
    , m_large(large)
{
    m_notchPen.setWidth(1);
    m_titleFont.setStyleStrategy(QFont::PreferAntialias);
    setMinimumSize(100, 50);
    // A Tab stop of its own, so that a keyboard user reaches the channel and a screen reader reads its value.
    setFocusPolicy(Qt::TabFocus);
}

// The gauge owns its record from setSensor on.
GaugeWidget::~GaugeWidget()
{
    delete m_channel;
}

// Takes ownership of record, which must not be null. The previous record is deleted first, so
// record must be a different object from the one the gauge already holds, and pointers to the old
// one end here.
void GaugeWidget::setSensor(Channel *record)
{
    delete m_channel;
    m_channel = record;
    // The size hint follows the record's title.
    updateGeometry();
    m_displayText = record->message();
    setAccessibleName(spokenName(*record));
    // Names and texts come from the server: they are escaped before they reach the rich-text tooltip.
    const QString head
        = QStringLiteral("<b>%1</b><br>%2 %3 %4")
              .arg(escaped(record->name()), escaped(record->kindLabel()), tr("ID:"), QString::number(record->id()));
    // A sensor row with a message shows that message, other kinds than 0 show the head alone, and
    // the rest add their minimum, average and maximum. The arg() call with several arguments fills
    // all places in one pass, so a name that contains %2 is left as it is.
    if (record->isSensorRow() && !record->message().isEmpty()) {
        setToolTip(QStringLiteral("%1<br><br>%2<br><hr><i>%3</i>")
                       .arg(head, escaped(record->message()), tr("Change sensor priority to change gauge size")));
    } else if (record->kind() != 0) {
        setToolTip(head);
    } else {
        setToolTip(QStringLiteral("%1<br>%2 %3<br>%4 %5<br>%6 %7")
                       .arg(head, tr("Min:"), escaped(record->allTimeMinimum()), tr("Avg:"), escaped(record->average()),
                           tr("Max:"), escaped(record->allTimeMaximum())));
    }
    // A screen reader would read the rich-text tooltip, markup and all, where the description is empty.
    setAccessibleDescription(plainTextOfHtml(toolTip()));
    update();
}

QColor GaugeWidget::pointerColor() const
{
    return m_pointerBrush.color();
}

// The foreground pen changes too, so the title, the value and the needle's outline take the same
// colour as the needle.
void GaugeWidget::setPointerColor(const QColor &color)
{
    m_pointerBrush.setColor(color);
    m_foregroundPen.setColor(color);
}

QSize GaugeWidget::sizeHint() const
{
    // Texts are drawn in points: where a point takes more pixels (more dots per inch, a larger font setting) the
    // gauge grows with them, so that its scale labels keep their room under the dial.
    const qreal scale = qMax(1.0, logicalDpiY() / 96.0);
    // At 144 dots per inch the scale is 1.5, and a large gauge asks for 474 x 225 instead of 316 x
    // 150. Below 96 the scale stays at 1.
    const QSize base = (m_large ? QSize(316, 150) : QSize(154, 71)) * scale;
    if (!m_channel)
        return base;
    // A title that the room beside the dial cannot hold widens the gauge, up to twice its width; beyond that it is
    // elided, and the tool tip names the channel in full.
    const int height = base.height();
    const qreal margin = wideMargin();
    QFont title = m_titleFont;
    title.setPointSize(wideTitleFontSize(height));
    const QFontMetrics metrics(title);
    const int icon = m_channel->isSensorRow() ? int(metrics.height() + margin) : 0;
    // The title's room ends a margin before the ring, which fills the gauge's height at its right.
    const int needed = metrics.horizontalAdvance(m_channel->name()) + icon + height + int(margin) + 2;
    // With a base width of 154, a need of 200 gives 200, while a need of 400 stops at 308.
    return QSize(qBound(base.width(), needed, 2 * base.width()), height);
}

// A device pixel ratio of 1 gives 4, 1.5 gives 3 and 2 gives 4. sizeHint and the layouts share
// this value, so the width asked for matches the width laid out.
qreal GaugeWidget::wideMargin()
{
    const qreal ratio = qApp->devicePixelRatio();
    return ratio > 1 ? 2 * ratio : 4 * ratio;
}

// Used by both sizeHint and layoutWide, so the title is measured in the size it is later drawn in.
// At a height of 250 a primary channel gets 17 points and another 10. Needs a channel.
int GaugeWidget::wideTitleFontSize(int height) const
{
    return m_channel->isPrimary() ? qMax(12, int(height * 0.07)) : qMax(8, int(height * 0.04));
}

// A right click asks for the menu even while there is no channel; a left click needs one, since
// its signal carries the id.
void GaugeWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_channel)
        emit clickedGauge(m_channel->id());
    else if (event->button() == Qt::RightButton)
        emit customContextMenuRequested(event->position().toPoint());
}

// The keys do what the mouse does: Return or Space opens the channel's settings, the menu key or Shift+F10 its
// menu, at the gauge's middle.
void GaugeWidget::keyPressEvent(QKeyEvent *event)
{
    // Keys without a task here go on to QWidget, which leaves them to the parent. Return and Space
    // take that way too while the gauge has no channel.
    const int key = event->key();
    if (m_channel && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space))
        emit clickedGauge(m_channel->id());
    else if (key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier))
        emit customContextMenuRequested(rect().center());
    else
        QWidget::keyPressEvent(event);
}

// Looks at the layout's direct items only. Spacers and nested layouts have no widget, and
// qobject_cast turns that null, like a widget of another class, into null, so they are passed
// over.
QList<GaugeWidget *> GaugeWidget::inLayout(const QLayout *layout)
{
    QList<GaugeWidget *> gauges;
    for (int index = 0; index < layout->count(); ++index) {
        if (auto *gauge = qobject_cast<GaugeWidget *>(layout->itemAt(index)->widget()))
            gauges.append(gauge);
    }
    return gauges;
}

// All pairs are checked before the first record is handed on, so the call does everything or
// nothing. On true the gauges own the records; on false no gauge has changed and the records are
// still the caller's. Order counts: record i must match gauge i in id and size. Two empty lists
// give true.
bool GaugeWidget::handOver(const QList<GaugeWidget *> &gauges, const QList<QPair<Channel *, bool>> &records)
{
    if (gauges.size() != records.size())
        return false;
    for (qsizetype i = 0; i < gauges.size(); ++i) {
        if (!gauges.at(i)->shows(*records.at(i).first, records.at(i).second))
            return false;
    }
    for (qsizetype i = 0; i < gauges.size(); ++i)
        gauges.at(i)->setSensor(records.at(i).first);
    return true;
}

bool GaugeWidget::shows(const Channel &record, bool large) const
{
    return m_channel && m_channel->id() == record.id() && m_large == large;
}

QString GaugeWidget::spokenName(const Channel &record)
{
    QStringList parts { record.name(), record.lastValue() };
    // An empty name or value is dropped, so that no lone comma is read out: "Ping" with "12 ms"
    // gives "Ping, 12 ms", and without a value just "Ping".
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

void GaugeWidget::setTitleFontSize(int size)
{
    m_titleFontSize = size;
    m_titleFont.setPointSize(size);
}

void GaugeWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_channel)
        return;
    const int width = event->size().width();
    const int height = event->size().height();
    const qreal ratio = qApp->devicePixelRatio();
    const qreal margin = wideMargin();
    // Set before the layouts run, because layoutScaleLabels measures its texts in this font.
    m_smallFontSize = qMax(8, int(height * 0.02));
    m_smallFont.setPointSize(m_smallFontSize);
    // layoutSensorEntry makes this pen transparent for a paused sensor, so each layout starts from
    // the grey again.
    m_scalePen.setColor(QColor(135, 135, 135));
    // A square widget takes the tall layout.
    if (height < width)
        layoutWide(width, height, margin);
    else
        layoutTall(width, height, margin);
    // Read only now, since the layout just run has set the pen's width and the ring's rectangle.
    const int arc = m_scalePen.width();
    const int tick = m_gaugeRect.width() / 30;
    const int p = int(4 * ratio);
    const int q = int(0.5 * ratio);
    const qreal cy = QRectF(m_gaugeRect).center().y();
    // The points are relative to the ring's centre, to which the painter is moved before drawing,
    // so -cy stands for the widget's top edge. The middle point lies lower than the other two,
    // which makes the triangle point inwards.
    m_averageMarker = QPolygonF({ QPointF(-p, tick - q - cy), QPointF(0, tick + p - cy), QPointF(p, tick - q - cy) });
    // The left and bottom edges give up the same amount, so the square stays square and moves
    // towards the upper right.
    m_segmentRect = m_gaugeRect.adjusted(int(arc + margin), 0, 0, -int(arc + margin));
    // The pen paints half its width outside the rectangle, so the tip goes that much further to
    // reach the segments' outer edge.
    m_segmentNeedle = needleShape(-(m_segmentRect.height() / 2) - arc / 2, tick);
    // Comes last, because it shifts and re-elides the title that the layout has placed.
    if (m_channel->isSensorRow())
        layoutSensorEntry(margin);
}

void GaugeWidget::layoutWide(int width, int height, qreal margin)
{
    m_textFlags = Qt::TextSingleLine;
    const int arc = m_channel->kind() == 0 ? int(height * 0.3) : int(height * 0.1);
    const int half = arc / 2;
    const int side = int(height - 2 * margin);
    // An arc is painted half a pen to each side of its rectangle, so the rectangle is drawn in by
    // that half to keep the ring inside the margins. With 316 x 150, a margin of 4 and kind 0, the
    // arc is 45 wide, the side 142, and the rectangle is left with 142 - 2 * 22 = 98.
    m_gaugeRect = QRect(int(width - side - margin), int(margin), side, side).adjusted(half, half, -half, -half);
    const int gw = m_gaugeRect.width();
    const int gh = m_gaugeRect.height();
    // This disc is later painted over the ring in the background colour. It sits left of the
    // ring's centre, so the visible band tapers: in a 316 x 150 gauge of kind 0 with a margin of 4
    // it is about 8 pixels wide at the left and 32 at the right.
    m_discRect = QRect(int(m_gaugeRect.center().x() - 0.63 * gw), int(m_gaugeRect.top() + 0.053 * gh), int(gh + margin),
        int(gh + margin));
    m_needle = needleShape(-(gh / 2) - half, gw / 30);
    // The layers of the dial are drawn on one another and need equal widths. The widths also have
    // to be set before ringBox() is called below, as it reads m_scalePen's.
    for (QPen *pen : { &m_scalePen, &m_okPen, &m_warningPen, &m_errorPen })
        pen->setWidth(arc);
    const bool primary = m_channel->isPrimary();
    m_valueFontSize = primary ? qMax(8, int(height * 0.07)) : qMax(8, int(height * 0.04));
    m_valueFont.setPointSize(m_valueFontSize);
    m_valueTextPos = QPointF(margin, height - margin);
    setTitleFontSize(wideTitleFontSize(height));
    const QFontMetrics titleMetrics(m_titleFont);
    // The title ends a margin before the ring, which it would otherwise touch.
    m_titleRect = QRectF(margin, margin, qMax(0.0, ringBox().left() - 2 * margin), titleMetrics.height());
    m_elidedTitle = titleMetrics.elidedText(m_channel->name(), Qt::ElideRight, int(m_titleRect.width()));
    m_displayText = titleMetrics.elidedText(m_channel->message(), Qt::ElideRight, int(this->width() - margin));
    layoutScaleLabels(margin);
}

void GaugeWidget::layoutTall(int width, int height, qreal margin)
{
    m_textFlags = Qt::TextWordWrap | Qt::AlignHCenter;
    m_valueFontSize = qMax(12, int(height * 0.04));
    m_valueFont.setPointSize(m_valueFontSize);
    m_valueTextPos = QPointF(8, height - 8);
    setTitleFontSize(qMax(12, int(height * 0.07)));
    const QFontMetrics titleMetrics(m_titleFont);
    m_elidedTitle = titleMetrics.elidedText(m_channel->name(), Qt::ElideRight, this->width());
    m_titleRect = QRectF(0, 0, this->width(), titleMetrics.height());
    m_displayText = titleMetrics.elidedText(m_channel->message(), Qt::ElideRight, int(this->width() - margin));
    const int arc = m_channel->kind() == 0 ? int(width * 0.3) : int(width * 0.1);
    const int half = arc / 2;
    // The ring takes the full width under the title line. A width of 200 with kind 0 gives an arc
    // of 60 and a rectangle of 140 x 140.
    m_gaugeRect = QRect(0, int(m_titleRect.bottom()), width, width).adjusted(half, half, -half, -half);
    const int gw = m_gaugeRect.width();
    const int gh = m_gaugeRect.height();
    m_discRect = QRect(int(m_gaugeRect.center().x() - 0.6 * gw), int(m_gaugeRect.top() + 0.06 * gh), gh, gh);
    m_needle = needleShape(-(gh / 2) - half, gw / 30);
    for (QPen *pen : { &m_scalePen, &m_okPen, &m_warningPen, &m_errorPen })
        pen->setWidth(arc);
    layoutScaleLabels(margin);
}

// The scale's ends under the ring's open bottom: the maximum ends where the ring ends, the minimum sits under the
// ring's left end. They share one band from the last value to the ring's right edge, so that neither covers the
// other; texts too long for it are elided, and a text with no room left, or a gauge too low for the line under its
// ring, leaves them out.
void GaugeWidget::layoutScaleLabels(qreal margin)
{
    // Cleared first, so that each early return leaves empty labels, whose boxes are empty too.
    m_minLabel.clear();
    m_maxLabel.clear();
    const auto *value = dynamic_cast<const ValueChannel *>(m_channel);
    if (!value || m_channel->kind() != 0 || !m_channel->isPrimary())
        return;
    const QFontMetricsF metrics(m_smallFont);
    const QRectF ring = ringBox();
    // The baseline lies clear of the ring's visible lower end, by at least the height of the
    // letters above it.
    const qreal y = qMax(QRectF(m_gaugeRect).bottom() + m_smallFontSize, ring.bottom() + metrics.ascent());
    if (y + metrics.descent() > height())
        return;
    const qreal start
        = m_valueTextPos.x() + QFontMetricsF(m_valueFont).horizontalAdvance(m_channel->lastValue()) + margin;
    const qreal end = qMin(ring.right(), width() - margin);
    // One margin is taken off as the gap between the two labels.
    const qreal band = end - start - margin;
    const QString maxText = value->graphMaxText();
    // The minimum may use half the band, or more where the maximum leaves it. In a band of 100, a
    // maximum of 30 leaves the minimum 70; if both need 80, the minimum is cut to 50 and the
    // maximum gets what remains.
    m_minLabel
        = elidedOrNothing(metrics, value->graphMinText(), qMax(band / 2, band - metrics.horizontalAdvance(maxText)));
    const qreal minWidth = metrics.horizontalAdvance(m_minLabel);
    m_maxLabel = elidedOrNothing(metrics, maxText, band - minWidth);
    const qreal maxX = end - metrics.horizontalAdvance(m_maxLabel);
    m_maxLabelPos = QPointF(maxX, y);
    // Centred on the ring's left end, but moved left where it would come within a margin of the
    // maximum, and never further left than the start of the band.
    m_minLabelPos = QPointF(qMax(start, qMin(m_gaugeRect.left() - minWidth / 2.0, maxX - margin - minWidth)), y);
}

void GaugeWidget::layoutSensorEntry(qreal margin)
{
    // The transparent pen hides the grey ring of a paused sensor without a special case in the
    // paint methods.
    if (isPausedStatus(m_channel->status()))
        m_scalePen.setColor(Qt::transparent);
    const qreal h = m_titleRect.height();
    // Makes room for the status icon, a square as high as the title line.
    m_titleRect.setLeft(m_titleRect.left() + h + margin);
    // An invalid sensor's dial is not painted, so the title may run on into the ring's place.
    if (!m_channel->isValid())
        m_titleRect.setRight(m_titleRect.right() + m_gaugeRect.width());
    // The room has changed since the layout elided the title, so the full name is elided anew.
    m_elidedTitle = QFontMetrics(m_titleFont).elidedText(m_channel->name(), Qt::ElideRight, int(m_titleRect.width()));
    m_iconRect = QRectF(margin, m_titleRect.top(), h, h);
    m_statusIcon = statusIconPixmap(m_channel->status(), uint(h), uint(h));
    m_messageRect = QRectF(m_iconRect.left(), m_iconRect.bottom() + 2, m_gaugeRect.left() - m_iconRect.left(), 50);
}

// Turns a baseline position into the box of its text: the top lies one ascent above the baseline,
// so a baseline at 146 with an ascent of 11 starts at 135. Painting and the box getters both use
// it, which keeps the reported boxes equal to what is drawn.
QRectF GaugeWidget::lineBox(const QPointF &origin, const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    return text.isEmpty()
        ? QRectF()
        : QRectF(origin.x(), origin.y() - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
}

QRectF GaugeWidget::titleBox() const
{
    return m_elidedTitle.isEmpty() ? QRectF() : m_titleRect;
}

QRectF GaugeWidget::valueBox() const
{
    return m_channel ? lineBox(m_valueTextPos, m_channel->lastValue(), m_valueFont) : QRectF();
}

QRectF GaugeWidget::minLabelBox() const
{
    return lineBox(m_minLabelPos, m_minLabel, m_smallFont);
}

QRectF GaugeWidget::maxLabelBox() const
{
    return lineBox(m_maxLabelPos, m_maxLabel, m_smallFont);
}

QRectF GaugeWidget::ringBox() const
{
    const qreal half = m_scalePen.width() / 2.0;
    QRectF box = QRectF(m_gaugeRect).adjusted(-half, -half, half, half);
    // The ring is open at the bottom: it reaches down only to the lower of the scale's two ends.
    qreal lowest = 0;
    // gaugeAngle counts in sixteenths of a degree, hence the division. Qt's arc angles run
    // counter-clockwise while y grows downwards, so the sine is negated to make lower points
    // larger.
    for (const double end : { 0.0, 1.0 })
        lowest = qMax(lowest, -qSin(qDegreesToRadians(ValueChannel::gaugeAngle(1.0, end) / 16.0)));
    // An end at 225 degrees would give 0.707, and the box would reach that share of the half
    // height below the centre. An end above the centre leaves it at 0.
    box.setBottom(box.center().y() + box.height() / 2 * lowest);
    return box;
}

// Start and span of each segment in the sixteenths of a degree that drawArc takes, running
// clockwise from the top with a gap of one degree. For four entries the first starts at 89 degrees
// and spans -89, ending at 0, and the second starts at -1. No entries give an empty list.
QList<QPair<int, int>> GaugeWidget::lookupSegments(int count)
{
    QList<QPair<int, int>> segments;
    if (count <= 0)
        return segments;
    // Whole degrees only: seven entries get 51 each, and the 3 degrees left over widen the last
    // gap.
    const int seg = 360 / count;
    int alpha = -90;
    for (int i = 0; i < count; ++i, alpha += seg)
        segments.append({ -(alpha + 1) * 16, -(seg - 1) * 16 });
    return segments;
}

QPen &GaugeWidget::penForState(int state)
{
    switch (state) {
    case 0:
        return m_okPen;
    case 1:
        return m_warningPen;
    case 2:
        return m_errorPen;
    // Every other state, negative ones included, is drawn like the bare scale.
    default:
        return m_scalePen;
    }
}

void GaugeWidget::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    // Read at each paint, so that the disc over the ring and the notch follow a change of palette.
    m_backgroundColor = option.palette.color(QPalette::Window);
    m_notchPen.setColor(m_backgroundColor);
    if (!m_channel)
        return;
    QPainter painter(this);
    // Lets a style sheet's background and border show, which a QWidget subclass with its own
    // paintEvent has to draw itself.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    switch (m_channel->kind()) {
    case 0:
        paintValueGauge(painter);
        break;
    case 1:
        paintLookupGauge(painter);
        break;
    case 2:
        paintBitFieldGauge(painter);
        break;
    default:
        paintSwitchGauge(painter);
        break;
    }
}

void GaugeWidget::paintTitle(QPainter &painter)
{
    painter.setPen(m_foregroundPen);
    painter.setFont(m_titleFont);
    painter.drawText(m_titleRect, m_textFlags, m_elidedTitle);
}

// The font is a parameter because the bit field shows its value in the title's font; the baseline
// stays the same.
void GaugeWidget::paintLastValue(QPainter &painter, const QFont &font)
{
    painter.setPen(m_foregroundPen);
    painter.setFont(font);
    painter.drawText(lineBox(m_valueTextPos, m_channel->lastValue(), font),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_channel->lastValue());
}

// Turns the shape clockwise by angle, in degrees, around the middle of the given rectangle. save
// and restore keep the shift and the turn from reaching what is drawn next.
void GaugeWidget::paintNeedle(QPainter &painter, const QRect &around, qreal angle, const QPolygonF &shape)
{
    painter.save();
    painter.translate(QRectF(around).center());
    painter.rotate(angle);
    painter.setPen(m_foregroundPen);
    painter.setBrush(m_pointerBrush);
    painter.drawConvexPolygon(shape);
    painter.restore();
}

void GaugeWidget::paintValueGauge(QPainter &painter)
{
    auto *value = dynamic_cast<ValueChannel *>(m_channel);
    // An invalid sensor shows no dial; paintSensorDecoration then puts its title and message
    // there.
    const bool hidden = m_channel->isSensorRow() && !m_channel->isValid();
    if (value && !hidden) {
        // Painted in this order, so where arcs overlap, errors cover warnings, and both cover the
        // active and inactive parts.
        const QList<QPair<QList<GaugeArc>, QPen *>> layers
            = { { value->inactiveArcs(), &m_scalePen }, { value->activeArcs(), &m_okPen },
                  { value->warningArcs(), &m_warningPen }, { value->errorArcs(), &m_errorPen } };
        for (const auto &layer : layers) {
            painter.setPen(*layer.second);
            for (const GaugeArc &arc : layer.first)
                painter.drawArc(m_gaugeRect, int(arc.start), int(arc.span));
        }
        // Covers the inner part of the thick arcs and leaves the tapering band. It has to follow
        // the arcs and come before the texts and the needle, which it would otherwise hide.
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_backgroundColor);
        painter.drawEllipse(m_discRect);
        paintTitle(painter);
        if (m_large && m_channel->isSensorRow()) {
            painter.setFont(m_smallFont);
            painter.drawText(m_messageRect, m_displayText, QTextOption());
        }
        const double averageAngle = value->averageAngle();
        // An angle of 0 means that no average marker is drawn.
        if (averageAngle != 0) {
            const QPointF centre = QRectF(m_gaugeRect).center();
            // From 315 degrees on, the marker moves by one pixel, to the right in a large gauge
            // and to the left in a small one.
            const int shift = averageAngle < 315 ? 0 : (m_large ? 1 : -1);
            painter.save();
            painter.translate(centre.x() + shift, centre.y() + 1);
            painter.rotate(averageAngle);
            painter.setPen(m_notchPen);
            painter.setBrush(QBrush(m_notchPen.color(), Qt::SolidPattern));
            painter.drawPolygon(m_averageMarker, Qt::OddEvenFill);
            painter.restore();
        }
        // A channel outside a sensor row can be invalid and still show its ring, but then without
        // needle, scale labels or value.
        if (m_channel->hasValue() && m_channel->isValid()) {
            paintNeedle(painter, m_gaugeRect, value->needleAngle(), m_needle);
            if (m_channel->isPrimary()) {
                painter.setPen(m_foregroundPen);
                painter.setFont(m_smallFont);
                painter.drawText(minLabelBox(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_minLabel);
                painter.drawText(maxLabelBox(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_maxLabel);
            }
            paintLastValue(painter, m_valueFont);
        }
    }
    if (m_channel->isSensorRow())
        paintSensorDecoration(painter);
}

void GaugeWidget::paintLookupGauge(QPainter &painter)
{
    auto *lookup = dynamic_cast<LookupChannel *>(m_channel);
    const bool hidden = m_channel->isSensorRow() && !m_channel->isValid();
    if (lookup && !hidden) {
        bool needleSet = false;
        qreal needleAngle = 0;
        const QList<LookupEntry> entries = lookup->entries();
        if (m_channel->isValid() && !entries.isEmpty()) {
            const QList<QPair<int, int>> segments = lookupSegments(int(entries.size()));
            const int seg = 360 / int(entries.size());
            const bool showsValue = m_channel->hasValue();
            for (int i = 0; i < entries.size(); ++i) {
                painter.setPen(penForState(entries.at(i).state));
                painter.drawArc(m_segmentRect, segments.at(i).first, segments.at(i).second);
                if (entries.at(i).current && showsValue) {
                    // Comes to i * seg + seg / 2, the middle of the segment, clockwise from the
                    // top. With four entries, entry 1 gives 90 + 45 = 135, the lower right. If
                    // several entries are current, the last one sets the needle.
                    needleAngle = -90 + i * seg + 90 + seg / 2;
                    needleSet = true;
                }
            }
            paintTitle(painter);
        }
        // Drawn after the loop, so that the needle lies over all segments.
        if (needleSet) {
            paintNeedle(painter, m_segmentRect, needleAngle, m_segmentNeedle);
            paintLastValue(painter, m_valueFont);
        }
    }
    if (m_channel->isSensorRow())
        paintSensorDecoration(painter);
}

void GaugeWidget::paintBitFieldGauge(QPainter &painter)
{
    const auto *lookup = dynamic_cast<const LookupChannel *>(m_channel);
    const QList<LookupEntry> entries = lookup ? lookup->entries() : QList<LookupEntry>();
    // The added 1 keeps the divisions below valid when there are no entries. Eight entries give 3
    // columns, nine give 4.
    const int columns = int(std::floor(std::sqrt(double(entries.size())))) + 1;
    const int penWidth = m_gaugeRect.width() / columns / 10;
    // These are the shared pens, so the thin width stays in place after painting until a layout
    // sets it again.
    for (QPen *pen : { &m_okPen, &m_errorPen, &m_warningPen, &m_scalePen })
        pen->setWidth(penWidth);
    // A rectangle 100 wide with 3 columns gives a pen of 3, a step of 106 / 3 = 35 and cells of
    // 100 - 70 = 30. The last cell then ends exactly at the rectangle's right edge.
    const int step = (m_gaugeRect.width() + penWidth + 3) / columns;
    QRect cell = m_gaugeRect.adjusted(0, 0, -step * (columns - 1), -step * (columns - 1));
    const int firstLeft = cell.left();
    painter.setBrush(Qt::NoBrush);
    for (int k = 0; k < entries.size(); ++k) {
        const LookupEntry &entry = entries.at(k);
        const QPen &pen = penForState(entry.state);
        painter.setPen(pen);
        // 5760 is 360 * 16, a full circle.
        painter.drawArc(cell, 0, 5760);
        // A set bit is filled with its state's colour. One whose state lies outside 0 to 2 keeps
        // the bare outline.
        if (entry.current && entry.state >= 0 && entry.state <= 2) {
            painter.save();
            painter.setBrush(QBrush(pen.color(), Qt::SolidPattern));
            painter.drawEllipse(cell);
            painter.restore();
        }
        if ((k + 1) % columns != 0)
            cell.translate(step, 0);
        else
            cell.moveTo(firstLeft, cell.top() + step);
    }
    if (m_channel->isSensorRow())
        paintSensorDecoration(painter);
    paintTitle(painter);
    paintLastValue(painter, m_titleFont);
}

void GaugeWidget::paintSwitchGauge(QPainter &painter)
{
    // Works on a copy, so that the width and colours set here leave the shared scale pen alone.
    QPen pen = m_scalePen;
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    const int gw = m_gaugeRect.width();
    const int gh = m_gaugeRect.height();
    const QRect frame = m_gaugeRect.adjusted(gw / 7, gh / 3, -gw / 7, -gh / 3);
    // The knobs share the frame evenly: a frame 100 wide gives two of 44, with 4 pixels at each
    // side and 4 between them.
    const QRect leftKnob = frame.adjusted(4, 4, -(frame.width() / 2 + 2), -4);
    const QRect rightKnob = leftKnob.translated(leftKnob.width() + 4, 0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    const auto *lookup = dynamic_cast<const LookupChannel *>(m_channel);
    QColor colour = m_scalePen.color();
    for (const LookupEntry &entry : lookup ? lookup->entries() : QList<LookupEntry>()) {
        // The colour carries over to the entries after the current one; before it, the scale's
        // colour is used.
        if (entry.current)
            colour = penForState(entry.state).color();
        pen.setColor(colour);
        painter.setPen(pen);
        painter.setBrush(QBrush(colour, Qt::SolidPattern));
        // The colour decides the side: the ok colour draws the left knob, any other the right one.
        painter.drawRect(colour == m_okPen.color() ? leftKnob : rightKnob);
    }
    paintTitle(painter);
    paintLastValue(painter, m_valueFont);
}

// Puts the status icon over a sensor's gauge. For an invalid sensor it also draws the title and,
// on the value's baseline, the message, since the dial methods leave both out in that case.
void GaugeWidget::paintSensorDecoration(QPainter &painter)
{
    painter.save();
    painter.setOpacity(0.9);
    painter.drawPixmap(m_iconRect.topLeft(), m_statusIcon);
    painter.restore();
    if (m_channel->isValid())
        return;
    // Also sets the foreground pen, which the message below is drawn with.
    paintTitle(painter);
    painter.setFont(m_valueFont);
    painter.drawText(m_valueTextPos, m_displayText);
}

#include "moc_GaugeWidget.cpp"
