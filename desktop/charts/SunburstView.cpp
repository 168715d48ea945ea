#include "SunburstView.h"

#include "desktop/charts/ChartSlices.h"
#include "desktop/charts/ChartView.h"
#include "desktop/charts/SunburstAccessible.h"
#include "desktop/charts/SunburstGraphItem.h"
#include "desktop/charts/SunburstGraphicsItem.h"
#include "desktop/charts/SunburstItem.h"
#include "desktop/charts/SunburstItemGroup.h"
#include "desktop/charts/SunburstRingsPicture.h"
#include "desktop/model/HierarchyObject.h"
#include "desktop/model/RAMObjectDataStorage.h"
#include "desktop/model/RAMObjectHierarchyStorage.h"
#include "desktop/records/PGDObject.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTextDocument>
#include <QTextOption>
#include <QWheelEvent>
#include <algorithm>

namespace {

constexpr int probeType = 4;
constexpr int groupType = 5;
constexpr int deviceType = 6;
constexpr int sensorType = 7;
constexpr int ringWidth = 50;
constexpr int deviceRingWidth = 80;
// Beside the graph column the rings need this much room to be read; with less they go above the column, at most
// this high.
constexpr int readableSide = 240;
constexpr int stackedSide = 320;

// Whether the item under the mouse is one of the group's: the group itself has no shape to be found by.
bool belongsTo(const QGraphicsItem *item, const QGraphicsItem *group)
{
    return item && item->group() == group;
}

// The states an arc takes, most severe first: the first its object has a sensor in is the arc's.
struct ArcState
{
    int (PGDObject::*count)() const;
    int status;
    const char *color;
};

const ArcState arcStates[] = { { &PGDObject::downSensors, 5, "#d71920" }, { &PGDObject::downAckSensors, 13, "#e67278" },
    { &PGDObject::warningSensors, 4, "#f5c500" }, { &PGDObject::unusualSensors, 10, "#f59c00" },
    { &PGDObject::upSensors, 3, "#b8c419" }, { &PGDObject::pausedSensors, 7, "#477ec0" },
    { &PGDObject::unknownSensors, 1, "#878787" } };

const ArcState *worstArcState(const PGDObject &object)
{
    for (const ArcState &state : arcStates) {
        if ((object.*state.count)() >= 1)
            return &state;
    }
    return nullptr;
}

} // namespace

SunburstView::SunburstView(QWidget *parent)
    : QGraphicsView(parent)
    , m_dataStorage(RAMObjectDataStorage::instance())
    , m_graphicsScene(new QGraphicsScene(this))
    , m_slices(new ChartSlices(
          SliceMs, [this](const ChartSlices::TimeLeft &timeLeft) { return workSlice(timeLeft); }, this))
{
    SunburstAccessible::install();
    // Thousands of arcs go in and out of the scene with every fit; an index would sort each of them in and out,
    // while finding the arc under the mouse by its bounds costs little without one.
    m_graphicsScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    createGroups();
    ChartView::setUp(this, m_graphicsScene);
    // The hint asks for a square of 400 px; a narrower pane narrows the view down to this, the rings then above the
    // graph column and the column shrunk to the view's width.
    setMinimumWidth(readableSide);
}

SunburstView::~SunburstView()
{
    delete m_building;
    delete m_root;
}

QSize SunburstView::minimumSizeHint() const
{
    return QSize(400, 400);
}

void SunburstView::createGroups()
{
    m_sunburstGroup = createRingGroup(m_infoText);
    createColumnGroups();
}

void SunburstView::createColumnGroups()
{
    m_graphGroup = new SunburstItemGroup(this);
    m_frameGroup = new SunburstItemGroup(this);
    for (SunburstItemGroup *group : { m_graphGroup, m_frameGroup })
        m_graphicsScene->addItem(group);
}

// The group the rings of one fit are made in, with the text that names the arc under the mouse.
SunburstItemGroup *SunburstView::createRingGroup(QGraphicsTextItem *&infoText)
{
    auto *group = new SunburstItemGroup(this);
    m_graphicsScene->addItem(group);
    infoText = createInfoText();
    // Moved and scaled with the rings, yet no member of their group: its empty box at the group's origin would count
    // in the rings' bounds, and rings laid out in a draw area of another size would be fitted and placed otherwise.
    infoText->setParentItem(group);
    return group;
}

QGraphicsTextItem *SunburstView::createInfoText() const
{
    auto *infoText = new QGraphicsTextItem;
    QFont font;
    font.setPointSize(13);
    font.setWeight(QFont::Bold);
    font.setFamily(QStringLiteral("Segoe UI"));
    infoText->setFont(font);
    infoText->setZValue(1000);
    return infoText;
}

int SunburstView::worstStatus(const PGDObject &object)
{
    const ArcState *state = worstArcState(object);
    return state ? state->status : 0;
}

QColor SunburstView::statusColor(const PGDObject &object)
{
    const ArcState *state = worstArcState(object);
    return QColor(QLatin1String(state ? state->color : "#d6d7d8"));
}

QColor SunburstView::textColor(const PGDObject &object)
{
    return object.downSensors() > 0 ? Qt::white : Qt::black;
}

SunburstItem *SunburstView::buildItem(RAMObjectHierarchyStorage *storage, const HierarchyId &id, SunburstItem *parent)
{
    if (!storage)
        return new SunburstItem(this);
    const StorageId storageId = storage->data(id).storageId();
    const int type = storageId.type();
    if (type != probeType && type != groupType && type != deviceType)
        return nullptr;
    const PGDObject object = m_dataStorage->pgdObject(storageId);
    auto *node = new SunburstItem(parent ? static_cast<QObject *>(parent) : this);
    node->name = object.name();
    node->id = object.objId();
    node->status = worstStatus(object);
    node->color = statusColor(object);
    node->textColor = textColor(object);
    if (type == deviceType) {
        node->isDevice = true;
        if (parent)
            parent->incrementCount();
    }
    node->outlineColor = QColor(255, 255, 255, 255);
    if (storage->hasChildren(id) && storage->data(storage->childAt(id, 0)).storageId().type() != sensorType) {
        for (const HierarchyId &child : storage->children(id))
            buildItem(storage, child, node);
    }
    return node;
}

void SunburstView::layoutChildren(SunburstItem *node)
{
    node->orderRings();
    const QList<SunburstItem *> &children = node->rings();
    int total = 0;
    for (SunburstItem *child : std::as_const(children)) {
        if (child->isDevice)
            child->setValue(1);
        total += child->value();
    }
    const QRect ring = node->rect.adjusted(-ringWidth, -ringWidth, ringWidth, ringWidth);
    int angle = node->startAngle;
    for (SunburstItem *child : std::as_const(children)) {
        const double share = total == 0 ? 0.0 : double(child->value()) / total;
        const int span = qRound(node->spanAngle * share);
        if (span == 5760)
            angle = 4320;
        child->startAngle = angle;
        child->spanAngle = span;
        child->rect = ring;
        m_pendingArcs.append(child);
        angle += span;
        layoutChildren(child);
    }
}

void SunburstView::makeArc(SunburstItem *node)
{
    auto *item = new SunburstGraphicsItem(node->name, node->id);
    item->setRect(node->rect);
    item->setBrush(QBrush(node->color, Qt::SolidPattern));
    item->setTextColor(node->textColor);
    QPen pen(node->color, ringWidth, Qt::SolidLine, Qt::FlatCap);
    if (node->isDevice) {
        pen.setWidth(deviceRingWidth);
        item->setDevice(true);
        item->setRect(node->rect.adjusted(-15, -15, 15, 15));
    }
    item->setPen(pen);
    item->setOutlineColor(node->outlineColor);
    item->setStartAngle(node->startAngle);
    item->setSpanAngle(node->spanAngle);
    item->prepare();
    m_graphicsScene->addItem(item);
    m_buildingGroup->addToGroup(item);
    node->arc = item;
}

// Makes the next arcs of the fit while there is time; true once every arc is made.
bool SunburstView::makeArcs(const std::function<bool()> &timeLeft)
{
    while (m_nextArc < m_pendingArcs.size() && timeLeft())
        makeArc(m_pendingArcs.at(m_nextArc++));
    return m_nextArc == m_pendingArcs.size();
}

void SunburstView::fitInView(RAMObjectHierarchyStorage *storage, const HierarchyId &rootId, int graphWidth)
{
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    m_graphicsScene->setSceneRect(viewport()->rect());
    if (m_root || m_building)
        resetScene();
    SunburstItem *root = buildItem(storage, rootId, nullptr);
    m_graphWidth = graphWidth;
    if (root) {
        m_drawArea = sunburstArea();
        m_columnTop = columnTop();
        root->startAngle = 1440;
        root->spanAngle = 5760;
        const QPoint centre = m_drawArea.center();
        root->rect.setCoords(centre.x() - 150, centre.y() - 150, centre.x() + 150, centre.y() + 150);
        layoutChildren(root);
    }
    m_building = root;
    m_buildingGroup = createRingGroup(m_buildingInfoText);
    if (m_pendingArcs.size() <= NodesMadeAtOnce) {
        makeArcs([] { return true; });
        finishFit();
    } else {
        m_buildingGroup->hide();
        m_slices->schedule();
    }
    setUpdatesEnabled(updates);
}

// The picture of the rings being made, at the scale they will be shown at.
SunburstRingsPicture *SunburstView::createPicture() const
{
    QList<QGraphicsItem *> arcs;
    arcs.reserve(m_pendingArcs.size());
    for (const SunburstItem *node : m_pendingArcs)
        arcs.append(node->arc);
    auto *picture = new SunburstRingsPicture(arcs, m_buildingGroup->boundingRect(), renderHints());
    m_graphicsScene->addItem(picture);
    m_buildingGroup->addToGroup(picture);
    picture->setResolution(fittingScale(m_buildingGroup) * viewport()->devicePixelRatioF());
    return picture;
}

// Makes the next arcs of the fit being made, then paints them into its picture; true once both are whole.
bool SunburstView::buildSome(const std::function<bool()> &timeLeft)
{
    if (!makeArcs(timeLeft))
        return false;
    if (!m_buildingPicture)
        m_buildingPicture = createPicture();
    return m_buildingPicture->paintSome(timeLeft);
}

// A slice makes and paints the next arcs of the fit being made, or paints the shown rings anew at their scale, then
// frees what is left of earlier rings.
bool SunburstView::workSlice(const std::function<bool()> &timeLeft)
{
    // The new rings take the place of the old in a slice of their own.
    if (m_building && m_buildingPicture && m_buildingPicture->isFinished())
        finishFit();
    else if (m_building)
        buildSome(timeLeft);
    else if (m_picture)
        m_picture->paintSome(timeLeft);
    ChartSlices::freeSome(m_discarded, timeLeft);
    return !m_discarded.empty() || m_building || (m_picture && !m_picture->isFinished());
}

bool SunburstView::isFitFinished() const
{
    return !m_building && (!m_picture || m_picture->isFinished());
}

// The new rings take the place of the shown ones, as large as the drawing area holds them.
void SunburstView::finishFit()
{
    for (QPropertyAnimation *animation : findChildren<QPropertyAnimation *>(QString(), Qt::FindDirectChildrenOnly))
        animation->stop();
    discard(m_sunburstGroup);
    delete m_root;
    m_root = m_building;
    m_sunburstGroup = m_buildingGroup;
    m_infoText = m_buildingInfoText;
    m_picture = m_buildingPicture;
    forgetFitInProgress();
    m_sunburstGroup->show();
    if (m_root)
        scaleSunburst();
    emit fitFinished();
}

void SunburstView::forgetFitInProgress()
{
    m_building = nullptr;
    m_buildingGroup = nullptr;
    m_buildingInfoText = nullptr;
    m_buildingPicture = nullptr;
    m_pendingArcs.clear();
    m_nextArc = 0;
}

// A fit replaced before it was whole: the shown rings stay until the next one is.
void SunburstView::dropFitInProgress()
{
    if (!m_buildingGroup)
        return;
    discard(m_buildingGroup);
    delete m_building;
    forgetFitInProgress();
}

// The group is freed with its items a slice at a time. A large one is hidden until then: taking thousands of items out
// of the scene in one go would hold up the window; a small one leaves the scene at once.
void SunburstView::discard(SunburstItemGroup *group)
{
    if (group->childItems().size() > NodesMadeAtOnce)
        group->hide();
    else
        m_graphicsScene->removeItem(group);
    m_discarded.emplace_back(group);
    m_slices->schedule();
}

QRect SunburstView::besideColumn() const
{
    return viewport()->rect().adjusted(8, 8, -int(m_graphWidth / qApp->devicePixelRatio()), -8);
}

// Too narrow beside the column (a small screen, large fonts): the rings take the whole width above it.
bool SunburstView::ringsAboveColumn() const
{
    return besideColumn().width() < readableSide;
}

QRect SunburstView::sunburstArea() const
{
    const int width = viewport()->width() - 16;
    return ringsAboveColumn() ? QRect(8, 8, width, qMin(width, stackedSide)) : besideColumn();
}

int SunburstView::columnTop() const
{
    return ringsAboveColumn() ? m_drawArea.bottom() + 8 : 0;
}

// The scale at which a group of rings, neither moved nor scaled, fills the drawing area.
qreal SunburstView::fittingScale(const QGraphicsItem *group) const
{
    const QSize bounds = mapFromScene(group->sceneBoundingRect()).boundingRect().size();
    const QSize fitted = bounds.scaled(m_drawArea.size(), Qt::KeepAspectRatio);
    return bounds.isEmpty() ? 1.0
                            : qMin(qreal(fitted.width()) / bounds.width(), qreal(fitted.height()) / bounds.height());
}

// The rings as large as the drawing area holds them, at its top left; a zoom or move of the user starts anew.
void SunburstView::scaleSunburst()
{
    m_sunburstGroup->setTransform(QTransform());
    m_sunburstGroup->setScale(1.0);
    m_sunburstGroup->setPos(0, 0);
    const qreal scale = fittingScale(m_sunburstGroup);
    m_sunburstGroup->setScale(scale);
    m_zoom = scale;
    m_maxZoom = qMax(1.5, scale);
    m_sunburstGroup->moveBy(-m_sunburstGroup->sceneBoundingRect().left(), -m_sunburstGroup->sceneBoundingRect().top());
    sharpenRings();
}

// A picture of the rings shown at another scale is painted anew at theirs, the last one shown scaled meanwhile.
void SunburstView::sharpenRings()
{
    if (m_picture && m_picture->setResolution(m_sunburstGroup->scale() * viewport()->devicePixelRatioF()))
        m_slices->schedule();
}

// Above the column the view is as tall as both; beside it the view's own minimum holds.
void SunburstView::updateMinimumHeight()
{
    setMinimumHeight(m_columnTop > 0 ? int(m_graphGroup->sceneBoundingRect().bottom()) + 8 : 0);
}

// The graph column starts empty but for the legend; the rings shown stay until those of the new fit are whole.
void SunburstView::resetScene()
{
    dropFitInProgress();
    if (m_legendProxy && m_legendProxy->group())
        m_legendProxy->group()->removeFromGroup(m_legendProxy);
    if (m_legendProxy && m_legendProxy->scene() == m_graphicsScene)
        m_graphicsScene->removeItem(m_legendProxy);
    delete m_graphGroup;
    delete m_frameGroup;
    createColumnGroups();
    // The graphs and every frame went with their groups; the legend stays, without a frame of its own.
    m_column.erase(std::remove_if(m_column.begin(), m_column.end(),
                       [this](const ColumnItem &entry) { return entry.item != m_legendProxy; }),
        m_column.end());
    for (ColumnItem &entry : m_column)
        entry.frame = nullptr;
    if (m_legendProxy) {
        m_graphicsScene->addItem(m_legendProxy);
        m_graphGroup->addToGroup(m_legendProxy);
    }
}

void SunburstView::addGraph(const QPixmap &pixmap, int index)
{
    m_graphGroup->setHandlesChildEvents(false);
    auto *item = new SunburstGraphItem(pixmap);
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    m_graphicsScene->addItem(item);
    placeGraphItem(item, index, pixmap.width(), pixmap.height());
}

void SunburstView::addWidget(QWidget *widget, int index, int height)
{
    widget->setAttribute(Qt::WA_NoSystemBackground);
    m_legendProxy = m_graphicsScene->addWidget(widget);
    placeGraphItem(m_legendProxy, index, widget->width(), height);
}

void SunburstView::placeGraphItem(QGraphicsItem *item, int index, int width, int height)
{
    item->setData(0, index + 1);
    item->setZValue(5000);
    item->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    m_graphGroup->addToGroup(item);
    m_graphGroup->setZValue(5000);
    auto *frame = m_graphicsScene->addRect(item->boundingRect(), QPen(Qt::transparent), Qt::NoBrush);
    frame->setZValue(4999);
    frame->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    m_frameGroup->addToGroup(frame);
    m_frameGroup->setZValue(4999);
    // A legend added anew takes the place of the one before.
    m_column.erase(std::remove_if(m_column.begin(), m_column.end(),
                       [item](const ColumnItem &entry) { return entry.item == item; }),
        m_column.end());
    m_column.append({ item, frame, index, width, height });
    placeColumn();
    updateMinimumHeight();
}

// What the column is shrunk by to fit the view's width with the margin the rings keep; 1 where it fits.
qreal SunburstView::columnScale() const
{
    const qreal ratio = qApp->devicePixelRatio();
    qreal widest = 0;
    for (const ColumnItem &entry : m_column)
        widest = qMax(widest, (entry.width + 2) / ratio);
    const qreal room = viewport()->width() - 8;
    return widest > room && widest > 0 ? qMax(0.1, room / widest) : 1.0;
}

// Every item of the column at the right edge of the scene, one below the other by index, shrunk alike where the view
// is narrower than the column.
void SunburstView::placeColumn()
{
    const qreal ratio = qApp->devicePixelRatio();
    const qreal scale = columnScale();
    const QRectF sceneArea = m_graphicsScene->sceneRect();
    m_graphGroup->setPos(0, 0);
    m_frameGroup->setPos(0, 0);
    for (const ColumnItem &entry : std::as_const(m_column)) {
        const qreal x = sceneArea.right() - scale * entry.width / ratio - 2 / ratio;
        const qreal y = sceneArea.top() + m_columnTop + (8 * entry.index + 8) * ratio
            + scale * entry.index * entry.height / ratio;
        placeInGroup(entry.item, m_graphGroup, QPointF(x, y), scale);
        if (entry.frame)
            placeInGroup(entry.frame, m_frameGroup, QPointF(x, y), scale);
    }
}

// A group measures its children as they join it: an item is moved outside its group, so that the group's bounds
// follow it.
void SunburstView::placeInGroup(QGraphicsItem *item, SunburstItemGroup *group, QPointF at, qreal scale)
{
    group->removeFromGroup(item);
    item->setPos(at);
    item->setScale(scale);
    group->addToGroup(item);
}

void SunburstView::updateGraphShadow()
{
    const QRectF rings = m_sunburstGroup->mapRectToScene(m_sunburstGroup->boundingRect());
    const QRectF column = m_graphGroup->mapRectToScene(m_graphGroup->boundingRect());
    if (rings.intersects(column)) {
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(6);
        shadow->setColor(QColor(0, 0, 0, 58));
        shadow->setOffset(0, 3);
        m_frameGroup->setGraphicsEffect(shadow);
    } else {
        m_frameGroup->setGraphicsEffect(nullptr);
    }
}

void SunburstView::resizeEvent(QResizeEvent *event)
{
    if (m_legendProxy)
        m_graphGroup->addToGroup(m_legendProxy);
    m_graphicsScene->setSceneRect(viewport()->rect());
    const int top = m_columnTop;
    if (m_root && sunburstArea() != m_drawArea) {
        m_drawArea = sunburstArea();
        m_columnTop = columnTop();
        scaleSunburst();
    }
    // The column keeps to the right edge, and to the width of a view narrower than it.
    placeColumn();
    QGraphicsView::resizeEvent(event);
    if (m_columnTop != top)
        updateMinimumHeight();
}

void SunburstView::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y() / 120;
    const qreal next = m_zoom + steps * 0.2;
    if ((steps > 0 && next > m_maxZoom) || (steps < 0 && next < 0.5))
        return;
    m_zoom = next;
    m_sunburstGroup->setTransformOriginPoint(
        m_sunburstGroup->mapFromScene(m_sunburstGroup->sceneBoundingRect().center()));
    m_sunburstGroup->setScale(m_zoom);
    sharpenRings();
    updateGraphShadow();
}

void SunburstView::mousePressEvent(QMouseEvent *event)
{
    QGraphicsView::mousePressEvent(event);
    if (belongsTo(itemAt(event->position().toPoint()), m_sunburstGroup)) {
        m_pressed = true;
        m_lastPos = event->position();
    }
}

void SunburstView::showHoverText(const QString &name)
{
    const QRectF textRect = QRectF(m_root->rect).adjusted(70, 70, -70, -70);
    QTextOption option;
    option.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextDocument *document = m_infoText->document();
    document->setDefaultTextOption(option);
    document->setDocumentMargin(0);
    m_infoText->setTextWidth(textRect.width());
    // Read as it is shown: the theme may have changed since the rings were fitted.
    m_infoText->setDefaultTextColor(viewport()->palette().color(QPalette::Text));
    // A server's name is plain text, never markup.
    m_infoText->setPlainText(QFontMetricsF(m_infoText->font()).elidedText(name, Qt::ElideRight, 4 * textRect.width()));
    m_infoText->setPos(textRect.left(), textRect.center().y() - document->size().height() / 2);
    m_infoText->show();
}

void SunburstView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        viewport()->setCursor(Qt::ClosedHandCursor);
        const QPointF delta = event->position() - m_lastPos;
        m_lastPos = event->position();
        m_sunburstGroup->setTransform(QTransform::fromTranslate(delta.x(), delta.y()), true);
        updateGraphShadow();
        return;
    }
    if (m_pressed) {
        m_pressed = false;
        m_dragging = true;
    } else {
        QGraphicsItem *item = itemAt(event->position().toPoint());
        if (!item)
            m_infoText->hide();
        else if (item->type() == SunburstGraphicsItem::Type && m_root)
            showHoverText(static_cast<SunburstGraphicsItem *>(item)->name());
    }
    QGraphicsView::mouseMoveEvent(event);
}

void SunburstView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    viewport()->setCursor(Qt::ArrowCursor);
    QGraphicsItem *item = itemAt(event->position().toPoint());
    if (belongsTo(item, m_graphGroup) && item->data(0).toInt() <= 3 && m_root)
        emit clickedGraph(m_root->id, item->data(0).toInt());
    if (event->button() == Qt::LeftButton && m_dragging) {
        const QRectF visible = m_sunburstGroup->mapRectFromScene(mapToScene(viewport()->rect()).boundingRect());
        if (!visible.intersects(m_sunburstGroup->boundingRect())) {
            auto *animation = new QPropertyAnimation(m_sunburstGroup, "translateValues", this);
            animation->setDuration(1500);
            animation->setStartValue(m_sunburstGroup->translateValues());
            animation->setEndValue(QPoint(0, 0));
            animation->setEasingCurve(QEasingCurve::OutBounce);
            animation->start(QAbstractAnimation::DeleteWhenStopped);
        }
    } else if (event->button() == Qt::LeftButton && m_pressed && item && item->type() == SunburstGraphicsItem::Type) {
        emit itemClicked(static_cast<SunburstGraphicsItem *>(item)->objId());
    }
    m_pressed = false;
    m_dragging = false;
}

#include "moc_SunburstView.cpp"
