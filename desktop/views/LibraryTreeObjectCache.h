#pragma once

#include "desktop/model/LibraryNode.h"
#include "desktop/model/StorageId.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"

#include <QList>
#include <optional>

// The records the library tree read last: one probe, group or device, one sensor, and the four library nodes used
// most recently, which a painted row and its parent node ask for again and again.
class LibraryTreeObjectCache
{
public:
    static constexpr int MaxLibraryNodes = 4;

    std::optional<PGDObject> pgdObject(const StorageId &id) const;
    std::optional<Sensor> sensor(const StorageId &id) const;
    // Makes a hit the most recent entry.
    std::optional<LibraryNode> libraryNode(const StorageId &id);

    void storePgdObject(const PGDObject &object, const StorageId &id);
    void storeSensor(const Sensor &sensor, const StorageId &id);
    void addLibraryNode(const LibraryNode &node, const StorageId &id);
    void invalidate(const StorageId &id);
    int libraryNodeCount() const { return int(m_libraryIds.size()); }

private:
    StorageId m_pgdObjectId;
    PGDObject m_pgdObject;
    StorageId m_sensorId;
    Sensor m_sensor;
    QList<StorageId> m_libraryIds;
    QList<LibraryNode> m_libraryNodes;
};
