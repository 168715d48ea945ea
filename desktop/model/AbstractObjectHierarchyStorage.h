#pragma once

#include "desktop/model/HierarchyChange.h"
#include "desktop/model/HierarchyObject.h"

#include <QObject>

// A tree of object keys for one account and one purpose (the device tree, the favourites, a library, the paged
// sensor list of one view). One sync writes it; models read it from the GUI thread and follow every change through
// childrenModified, whose records map one to one onto an item model's row operations. Each write is one notice.
class AbstractObjectHierarchyStorage : public QObject
{
    Q_OBJECT

public:
    AbstractObjectHierarchyStorage(const QString &scope, int sqlId, QObject *parent = nullptr);

    HierarchyStorageKey storageKey() const { return m_key; }

    virtual HierarchyId rootId() const = 0;
    virtual HierarchyObject data(const HierarchyId &id) const = 0;
    virtual void setRootData(const HierarchyObject &data) = 0;
    virtual bool hasChildren(const HierarchyId &id) const = 0;
    virtual int childCount(const HierarchyId &id) const = 0;
    HierarchyIdList children(const HierarchyId &id) const;
    // The children together with the generation they are at (HierarchyChange::generation), read at one moment.
    virtual HierarchyIdList children(const HierarchyId &id, quint32 *generation) const = 0;
    virtual HierarchyId childAt(const HierarchyId &id, int row) const = 0;
    // The object keys of the children, in their order, read at one moment: a count over every sensor of a device
    // takes them in one look, not one per child.
    virtual StorageIdList childKeys(const HierarchyId &id) const = 0;
    virtual HierarchyId parent(const HierarchyId &id) const = 0;
    virtual bool contains(const StorageId &id) const = 0;
    virtual HierarchyId hierarchyId(const StorageId &id) const = 0;
    virtual HierarchyIdList hierarchyIds(const StorageId &id) const = 0;
    virtual bool setData(const HierarchyId &id, const HierarchyObject &data) = 0;
    virtual bool appendChildren(const HierarchyId &parent, const QList<HierarchyObject> &objects) = 0;
    virtual bool replaceChildren(const HierarchyId &parent, const QList<HierarchyObject> &objects) = 0;
    using ChildrenReplacement = QPair<HierarchyId, QList<HierarchyObject>>;
    // Replaces the children of each parent as replaceChildren does. The rows whose loaded mark changes are announced
    // together for the children of one node, after the parents' own changes: placing the sensors of a thousand
    // devices sends the models a notice per device and one per group, not two per device. Gives the parents whose
    // children or loaded mark changed.
    virtual HierarchyIdList replaceChildrenOfParents(const QList<ChildrenReplacement> &replacements) = 0;
    virtual bool removeNode(const HierarchyId &id) = 0;
    // True for ids this storage made, whether or not their node still exists: lets a model over several storages
    // pick the right one.
    virtual bool ownsId(const HierarchyId &id) const = 0;

signals:
    void childrenModified(const HierarchyChangeBatch &batch);
    void rootDataModified();

private:
    const HierarchyStorageKey m_key;
};
