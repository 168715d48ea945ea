#pragma once

#include <QFont>
#include <QGraphicsEllipseItem>
#include <QPen>

// The arc of one sunburst node with its label, written along the arc or, on a short device arc, straight.
class SunburstGraphicsItem : public QGraphicsEllipseItem
{
public:
    enum { Type = QGraphicsItem::UserType + 1 };

    SunburstGraphicsItem(const QString &name, int objId, QGraphicsItem *parent = nullptr);

    void setTextColor(const QColor &color) { m_textColor = color; }
    void setOutlineColor(const QColor &color) { m_outlinePen.setColor(color); }
    void setDevice(bool device) { m_isDevice = device; }
    bool isDevice() const { return m_isDevice; }
    int objId() const { return m_objId; }
    QString name() const { return m_name; }
    // The label as laid out at the first paint (empty when the arc is too short).
    QString displayText() const { return m_displayText; }
    bool textAlongArc() const { return m_textAlongArc; }
    QFont font() const { return m_font; }

    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    // Builds the arc's outline and lays its label out now instead of at the first paint or hit test; the geometry is
    // set by then and stays.
    void prepare();

private:
    QPainterPath centerlinePath() const;
    void layoutArcText();
    void layoutDeviceText();

    QColor m_textColor = Qt::black;
    bool m_isDevice = false;
    bool m_textAlongArc = false;
    QString m_name;
    QString m_displayText;
    bool m_pathsReady = false;
    QFont m_font;
    qreal m_textOffset = 1.0;
    QList<qreal> m_charAdvances;
    QPainterPath m_arcPath;
    QPainterPath m_textPath;
    qreal m_textAngle = 0;
    QPointF m_textPos;
    int m_objId;
    QPen m_outlinePen;
};
