#include "Map.h"

Map::Map(int objectId, const QString &name, const QUrl &url, const QString &comments, QObject *parent)
    : QObject(parent)
    , m_objectId(objectId)
    , m_name(name)
    , m_comments(comments)
    , m_url(url)
{ }

#include "moc_Map.cpp"
