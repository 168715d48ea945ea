#pragma once

#include <QFont>
#include <QGraphicsEllipseItem>
#include <QPen>

// One node of a chord diagram: a band of the ring whose length is the node's share, with its percentage written
// along the radius. The view places the node's name label from what placeNameLabel computes.
class ChordDiagramArcGraphicsItem : public QGraphicsEllipseItem
{
public:
    enum { Type = QGraphicsItem::UserType + 1 };

    ChordDiagramArcGraphicsItem(const QString &name, double percent, double startAngle, double spanAngle,
        const QPointF &centre, bool compact, int mode, QGraphicsItem *parent = nullptr);
    ~ChordDiagramArcGraphicsItem() override;

    // A node or flow the server sent without a name is shown under the one word for the rest.
    static QString shownName(const QString &name);

    QString name() const { return m_name; }
    QPointF namePos() const { return m_namePos; }
    double labelAngle() const { return m_labelAngle; }
    QString percentText() const { return m_percentText; }
    QString elidedName() const { return m_elidedName; }
    double percent() const { return m_percent; }
    void placeNameLabel(const QString &name, double bandWidth, double textHeight);
    void setOutlineColor(const QColor &color) { m_outlinePen.setColor(color); }
    // The paint-time set-up (shape and percentage label), done now.
    void prepare();

    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

private:
    void preparePercentLabel();

    int m_mode;
    double m_percent;
    double m_fontSize = 0;
    bool m_prepared = false;
    bool m_compact;
    double m_startAngle;
    double m_spanAngle;
    double m_penWidth = 0;
    QPointF m_centre;
    double m_textY = 1;
    double m_labelAngle = 0;
    QString m_name;
    QString m_percentText;
    QString m_elidedName;
    QFont m_nameFont;
    QFont m_percentFont;
    QPen m_outlinePen;
    QPainterPath m_path;
    QPointF m_percentPos;
    QPointF m_namePos;
};
