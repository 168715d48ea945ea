#pragma once

#include "desktop/dialogs/BaseActionDialog.h"

#include <QSet>
#include <optional>

class Account;
class AbstractObjectHierarchyStorage;
class DeleteWarningCounter;
class DependenciesWidget;
class GenericSync;

// The action dialog that deletes objects of one account after showing how much would go: stored objects through
// the account's sync object, objects known only by id (maps, say) with one delete request each.
class ActionDelete : public BaseActionDialog
{
    Q_OBJECT
public:
    ActionDelete(Account *account, const StorageIdList &ids, QWidget *parent = nullptr);
    ActionDelete(Account *account, int sensorCount, const StorageId &storageId, const QString &name,
        const QString &iconPath, QWidget *parent = nullptr);
    ActionDelete(Account *account, const VraxObjectList &objects, QWidget *parent = nullptr);
    ActionDelete(Account *account, int sensorCount, int objId, const QString &name, const QString &iconPath,
        QWidget *parent = nullptr);
    ~ActionDelete() override;

    // The records of objects the server confirmed as deleted: refused ones are left out, so that views drop only
    // what is really gone.
    VraxObjectList confirmedOnly(const VraxObjectList &objects) const;

    int deviceCount() const;
    int groupCount() const;
    int sensorCount() const;

signals:
    void triggerDeleteObject(const StorageId &storageId);
    void triggerDeleteObjects(const StorageIdList &storageIdList);

protected:
    bool event(QEvent *event) override;
    void doAction(const ActionTarget &target) override;

private:
    void setUp(Account *account, bool needsTree);
    void showWarning();
    void checkDependencies(DependenciesWidget *dependencies);
    void placeDependencies();
    // The stored record of a device tree object, as the common part of probes, groups, devices and sensors.
    std::optional<VraxObject> storedObject(const StorageId &id) const;
    // The server numbers of the current target's objects, read before the delete removes them from the storage.
    QList<int> currentObjectIds() const;

    std::unique_ptr<DeleteWarningCounter> m_counter;
    DependenciesWidget *m_dependencies = nullptr;
    GenericSync *m_genericSync = nullptr;
    AbstractObjectHierarchyStorage *m_hierarchyStorage = nullptr;
    AccountKey m_accountKey;
    QList<int> m_pendingObjIds;
    QSet<int> m_refusedObjIds;
};
