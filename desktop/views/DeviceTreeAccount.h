#pragma once

#include "desktop/model/LibraryNode.h"
#include "desktop/model/StorageId.h"
#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"

#include <QPointer>

class AbstractObjectHierarchyStorage;
class Account;
class DeviceSync;

// The records read last, one per kind: a view asks for many roles and columns of one row in a row, and each would
// otherwise copy the record out of the locked data storage again.
struct DeviceTreeObjectCache
{
    StorageId pgdObjectId;
    PGDObject pgdObject;
    StorageId sensorId;
    Sensor sensor;
    StorageId libraryNodeId;
    LibraryNode libraryNode;

    // Forgets the first slot that holds the id, so the next read sees the stored change.
    void drop(const StorageId &id);
};

// What a tree model keeps per shown account; none of the pointers is owned.
struct DeviceTreeAccount
{
    AbstractObjectHierarchyStorage *storage = nullptr;
    QPointer<DeviceSync> sync;
    QPointer<Account> account;
    DeviceTreeObjectCache cache;
};
