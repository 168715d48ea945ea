#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QTimer>

class QGraphicsItem;
class QGraphicsView;
class QPainter;

// The picture of a graphics view's scene, painted a few milliseconds at a time into an image of the viewport: a
// scene of thousands of large antialiased items takes seconds to paint, which in one paint event would hold up the
// window. The view shows the last finished picture, or the first one as far as it got. The finished picture is the
// one the view itself would paint for a scene without background or foreground brushes: the viewport's background,
// then the items in the scene's order with the view's transforms, opacities and render hints.
class SlicedSceneFrame : public QObject
{
    Q_OBJECT
public:
    static constexpr int SliceMs = 6;

    explicit SlicedSceneFrame(QGraphicsView *view);

    // Shows the picture in the viewport; a picture that no longer fits the viewport starts a new one.
    void paint(QPainter *painter);
    // The scene or the view changed, or the items are about to go: the picture in progress stops reading them, and
    // a new one is started, the last finished one shown meanwhile.
    void restart();
    bool isFinished() const { return m_pending.isEmpty() && !m_finished.isNull() && !m_restartDue; }

signals:
    void finished();

private:
    void start();
    void paintSlice();
    void paintItem(QPainter *painter, QGraphicsItem *item) const;
    QImage freshImage() const;

    QGraphicsView *const m_view;
    QImage m_finished;
    QImage m_drawing;
    QList<QGraphicsItem *> m_pending;
    int m_next = 0;
    bool m_restartDue = true;
    bool m_paintingBackground = false;
    QTimer m_slice;
};
