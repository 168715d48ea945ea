#include "desktop/views/DeviceTreeAccount.h"

void DeviceTreeObjectCache::drop(const StorageId &id)
{
    if (pgdObjectId == id)
        pgdObjectId = StorageId();
    else if (sensorId == id)
        sensorId = StorageId();
    else if (libraryNodeId == id)
        libraryNodeId = StorageId();
}
