#pragma once

#include <QColor>
#include <QFutureWatcher>
#include <QGraphicsView>
#include <QJsonObject>
#include <functional>
#include <memory>
#include <vector>

class ChordDiagramCubicGraphicsItem;
class ChordDiagramGroup;
class ChartSlices;
class SlicedSceneFrame;

// One entry of a toplist while a diagram is built.
struct ChordDiagramItem
{
    qint64 size = 0; // for the first entry of a source that became an arc: the source's summed volume
    qint64 offset = 0; // start on the ring, in volume units from the top
    bool isRemainder = false;
    QString position;
    QString source;
    QString destination;
};

// One chord while a diagram is built.
struct ChordDiagramCubicItem
{
    qint64 sourceSize = 0;
    qint64 destinationSize = 0;
    qint64 sourceOffset = 0;
    qint64 destinationOffset = 0; // -1: no destination end
    QColor colour = QColor(0xB7B7B7);
    QString source;
    QString destination;
};

// What a toplist reply becomes before it is drawn: mode 0 draws nothing, 1 is a flow diagram with chords, 2 a ring
// of the shares of a single key.
struct ChordDiagramLayout
{
    int mode = 0;
    double total = 0;
    QList<ChordDiagramItem> entries;
    QList<ChordDiagramItem> arcs;
    QList<ChordDiagramCubicItem> chords;
};

// A flow toplist drawn as a chord diagram: each source an arc of the ring sized by its share of the traffic, each
// flow a chord from its source's arc through the centre to its destination's arc. Highlights the chords of the
// node under the mouse, reports clicks and zooms with the wheel.
class ChordDiagramView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit ChordDiagramView(QWidget *parent = nullptr);
    ~ChordDiagramView() override;

    void setData(const QJsonObject &data, int size, bool compact, bool zoomEnabled, const QString &name, int sensorId,
        int toplistId);
    void setDiagramClickable(bool clickable) { m_diagramClickable = clickable; }
    void setZoomEnabled(bool enabled) { m_zoomEnabled = enabled; }
    bool zoomEnabled() const { return m_zoomEnabled; }

    // The entries, arcs and chords of a reply, with at most entryLimit entries before the remainder.
    static ChordDiagramLayout layoutOf(const QJsonObject &data, int entryLimit);
    static const QList<QColor> &colours();
    // The colour of the index-th arc: the colours in turn.
    static QColor colourAt(int index);

    int mode() const { return m_mode; }
    int arcWidth() const { return m_arcWidth; }
    double scale() const { return m_scale; }
    ChordDiagramGroup *group() const { return m_group; }
    QList<ChordDiagramCubicGraphicsItem *> chordItems() const { return m_chordItems; }

    QSize minimumSizeHint() const override;
    // The picture of thousands of chords is painted a slice at a time: whether the one shown is whole, the diagram
    // of the last data included.
    bool isPictureFinished() const;
    // A reply of more entries than this is laid out on a worker and its items made a slice at a time; a smaller
    // one is drawn at once.
    static constexpr int EntriesDrawnAtOnce = 100;
    static constexpr int SliceMs = 2;

signals:
    void triggerUpdate();
    void chordDiagramClicked();
    void deleteChordDiagramClicked(QMouseEvent *event);
    void cubicItemClicked(const QString &name, const QString &destination);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void clearDiagram();
    void buildDiagram();
    int entryLimit() const;
    // Takes the layout to draw; false when it draws nothing.
    bool startDrawing(ChordDiagramLayout layout);
    // Makes the next items of the layout; false when the time ran out first.
    bool drawItems(const std::function<bool()> &timeLeft);
    // The ring the arcs and chords are drawn on; its centre is the diagram's.
    QRectF ringRect() const;
    void drawArc(const ChordDiagramItem &arc, int index);
    void drawChord(const ChordDiagramCubicItem &record, int index);
    void finishDrawing();
    void layoutReady();
    bool workSlice(const std::function<bool()> &timeLeft);
    void fitDiagram();
    void dimChordsAwayFrom(const QString &node);

    ChordDiagramGroup *m_group = nullptr;
    int m_mode = 0;
    QJsonObject m_data;
    int m_sensorId = 0;
    int m_toplistId = 0;
    int m_arcWidth = 0;
    int m_hoveredChord = -1;
    int m_size = 0;
    bool m_diagramClickable = true;
    bool m_zoomEnabled = false;
    bool m_fitted = false;
    bool m_arcHighlight = false;
    bool m_labelHighlight = false;
    bool m_compact = false;
    double m_total = 0;
    double m_startAngle = 1440;
    double m_fullSpan = -5760;
    double m_scale = 0.5;
    double m_zoom = 0.5;
    double m_maxScale = 0.9;
    QPointF m_centre;
    QRect m_diagramRect;
    QString m_name;
    QList<ChordDiagramCubicGraphicsItem *> m_chordItems;
    QGraphicsScene *m_scene;
    SlicedSceneFrame *m_frame;
    // The layout being drawn and its next item, arcs first; the layout a worker makes meanwhile.
    ChordDiagramLayout m_layout;
    int m_nextItem = 0;
    bool m_drawing = false;
    bool m_layoutPending = false;
    ChartSlices *m_slices;
    QFutureWatcher<ChordDiagramLayout> *m_layoutWatcher;
    // Earlier diagrams out of the scene, freed a slice at a time.
    std::vector<std::unique_ptr<ChordDiagramGroup>> m_discarded;
};
