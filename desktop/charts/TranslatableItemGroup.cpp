/*
 * Exposes the translation part of the group's transform as an integer point, so that a property
 * animation can drive it.
 */
#include "TranslatableItemGroup.h"

TranslatableItemGroup::TranslatableItemGroup(QObject *parent)
    : QObject(parent)
{ }

QPoint TranslatableItemGroup::translateValues() const
{
    const QTransform current = transform();
    // Fractions are cut toward zero: a dx of 3.7 reads as 3.
    return QPoint(int(current.dx()), int(current.dy()));
}

void TranslatableItemGroup::setTranslateValues(const QPoint &point)
{
    const QTransform t = transform();
    setTransform(QTransform(t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), point.x(), point.y(), t.m33()));
}

#include "moc_TranslatableItemGroup.cpp"
