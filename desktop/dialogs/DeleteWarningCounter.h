#pragma once

#include "desktop/core/AccountKey.h"
#include "desktop/model/StorageId.h"
#include "desktop/records/VraxObject.h"

#include <QCoreApplication>
#include <QSet>

class AbstractObjectDataStorage;
class AbstractObjectHierarchyStorage;

// Counts what a delete would remove (groups, devices and their sensors, everything below the selected nodes) from the
// in-memory storages alone, each object once. Sensors below a device are never visited: the device brings its
// stored sensor count.
class DeleteWarningCounter
{
    Q_DECLARE_TR_FUNCTIONS(ActionDelete)
public:
    DeleteWarningCounter(const AbstractObjectDataStorage *dataStorage, const AbstractObjectHierarchyStorage *hierarchy);

    void countFromStorageIds(const StorageIdList &ids);
    void countFromObjects(const AccountKey &key, const VraxObjectList &objects);

    int deviceCount() const { return m_deviceCount; }
    int groupCount() const { return m_groupCount; }
    int sensorCount() const { return m_sensorCount; }
    // True when the delete is large enough to warn about: more than 10 sensors or any device.
    bool warrantsWarning() const { return m_sensorCount > 10 || m_deviceCount > 0; }

    static QString warningText(int sensors, int groups, int devices);

private:
    void countStorageId(const StorageId &id);
    void countRecord(const VraxObject &object, const AccountKey &key);
    void addDevice(const StorageId &id);

    const AbstractObjectDataStorage *m_data;
    const AbstractObjectHierarchyStorage *m_hierarchy;
    int m_deviceCount = 0;
    int m_groupCount = 0;
    int m_sensorCount = 0;
    QSet<StorageId> m_countedStorageIds;
    QSet<int> m_countedObjectIds;
};
