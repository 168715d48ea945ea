/*
 * Both short constructors delegate to the full one, whose default parent is null; a default map
 * has id 0.
 */
#include "Map.h"

Map::Map(int objectId, const QString &name, const QUrl &url, const QString &comments, QObject *parent)
    : QObject(parent)
    , m_objectId(objectId)
    , m_name(name)
    , m_comments(comments)
    , m_url(url)
{ }

Map::Map()
    : Map(0, QString(), QUrl(), QString())
{ }

Map::Map(const Map &other)
    : Map(other.m_objectId, other.m_name, other.m_url, other.m_comments)
{ }

#include "moc_Map.cpp"
