/*
 * Answers repeated lookups from the records stored last, and returns nullopt for an id it does not
 * hold. The two library lists run in step, the id at each position naming the node at the same
 * one, with the most recently used first; a change to one list must be made to the other.
 */
#include "desktop/views/LibraryTreeObjectCache.h"

std::optional<PGDObject> LibraryTreeObjectCache::pgdObject(const StorageId &id) const
{
    if (!id.isValid() || id != m_pgdObjectId)
        return std::nullopt;
    return m_pgdObject;
}

std::optional<Sensor> LibraryTreeObjectCache::sensor(const StorageId &id) const
{
    if (!id.isValid() || id != m_sensorId)
        return std::nullopt;
    return m_sensor;
}

std::optional<LibraryNode> LibraryTreeObjectCache::libraryNode(const StorageId &id)
{
    const int position = id.isValid() ? int(m_libraryIds.indexOf(id)) : -1;
    if (position < 0)
        return std::nullopt;
    if (position > 0) {
        m_libraryIds.move(position, 0);
        m_libraryNodes.move(position, 0);
    }
    return m_libraryNodes.first();
}

void LibraryTreeObjectCache::storePgdObject(const PGDObject &object, const StorageId &id)
{
    m_pgdObject = object;
    m_pgdObjectId = id;
}

void LibraryTreeObjectCache::storeSensor(const Sensor &sensor, const StorageId &id)
{
    m_sensor = sensor;
    m_sensorId = id;
}

void LibraryTreeObjectCache::addLibraryNode(const LibraryNode &node, const StorageId &id)
{
    // Makes room before inserting: with four entries, the last and least recently used one goes.
    while (m_libraryIds.size() >= MaxLibraryNodes) {
        m_libraryIds.removeLast();
        m_libraryNodes.removeLast();
    }
    m_libraryIds.prepend(id);
    m_libraryNodes.prepend(node);
}

void LibraryTreeObjectCache::invalidate(const StorageId &id)
{
    if (id.isValid() && id == m_pgdObjectId) {
        // Clearing the id is enough, since pgdObject() refuses an invalid id; the old record stays
        // until the next store.
        m_pgdObjectId = StorageId();
    } else if (id.isValid() && id == m_sensorId) {
        m_sensorId = StorageId();
    } else if (const int position = int(m_libraryIds.indexOf(id)); position >= 0) {
        m_libraryIds.removeAt(position);
        m_libraryNodes.removeAt(position);
    }
}
