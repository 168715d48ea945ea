#pragma once

#include <QGraphicsEllipseItem>
#include <QPen>

// One flow of a chord diagram: a ribbon from its source's arc through the centre to its destination's arc, or a
// loop back to its source when it has no destination end.
class ChordDiagramCubicGraphicsItem : public QGraphicsEllipseItem
{
public:
    enum { Type = QGraphicsItem::UserType + 2 };

    ChordDiagramCubicGraphicsItem(const QString &source, const QString &destination, double sourceStart,
        double destinationStart, double sourceSpan, double destinationSpan, const QPointF &centre, int bandWidth,
        int index, QGraphicsItem *parent = nullptr);
    ~ChordDiagramCubicGraphicsItem() override;

    QString source() const { return m_source; }
    QString destination() const { return m_destination; }
    int index() const { return m_index; }
    void setOutlineColor(const QColor &color) { m_outlinePen.setColor(color); }

    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

private:
    QPainterPath ribbon() const;

    int m_index;
    double m_bandWidth;
    double m_sourceStart;
    double m_destinationStart;
    double m_sourceSpan;
    double m_destinationSpan;
    QPointF m_centre;
    mutable bool m_prepared = false;
    QString m_source;
    QString m_destination;
    QPen m_outlinePen;
    mutable QPainterPath m_path;
};
