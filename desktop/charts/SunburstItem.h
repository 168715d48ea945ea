#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>

class QGraphicsItem;

// One probe, group or device of the sunburst's tree; the nodes form the tree through their QObject parents.
class SunburstItem : public QObject
{
    Q_OBJECT
public:
    explicit SunburstItem(QObject *parent = nullptr);

    // Counts one more device below this node and below every node above it.
    void incrementCount();
    void setValue(int value) { m_value = value; }
    int value() const { return m_value; }
    // Puts the nodes one ring further out in the order their arcs follow each other: by name, descending.
    void orderRings();
    // Those nodes in that order, once ordered.
    const QList<SunburstItem *> &rings() const { return m_rings; }

    int id = 0;
    bool isDevice = false;
    QString name;
    // The raw state of the worst sensors below, 0 while there are none.
    int status = 0;
    QColor color;
    QColor outlineColor;
    QColor textColor;
    int startAngle = 0;
    int spanAngle = 0;
    QRect rect;
    // The arc drawn for this node; none for the centre.
    QGraphicsItem *arc = nullptr;

private:
    int m_value = 0;
    QList<SunburstItem *> m_rings;
};
