#pragma once

#include "desktop/model/HierarchyChange.h"
#include "desktop/model/StorageId.h"

#include <QJsonObject>
#include <QString>
#include <memory>

class Account;
class AbstractObjectDataStorage;
class RAMObjectHierarchyStorage;

// One account's device tree in the real storages, built by hand instead of by a sync: the tree models' tests and
// benchmark shape exactly the rows they need. The objects leave the process-wide data storage with the fixture.
class DeviceTreeFixture
{
public:
    explicit DeviceTreeFixture(int sqlId, const QString &scope = QStringLiteral("deviceStorage"));
    ~DeviceTreeFixture();

    Account *account() const { return m_account.get(); }
    RAMObjectHierarchyStorage *storage() const { return m_storage.get(); }
    AbstractObjectDataStorage *dataStorage() const;
    AccountKey key() const;
    HierarchyId root() const;

    // Marks the root as having children the sync has not loaded yet, as it is before the first load.
    void setRootUnloaded();

    // A probe, group or device (type 4, 5 or 6). Unloaded children show as a placeholder in the models.
    HierarchyId addObject(const HierarchyId &parent, int type, int objId, const QString &name, bool hasChildren = true,
        bool childrenLoaded = true, const QJsonObject &extra = {});
    HierarchyIdList addSensors(const HierarchyId &parent, int firstObjId, int count, int rawStatus = 3);
    StorageId storeSensor(int objId, const QString &name, int rawStatus, const QJsonObject &extra = {});
    StorageId storeObject(int type, int objId, const QString &name, const QJsonObject &extra = {});
    HierarchyId addLibraryNode(const HierarchyId &parent, const QJsonObject &row, bool linked, bool hasChildren);

    HierarchyId child(const HierarchyId &parent, int row) const;

private:
    std::unique_ptr<Account> m_account;
    std::unique_ptr<RAMObjectHierarchyStorage> m_storage;
};
