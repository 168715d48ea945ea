#pragma once

#include <QGraphicsItemGroup>
#include <QObject>
#include <QPoint>

// An item group whose translation is a property, so that an animation can move the group back into view. Writing
// the property replaces the translation of the group's transform and keeps its scale.
class TranslatableItemGroup : public QObject, public QGraphicsItemGroup
{
    Q_OBJECT
    Q_PROPERTY(QPoint translateValues READ translateValues WRITE setTranslateValues)
public:
    // The QObject parent is taken as given; the item side has no parent item.
    explicit TranslatableItemGroup(QObject *parent = nullptr);

    QPoint translateValues() const;
    void setTranslateValues(const QPoint &point);
};
