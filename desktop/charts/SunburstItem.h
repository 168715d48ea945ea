#pragma once

#include <QColor>
#include <QObject>
#include <QRect>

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

    int id = 0;
    bool isDevice = false;
    QString name;
    QColor color;
    QColor outlineColor;
    QColor textColor;
    int startAngle = 0;
    int spanAngle = 0;
    QRect rect;

private:
    int m_value = 0;
};
