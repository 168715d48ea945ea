#pragma once

#include <QGraphicsView>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class ChartSlices;
class HierarchyId;
class PGDObject;
class QGraphicsProxyWidget;
class QGraphicsTextItem;
class RAMObjectDataStorage;
class RAMObjectHierarchyStorage;
class SunburstItem;
class SunburstItemGroup;
class SunburstRingsPicture;

// The tree below one probe or group as concentric rings: one ring per level, each arc's share the number of
// devices below it and its colour the worst state below it; devices form a thicker outer ring. A column at the
// right edge holds graph images and the legend. The wheel zooms, dragging moves, and a sunburst dragged out of
// sight bounces back.
class SunburstView : public QGraphicsView
{
    Q_OBJECT
public:
    // A tree of more nodes than this gets its arcs a slice at a time from the event loop, the rings of the fit before
    // staying in view until the new ones are whole; a smaller tree gets them at once.
    static constexpr int NodesMadeAtOnce = 500;
    static constexpr int SliceMs = 4;

    explicit SunburstView(QWidget *parent = nullptr);
    ~SunburstView() override;

    void fitInView(RAMObjectHierarchyStorage *storage, const HierarchyId &root, int graphWidth);
    void addGraph(const QPixmap &pixmap, int index);
    void addWidget(QWidget *widget, int index, int height);

    QSize minimumSizeHint() const override;

    // The raw state of the worst sensors of the object, in the order the colours rank them; 0 without sensors.
    static int worstStatus(const PGDObject &object);
    static QColor statusColor(const PGDObject &object);
    static QColor textColor(const PGDObject &object);

    // For the page and its tests: the tree of the last fit, the scale and the layers.
    SunburstItem *root() const { return m_root; }
    qreal zoom() const { return m_zoom; }
    qreal maxZoom() const { return m_maxZoom; }
    SunburstItemGroup *sunburstGroup() const { return m_sunburstGroup; }
    SunburstItemGroup *graphGroup() const { return m_graphGroup; }
    QGraphicsTextItem *infoText() const { return m_infoText; }
    // Whether the rings of the last fit are all made and shown, from a picture painted at the scale they are shown at
    // where they have one.
    bool isFitFinished() const;

signals:
    void fitFinished();
    void itemClicked(int objId);
    void clickedGraph(int rootId, int graphId);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void createGroups();
    void createColumnGroups();
    SunburstItemGroup *createRingGroup(QGraphicsTextItem *&infoText);
    QGraphicsTextItem *createInfoText() const;
    SunburstItem *buildItem(RAMObjectHierarchyStorage *storage, const HierarchyId &id, SunburstItem *parent);
    void layoutChildren(SunburstItem *node);
    void makeArc(SunburstItem *node);
    bool makeArcs(const std::function<bool()> &timeLeft);
    SunburstRingsPicture *createPicture() const;
    bool buildSome(const std::function<bool()> &timeLeft);
    bool workSlice(const std::function<bool()> &timeLeft);
    void finishFit();
    void dropFitInProgress();
    void forgetFitInProgress();
    void discard(SunburstItemGroup *group);
    void resetScene();
    QRect besideColumn() const;
    bool ringsAboveColumn() const;
    QRect sunburstArea() const;
    int columnTop() const;
    qreal fittingScale(const QGraphicsItem *group) const;
    void scaleSunburst();
    void sharpenRings();
    void updateMinimumHeight();
    void placeGraphItem(QGraphicsItem *item, int index, int width, int height);
    qreal columnScale() const;
    void placeColumn();
    static void placeInGroup(QGraphicsItem *item, SunburstItemGroup *group, QPointF at, qreal scale);
    void updateGraphShadow();
    void showHoverText(const QString &name);

    RAMObjectDataStorage *m_dataStorage;
    SunburstItemGroup *m_sunburstGroup = nullptr;
    SunburstItemGroup *m_graphGroup = nullptr;
    SunburstItemGroup *m_frameGroup = nullptr;
    QGraphicsTextItem *m_infoText = nullptr;
    bool m_dragging = false;
    bool m_pressed = false;
    qreal m_zoom = 0.5;
    qreal m_maxZoom = 1.5;
    QPointF m_lastPos;
    SunburstItem *m_root = nullptr;
    // The fit being made: its tree, its rings (hidden until whole) with their hover text, and the nodes whose arcs
    // are still to be made, in the order they are drawn.
    SunburstItem *m_building = nullptr;
    SunburstItemGroup *m_buildingGroup = nullptr;
    QGraphicsTextItem *m_buildingInfoText = nullptr;
    SunburstRingsPicture *m_buildingPicture = nullptr;
    // The picture the shown rings are painted from; none for a tree small enough to be painted arc by arc.
    SunburstRingsPicture *m_picture = nullptr;
    QList<SunburstItem *> m_pendingArcs;
    qsizetype m_nextArc = 0;
    // Rings of earlier fits, out of view and freed a slice at a time.
    std::vector<std::unique_ptr<SunburstItemGroup>> m_discarded;
    QRect m_drawArea;
    int m_graphWidth = 0;
    // Where the graph column starts: at the top beside the rings, or below them when they are above it.
    int m_columnTop = 0;
    QGraphicsScene *m_graphicsScene;
    ChartSlices *m_slices;
    QGraphicsProxyWidget *m_legendProxy = nullptr;
    // An item of the graph column with its frame (none for a legend kept through a rebuild), its place in the column
    // and the size it was added with.
    struct ColumnItem
    {
        QGraphicsItem *item;
        QGraphicsItem *frame;
        int index;
        int width;
        int height;
    };
    QList<ColumnItem> m_column;
};
