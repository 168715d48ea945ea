/*
 * Turns the rows of a toplist reply into a chord diagram or a plain ring of shares. Free functions
 * work on one list of entries in a fixed order: merge, fold the tail, reorder, lay offsets, make
 * chords, sum arcs. setData draws a short reply at once; a longer one is laid out by layoutOf on a
 * worker, and layoutReady then lets workSlice make the items in short slices. clearDiagram,
 * startDrawing, drawItems and finishDrawing must run in that order, since they share m_layout,
 * m_nextItem and m_startAngle. The wheel rebuilds the diagram from the stored reply at a new
 * scale.
 */
#include "ChordDiagramView.h"

#include "desktop/charts/ChartSlices.h"
#include "desktop/charts/ChartView.h"
#include "desktop/charts/ChordDiagramArcGraphicsItem.h"
#include "desktop/charts/ChordDiagramCubicGraphicsItem.h"
#include "desktop/charts/ChordDiagramGroup.h"
#include "desktop/charts/ChordDiagramTextItem.h"
#include "desktop/charts/SlicedSceneFrame.h"

#include <QApplication>
#include <QJsonArray>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QStyleOption>
#include <QWheelEvent>
#include <QtConcurrent>
#include <QtMath>

namespace {

// These numbers have to match what type() returns on the arc and chord items, because the mouse
// handlers choose a static_cast by them.
constexpr int arcType = QGraphicsItem::UserType + 1;
constexpr int chordType = QGraphicsItem::UserType + 2;

ChordDiagramItem readEntry(const QJsonObject &entry, int mode, const QString &nameKey)
{
    ChordDiagramItem item;
    const QJsonValue position = entry.value(QLatin1String("position"));
    // toInt gives 0 for a JSON string, so a position sent as "7" is read again from its text. What
    // is still 0 after that, such as a word, marks the remainder.
    int rank = position.toInt();
    const QString text = position.isString() ? position.toString() : QString();
    if (rank == 0)
        rank = text.toInt();
    item.isRemainder = rank == 0;
    // Stored back as plain digits, so that later toInt calls work on it; the remainder keeps its
    // text.
    item.position = item.isRemainder ? text : QString::number(rank);
    item.size = qint64(entry.value(QLatin1String("Size")).toDouble());
    const auto name = [&entry](const char *asKey, const char *ipKey) {
        const QLatin1String as(asKey);
        // The first key wins when it is present, even with an empty value.
        return entry.contains(as) ? entry.value(as).toString() : entry.value(QLatin1String(ipKey)).toString();
    };
    if (mode == 1) {
        item.source = name("SourceASI", "SourceIP");
        item.destination = name("DestinationASI", "DestinationIP");
    } else {
        item.source = entry.value(nameKey).toString();
    }
    // The position text stands in as the source, which gives the remainder an arc and a colour.
    if (item.isRemainder)
        item.source = item.position;
    return item;
}

QString flowKey(const ChordDiagramItem &entry)
{
    // The separator keeps pairs apart whose names join to the same text: "a" with "bc" and "ab"
    // with "c" would otherwise share a key.
    return entry.source + QChar(0x1f) + entry.destination;
}

void mergeDuplicateFlows(QList<ChordDiagramItem> &entries)
{
    // Every later flow with the same source and destination is added into the first one.
    QHash<QString, int> firstOfFlow;
    // Marks entries for a second pass, since removing them in the first would shift the indexes
    // that firstOfFlow holds.
    QList<bool> merged(entries.size(), false);
    for (int k = 0; k < entries.size(); ++k) {
        const auto found = firstOfFlow.constFind(flowKey(entries.at(k)));
        if (found == firstOfFlow.constEnd()) {
            firstOfFlow.insert(flowKey(entries.at(k)), k);
            continue;
        }
        entries[*found].size += entries.at(k).size;
        merged[k] = true;
    }
    // From the back, so that a removal leaves the indexes still to be visited unchanged. Sizes 5,
    // 3 and 2 for A-B, C-D and A-B end as 7 and 3.
    for (int k = int(entries.size()) - 1; k >= 0; --k) {
        if (merged.at(k))
            entries.removeAt(k);
    }
}

// Folds entries behind the limit into the one at remainderIndex. Volume is moved, not dropped, so
// the sum over the list still equals the total that layoutOf took before.
void capEntries(QList<ChordDiagramItem> &entries, int limit, int remainderIndex)
{
    if (limit > entries.size())
        limit = int(entries.size());
    for (int i = int(entries.size()) - 1; i > limit; --i) {
        // With the remainder last of six, taking out index 4 moves it from 5 to 4; the clamp to
        // the last index follows it.
        if (remainderIndex >= entries.size())
            remainderIndex = int(entries.size()) - 1;
        if (i == remainderIndex || entries.at(i).isRemainder)
            continue;
        entries[remainderIndex].size += entries.at(i).size;
        entries.removeAt(i);
    }
}

// Brings an entry that starts at the top flow's destination to second place, so that both ends of
// that flow become neighbouring arcs. Has to run before layRingOffsets, since offsets and arcs
// follow the list order.
void moveReverseOfTopFlow(QList<ChordDiagramItem> &entries)
{
    QString destination;
    for (const ChordDiagramItem &entry : std::as_const(entries)) {
        if (!entry.isRemainder) {
            destination = entry.destination;
            break;
        }
    }
    for (int i = int(entries.size()) - 1; i >= 0; --i) {
        if (entries.at(i).source == destination) {
            entries.insert(1, entries.takeAt(i));
            return;
        }
    }
}

// Distinct sources by first appearance, an order a QHash alone would not keep. Offsets, arcs and
// colours agree because they share it.
QStringList sourcesInOrder(const QList<ChordDiagramItem> &entries)
{
    QStringList sources;
    QSet<QString> seen;
    for (const ChordDiagramItem &entry : entries) {
        if (!seen.contains(entry.source)) {
            seen.insert(entry.source);
            sources.append(entry.source);
        }
    }
    return sources;
}

// An entry starts at the sum of the sizes laid before it, source by source, so that the entries of
// one source lie side by side. A 50, B 30 and A 20 at positions 1 to 3 get the offsets 0, 70 and
// 50: both A entries lie between 0 and 70, the stretch that the arc of A covers.
void layRingOffsets(QList<ChordDiagramItem> &entries)
{
    QHash<QString, QList<int>> entriesOfSource;
    for (int l = 0; l < entries.size(); ++l)
        entriesOfSource[entries.at(l).source].append(l);
    qint64 running = 0;
    int previous = 0;
    for (const QString &source : sourcesInOrder(entries)) {
        for (int l : entriesOfSource.value(source)) {
            // The top entry is the one at position 1, or the list's first when that is the
            // remainder. Its branch does not reset running, so it has to be reached first in this
            // walk.
            const bool top = (entries.at(l).position.toInt() == 1 && !entries.first().isRemainder)
                || (entries.first().isRemainder && l == 0);
            if (top) {
                entries[l].offset = 0;
                previous = 0;
            } else {
                running += entries.at(previous).size;
                previous = l;
                entries[l].offset = running;
            }
        }
    }
}

ChordDiagramCubicItem chord(const ChordDiagramItem &named, qint64 sourceOffset, qint64 destinationOffset,
    qint64 sourceSize, qint64 destinationSize)
{
    ChordDiagramCubicItem item;
    item.sourceOffset = sourceOffset;
    item.destinationOffset = destinationOffset;
    item.sourceSize = sourceSize;
    item.destinationSize = destinationSize;
    item.source = named.source;
    item.destination = named.destination;
    return item;
}

// Makes chords from the first entry of each source, then one for each entry still unused. Offsets
// are copied here, so layRingOffsets must have run.
QList<ChordDiagramCubicItem> makeChords(const QList<ChordDiagramItem> &entries)
{
    // Look-ups by flow and by source keep this linear: toplists run to thousands of entries.
    QHash<QString, QList<int>> entriesOfFlow;
    QHash<QString, int> lastOfSource;
    for (int k = 0; k < entries.size(); ++k) {
        entriesOfFlow[flowKey(entries.at(k))].append(k);
        // insert overwrites, so the last index of a source remains.
        lastOfSource.insert(entries.at(k).source, k);
    }
    QList<ChordDiagramCubicItem> chords;
    QSet<int> used;
    QSet<QString> sourcesSeen;
    for (const ChordDiagramItem &from : entries) {
        if (sourcesSeen.contains(from.source))
            continue;
        sourcesSeen.insert(from.source);
        ChordDiagramItem reverseKey;
        reverseKey.source = from.destination;
        reverseKey.destination = from.source;
        const QList<int> reverses = entriesOfFlow.value(flowKey(reverseKey));
        for (int j : reverses) {
            const ChordDiagramItem &other = entries.at(j);
            // The chord takes its name, and with it its colour, from the larger direction; on a
            // tie from wins. With 60 from A to B and 40 back, it is named A to B and its ends are
            // 60 and 40 wide.
            const ChordDiagramItem &larger = other.size > from.size ? other : from;
            chords.append(chord(larger, from.offset, other.offset, from.size, other.size));
            used << from.position.toInt() << other.position.toInt();
        }
        if (reverses.isEmpty()) {
            const auto last = lastOfSource.constFind(from.destination);
            // Without a flow back, the chord ends at the last entry that has the destination as
            // its source, or gets -1 when the destination is no source in this list.
            const qint64 end = last == lastOfSource.constEnd() ? -1 : entries.at(*last).offset;
            chords.append(chord(from, from.offset, end, from.size, 10000));
            used << from.position.toInt();
        }
    }
    for (const ChordDiagramItem &entry : entries) {
        // These chords end at offset 0, the top of the ring. A size of 500 gets an end of 499, a
        // size of 25000 one of 10000.
        if (!used.contains(entry.position.toInt()))
            chords.append(chord(entry, entry.offset, 0, entry.size, entry.size < 10000 ? entry.size - 1 : 10000));
    }
    return chords;
}

// In mode 2 each entry is its own arc. In mode 1 the first entry of a source is copied and the
// sizes of its later ones are added to the copy.
QList<ChordDiagramItem> collectArcs(const QList<ChordDiagramItem> &entries, int mode)
{
    if (mode == 2)
        return entries;
    QList<ChordDiagramItem> arcs;
    QHash<QString, int> arcOfSource;
    for (const ChordDiagramItem &entry : entries) {
        const auto found = arcOfSource.constFind(entry.source);
        if (found == arcOfSource.constEnd()) {
            arcOfSource.insert(entry.source, int(arcs.size()));
            arcs.append(entry);
        } else {
            arcs[*found].size += entry.size;
        }
    }
    return arcs;
}

} // namespace

const QList<QColor> &ChordDiagramView::colours()
{
    // Built on the first call. C++ lets one thread initialise it while others wait, which matters
    // because layoutOf also asks for colours from a worker.
    static const QList<QColor> list = { QColor(0xB7B7B7), QColor(0x5BC4BF), QColor(0xF173AC), QColor(0x78743D),
        QColor(0xD09B52), QColor(0xA0C9EC), QColor(0xD5CFA3) };
    return list;
}

QColor ChordDiagramView::colourAt(int index)
{
    // Index 7 gets the first of the seven colours again. The index must not be negative.
    return colours().at(index % colours().size());
}

// Works on its arguments alone and touches no widget, which is what lets setData run it on a
// worker thread.
ChordDiagramLayout ChordDiagramView::layoutOf(const QJsonObject &data, int entryLimit)
{
    ChordDiagramLayout layout;
    const QJsonArray topdata = data.value(QLatin1String("data")).toObject().value(QLatin1String("topdata")).toArray();
    // Fewer than two rows leave mode 0, which startDrawing takes as nothing to draw.
    if (topdata.size() <= 1)
        return layout;
    const QJsonObject first = topdata.first().toObject();
    // Three fields are a position, a size and a single name, hence the ring of shares.
    layout.mode = first.size() == 3 ? 2 : 1;
    QString nameKey;
    for (const QString &key : first.keys()) {
        if (key != QLatin1String("position") && key != QLatin1String("Size"))
            nameKey = key;
    }
    // The remainder index belongs to this reply alone: a stale one would merge volumes into an unrelated entry.
    int remainderIndex = 0;
    for (int i = 0; i < topdata.size(); ++i) {
        layout.entries.append(readEntry(topdata.at(i).toObject(), layout.mode, nameKey));
        if (layout.entries.last().isRemainder)
            remainderIndex = i;
        layout.total += double(layout.entries.last().size);
    }
    if (layout.mode == 1) {
        // Chords copy offsets, offsets depend on the final order, and the order is final only
        // after merging and folding.
        mergeDuplicateFlows(layout.entries);
        capEntries(layout.entries, entryLimit, remainderIndex);
        moveReverseOfTopFlow(layout.entries);
        layRingOffsets(layout.entries);
        layout.chords = makeChords(layout.entries);
    }
    layout.arcs = collectArcs(layout.entries, layout.mode);
    // In mode 1 a source's number here equals the index of its arc, so a chord gets the colour
    // drawArc gives the arc of the source it is named after.
    QHash<QString, int> sourceIndex;
    for (const QString &source : sourcesInOrder(layout.entries))
        sourceIndex.insert(source, int(sourceIndex.size()));
    for (ChordDiagramCubicItem &item : layout.chords)
        item.colour = colourAt(sourceIndex.value(item.source));
    return layout;
}

ChordDiagramView::ChordDiagramView(QWidget *parent)
    : QGraphicsView(parent)
    , m_scene(new QGraphicsScene(this))
    , m_frame(new SlicedSceneFrame(this))
    , m_slices(new ChartSlices(
          SliceMs, [this](const ChartSlices::TimeLeft &timeLeft) { return workSlice(timeLeft); }, this))
    , m_layoutWatcher(new QFutureWatcher<ChordDiagramLayout>(this))
{
    connect(m_scene, &QGraphicsScene::changed, m_frame, &SlicedSceneFrame::restart);
    connect(m_layoutWatcher, &QFutureWatcher<ChordDiagramLayout>::finished, this, &ChordDiagramView::layoutReady);
    // Every chord spans the ring: a spatial index would sort thousands of items into the one cell they all fill.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    // A group exists from here on, so clearDiagram can take it out without a check.
    m_group = new ChordDiagramGroup;
    m_scene->addItem(m_group);
    ChartView::setUp(this, m_scene);
}

// Defined here because m_discarded deletes its groups through unique_ptr, which needs the complete
// type; the header only declares it.
ChordDiagramView::~ChordDiagramView() = default;

QSize ChordDiagramView::minimumSizeHint() const
{
    return QSize(152, 148);
}

bool ChordDiagramView::isPictureFinished() const
{
    // m_drawing also covers the wait for the worker, as setData sets it together with
    // m_layoutPending.
    return !m_drawing && m_frame->isFinished();
}

void ChordDiagramView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(viewport());
    m_frame->paint(&painter);
}

void ChordDiagramView::setData(
    const QJsonObject &data, int size, bool compact, bool zoomEnabled, const QString &name, int sensorId, int toplistId)
{
    // Kept because the wheel rebuilds the diagram from it.
    m_data = data;
    m_size = size;
    m_compact = compact;
    m_zoomEnabled = zoomEnabled;
    m_name = name;
    m_sensorId = sensorId;
    m_toplistId = toplistId;
    clearDiagram();
    // Makes finishDrawing fit the new diagram; a zoom leaves the flag set and keeps its own scale.
    m_fitted = false;
    const qsizetype entries
        = data.value(QLatin1String("data")).toObject().value(QLatin1String("topdata")).toArray().size();
    if (entries <= EntriesDrawnAtOnce) {
        buildDiagram();
        return;
    }
    // The style has to be applied before drawArc reads the text colour from the palette.
    ensurePolished();
    // Set after clearDiagram, which resets both flags. The entry limit is worked out on this
    // thread, so the worker does not read the view.
    m_drawing = true;
    m_layoutPending = true;
    m_layoutWatcher->setFuture(QtConcurrent::run(&ChordDiagramView::layoutOf, data, entryLimit()));
}

void ChordDiagramView::layoutReady()
{
    // The watcher follows the newest future only; a layout of data replaced meanwhile is not the one wanted.
    if (!m_layoutPending || !m_layoutWatcher->isFinished())
        return;
    // Cleared first, as workSlice draws nothing while it is set.
    m_layoutPending = false;
    if (startDrawing(m_layoutWatcher->result()))
        m_slices->runNow();
    else
        m_drawing = false;
}

void ChordDiagramView::clearDiagram()
{
    // This is an index into m_chordItems, which is emptied below.
    m_hoveredChord = -1;
    m_frame->restart();
    m_layout = ChordDiagramLayout();
    m_drawing = false;
    m_layoutPending = false;
    // The group goes with its items, out of the scene at once and freed a slice at a time: taking thousands of
    // items out of it one by one would measure the group anew for each.
    m_scene->removeItem(m_group);
    // removeItem hands the group to the caller, and this list becomes its owner. The chords belong
    // to it, so their pointers are dropped next.
    m_discarded.emplace_back(m_group);
    m_chordItems.clear();
    m_group = new ChordDiagramGroup;
    m_scene->addItem(m_group);
    m_total = 0;
    // Twelve o'clock: 90 degrees in Qt's sixteenths of a degree.
    m_startAngle = 1440;
    m_slices->schedule();
}

int ChordDiagramView::entryLimit() const
{
    // Pi times size times zoom, rounded down, so a larger picture keeps more entries apart: size
    // 200 at zoom 0.5 gives 314.
    return int(std::floor(M_PI * (10.0 * m_size) * 0.1 * m_zoom));
}

// Makes the whole diagram before it returns. The caller clears first, since new items join the
// present group and the first arc starts at m_startAngle.
void ChordDiagramView::buildDiagram()
{
    ensurePolished();
    if (!startDrawing(layoutOf(m_data, entryLimit())))
        return;
    drawItems([] { return true; });
    finishDrawing();
}

bool ChordDiagramView::startDrawing(ChordDiagramLayout layout)
{
    m_mode = layout.mode;
    m_total = layout.total;
    // Nothing to share out: an empty diagram instead of a division by zero.
    if (m_mode == 0 || m_total <= 0)
        return false;
    const double ratio = qApp->devicePixelRatio();
    int width = 0;
    if (m_mode == 1) {
        // Size 80 gives 10 and is widened to 16, size 200 gives 24, and size 300 gives 36 and is
        // held at 30.
        width = qRound(m_size * 0.12);
        if (width < 12)
            width += 6;
        else if (width > 30)
            width = 30;
    } else {
        // Size 200 at ratio 1 gives 1120, which outside compact mode is cut to half the size, 100.
        width = qRound(m_size * (7 / ratio) * 0.8);
        if (!m_compact && width > m_size)
            width = m_size / 2;
    }
    m_arcWidth = width;
    const int logical = int(m_size / ratio);
    const QPoint centre = viewport()->rect().adjusted(8, 8, -logical, -8).center();
    // The place of this rectangle is provisional, as the group is moved later; its size decides
    // the scale in fitDiagram.
    m_diagramRect.setCoords(centre.x() - 100, centre.y() - 100, centre.x() + logical, centre.y() + logical);
    m_layout = std::move(layout);
    m_nextItem = 0;
    m_drawing = true;
    // Unseen until it is whole and fitted: a diagram half made would show in its place before the fit.
    m_group->setOpacity(0);
    return true;
}

// m_nextItem keeps the place between calls. Time is checked before an item is begun, so a false
// return resumes with that same item.
bool ChordDiagramView::drawItems(const std::function<bool()> &timeLeft)
{
    const int arcs = int(m_layout.arcs.size());
    const int chords = m_mode == 1 ? int(m_layout.chords.size()) : 0;
    for (; m_nextItem < arcs + chords; ++m_nextItem) {
        if (!timeLeft())
            return false;
        if (m_nextItem < arcs) {
            drawArc(m_layout.arcs.at(m_nextItem), m_nextItem);
        } else {
            // The chords are stacked from the last one up, each numbered by its place in the stack.
            const int stacked = m_nextItem - arcs;
            // With 3 arcs and 5 chords, item 3 takes chord 4 and item 7 takes chord 0, which ends
            // on top. The number passed is also the chord's index in m_chordItems.
            drawChord(m_layout.chords.at(chords - 1 - stacked), stacked);
        }
    }
    return true;
}

QRectF ChordDiagramView::ringRect() const
{
    return QRectF(m_diagramRect).adjusted(-15, -15, 15, 15);
}

void ChordDiagramView::drawArc(const ChordDiagramItem &arc, int index)
{
    const QRectF ring = ringRect();
    const QPointF centre = ring.center();
    const double fraction = double(arc.size) / m_total;
    // The full turn is -5760 sixteenths, negative for clockwise. A first arc with a quarter of the
    // total spans -1440 and runs from twelve to three o'clock.
    const double span = m_fullSpan * fraction;
    auto *item
        = new ChordDiagramArcGraphicsItem(arc.source, fraction * 100, m_startAngle, span, centre, m_compact, m_mode);
    item->setRect(ring);
    const QColor colour = colourAt(index);
    QPen pen(colour, m_arcWidth, Qt::NoPen, Qt::FlatCap);
    item->setOutlineColor(colour);
    item->setBrush(QBrush(colour, Qt::SolidPattern));
    item->setPen(pen);
    // The item gets whole sixteenths while m_startAngle keeps the fraction, so rounding does not
    // add up around the ring.
    item->setStartAngle(int(m_startAngle));
    item->setSpanAngle(int(span));
    m_scene->addItem(item);
    m_group->addToGroup(item);
    if (!m_compact) {
        QStyleOption option;
        option.initFrom(this);
        auto *label = new ChordDiagramTextItem(arc.source, fraction * 100);
        label->setBrush(option.palette.brush(QPalette::Text));
        item->placeNameLabel(arc.source, m_arcWidth, label->boundingRect().height());
        label->setRotation(-item->labelAngle());
        label->setPos(item->namePos());
        // A position of exactly (0, 0) counts as no label. The label has no owner yet at that
        // point and is deleted by hand.
        if (item->namePos() != QPointF(0, 0)) {
            m_scene->addItem(label);
            m_group->addToGroup(label);
        } else {
            delete label;
        }
    }
    m_startAngle += span;
}

void ChordDiagramView::drawChord(const ChordDiagramCubicItem &record, int index)
{
    const QRectF ring = ringRect();
    const QPointF centre = ring.center();
    // Uses the scale of the arcs, so chord ends meet them: offset 50 of a total of 100 gives
    // -1440, the bottom of the ring.
    const double sourceStart = m_fullSpan * double(record.sourceOffset) / m_total + 1440;
    const double sourceSpan = m_fullSpan * double(record.sourceSize) / m_total;
    // The -1 is a mark and not a volume, so it must not enter the angle formula.
    const bool open = record.destinationOffset == -1;
    const double destinationStart = open ? 0 : m_fullSpan * double(record.destinationOffset) / m_total + 1440;
    const double destinationSpan = open ? 0 : m_fullSpan * double(record.destinationSize) / m_total;
    auto *item = new ChordDiagramCubicGraphicsItem(record.source, record.destination, sourceStart, destinationStart,
        sourceSpan, destinationSpan, centre, m_arcWidth, index);
    item->setRect(ring);
    item->setBrush(QBrush(record.colour, Qt::SolidPattern));
    const QColor outline = record.colour.darker(120);
    item->setOutlineColor(outline);
    item->setPen(QPen(outline, 1, Qt::SolidLine, Qt::FlatCap));
    item->setStartAngle(int(sourceStart));
    m_scene->addItem(item);
    m_chordItems.append(item);
    m_group->addToGroup(item);
}

void ChordDiagramView::finishDrawing()
{
    if (!m_fitted)
        fitDiagram();
    m_group->setOpacity(1);
    // The picture painted so far shows the diagram unseen; the scene reports the change only later.
    m_frame->restart();
    // The items exist now, so the lists, perhaps thousands of entries long, are let go.
    m_layout = ChordDiagramLayout();
    m_drawing = false;
}

// A slice makes the next items of the diagram being drawn, then frees what is left of earlier ones.
bool ChordDiagramView::workSlice(const std::function<bool()> &timeLeft)
{
    // While a layout is pending, a slice only frees old groups. When time runs out in drawItems,
    // finishing is left to a later slice.
    if (m_drawing && !m_layoutPending && drawItems(timeLeft))
        finishDrawing();
    ChartSlices::freeSome(m_discarded, timeLeft);
    // Tells whether work is left. A pending layout does not count, since layoutReady starts the
    // slices again.
    return !m_discarded.empty() || (m_drawing && !m_layoutPending);
}

void ChordDiagramView::fitDiagram()
{
    const QSize bounds = mapFromScene(m_group->sceneBoundingRect()).boundingRect().size();
    const QSize fitted = bounds.scaled(m_diagramRect.size(), Qt::KeepAspectRatio);
    // The smaller ratio keeps the whole diagram inside: 600 by 400 fitted into 300 by 300 becomes
    // 300 by 200, a scale of 0.5. An empty group keeps 1 instead of dividing by zero.
    double scale = bounds.isEmpty()
        ? 1.0
        : qMin(double(fitted.width()) / bounds.width(), double(fitted.height()) / bounds.height());
    if (m_compact)
        scale = m_mode == 2 ? 0.6 : 0.9;
    m_group->setScale(scale);
    m_scale = scale;
    m_maxScale = 0.9;
    // Measured again because the scale changed it; the move then puts the top left corner at the
    // origin.
    const QRectF placed = m_group->sceneBoundingRect();
    m_group->moveBy(-placed.left(), -placed.top());
    // wheelEvent brings a zoomed diagram back to this centre.
    m_centre = m_group->sceneBoundingRect().center();
    // The scene is the fitted diagram, which the view centres; otherwise it would show the middle of everything
    // the scene ever held, the diagram's place before the fit included.
    m_scene->setSceneRect(m_group->sceneBoundingRect());
    m_fitted = true;
}

// Chords touching the node keep their opacity, so an earlier highlight has to be undone before
// this is called.
void ChordDiagramView::dimChordsAwayFrom(const QString &node)
{
    for (ChordDiagramCubicGraphicsItem *chord : std::as_const(m_chordItems)) {
        if (chord->source() != node && chord->destination() != node)
            chord->setOpacity(0.03);
    }
}

void ChordDiagramView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_arcHighlight || m_labelHighlight) {
        for (ChordDiagramCubicGraphicsItem *chord : std::as_const(m_chordItems))
            chord->setOpacity(0.3);
        m_arcHighlight = false;
        m_labelHighlight = false;
    }
    if (m_hoveredChord != -1) {
        if (m_hoveredChord < m_chordItems.size())
            m_chordItems.at(m_hoveredChord)->setOpacity(0.3);
        m_hoveredChord = -1;
    }
    QGraphicsItem *item = itemAt(event->position().toPoint());
    if (item && item->type() == arcType) {
        m_arcHighlight = true;
        dimChordsAwayFrom(static_cast<ChordDiagramArcGraphicsItem *>(item)->name());
    } else if (item && item->type() == QGraphicsSimpleTextItem::Type) {
        // Other text items may share this type number, so the cast is checked.
        if (auto *label = dynamic_cast<ChordDiagramTextItem *>(item)) {
            m_labelHighlight = true;
            dimChordsAwayFrom(label->name());
        }
    } else if (item && item->type() == chordType) {
        auto *chord = static_cast<ChordDiagramCubicGraphicsItem *>(item);
        chord->setOpacity(0.8);
        m_hoveredChord = int(m_chordItems.indexOf(chord));
    }
    QGraphicsView::mouseMoveEvent(event);
}

void ChordDiagramView::mouseReleaseEvent(QMouseEvent *event)
{
    // While the diagram acts as one button, single chords are not reported. The event passed on is
    // valid only during the emit, so a receiver has to use it directly.
    if (m_diagramClickable) {
        if (event->button() == Qt::LeftButton)
            emit chordDiagramClicked();
        else if (event->button() == Qt::RightButton)
            emit deleteChordDiagramClicked(event);
        return;
    }
    QGraphicsItem *item = itemAt(event->position().toPoint());
    if (item && item->type() == chordType) {
        const auto *chord = static_cast<ChordDiagramCubicGraphicsItem *>(item);
        emit cubicItemClicked(chord->source(), chord->destination());
    }
}

void ChordDiagramView::wheelEvent(QWheelEvent *event)
{
    if (!m_zoomEnabled)
        return;
    // angleDelta counts eighths of a degree: 120 gives 15 degrees, which is one step of 0.1.
    const int degrees = event->angleDelta().y() / 8;
    const int steps = degrees / 15;
    const double next = m_scale + steps * double(0.1f);
    // A step past a limit is dropped, not shortened: from 0.85 one step up would give 0.95, above
    // 0.9.
    if ((steps > 0 && next > m_maxScale) || (steps < 0 && next < double(0.2f)))
        return;
    // Set before the build because entryLimit reads it.
    m_zoom = next;
    clearDiagram();
    buildDiagram();
    // Set after the build, as a first fit in finishDrawing writes m_scale and the group's scale
    // too.
    m_scale = next;
    m_group->setScale(next);
    const QPointF shift = m_centre - m_group->sceneBoundingRect().center();
    m_group->moveBy(shift.x(), shift.y());
}

#include "moc_ChordDiagramView.cpp"
