#include "SunburstItem.h"

#include <algorithm>

SunburstItem::SunburstItem(QObject *parent)
    : QObject(parent)
{ }

void SunburstItem::incrementCount()
{
    for (SunburstItem *node = this; node; node = qobject_cast<SunburstItem *>(node->parent()))
        ++node->m_value;
}

QList<SunburstItem *> SunburstItem::rings() const
{
    QList<SunburstItem *> nodes;
    for (QObject *child : children()) {
        if (auto *item = qobject_cast<SunburstItem *>(child))
            nodes.append(item);
    }
    std::sort(nodes.begin(), nodes.end(),
        [](const SunburstItem *a, const SunburstItem *b) { return QString::compare(a->name, b->name) > 0; });
    return nodes;
}

#include "moc_SunburstItem.cpp"
