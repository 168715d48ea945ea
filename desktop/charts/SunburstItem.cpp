/*
 * Keeps device counts and ring order for a tree built from QObject parents. orderRings takes a
 * snapshot of the direct children, so it has to run again after nodes are added, removed or
 * renamed.
 */
#include "SunburstItem.h"

#include <algorithm>

SunburstItem::SunburstItem(QObject *parent)
    : QObject(parent)
{ }

void SunburstItem::incrementCount()
{
    // The walk ends at the first parent that is not a SunburstItem.
    for (SunburstItem *node = this; node; node = qobject_cast<SunburstItem *>(node->parent()))
        ++node->m_value;
}

void SunburstItem::orderRings()
{
    m_rings.clear();
    for (QObject *child : children()) {
        if (auto *item = qobject_cast<SunburstItem *>(child))
            m_rings.append(item);
    }
    std::sort(m_rings.begin(), m_rings.end(),
        [](const SunburstItem *a, const SunburstItem *b) { return QString::compare(a->name, b->name) > 0; });
}

#include "moc_SunburstItem.cpp"
