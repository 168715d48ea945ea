#pragma once

#include <QFont>
#include <QGraphicsSimpleTextItem>

// The name label of one arc, outside the ring; its text is elided, its tool tip keeps the full name.
class ChordDiagramTextItem : public QGraphicsSimpleTextItem
{
public:
    ChordDiagramTextItem(const QString &name, double percent, QGraphicsItem *parent = nullptr);
    ~ChordDiagramTextItem() override;

    QString name() const { return m_name; }

private:
    double m_percent;
    QFont m_font;
    QString m_name;
};
