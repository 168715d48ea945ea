#include "SunburstItem.h"

SunburstItem::SunburstItem(QObject *parent)
    : QObject(parent)
{ }

void SunburstItem::incrementCount()
{
    for (SunburstItem *node = this; node; node = qobject_cast<SunburstItem *>(node->parent()))
        ++node->m_value;
}

#include "moc_SunburstItem.cpp"
