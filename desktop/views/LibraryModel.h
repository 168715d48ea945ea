#pragma once

#include "desktop/views/HierarchyTreeModel.h"
#include "desktop/views/LibraryTreeObjectCache.h"

#include <QPointer>

class LibrarySync;

// The libraries of one account as a tree: libraries, the nodes inside them to any depth, and the objects and
// sensors below those nodes. One column; children load when a row is expanded.
class LibraryModel : public HierarchyTreeModel
{
    Q_OBJECT

public:
    explicit LibraryModel(AbstractObjectDataStorage *dataStorage, QObject *parent = nullptr);
    ~LibraryModel() override;

    void setHierarchyStorage(AbstractObjectHierarchyStorage *storage);
    // The sync is connected by name: it lives on the libraries view's thread and is reached only through queued
    // calls of its slot loadChildren(HierarchyId).
    void setSync(QObject *sync);
    HierarchyId hierarchyId(const QModelIndex &index) const;

    QModelIndex findObject(const QModelIndex &parent, int id) const;
    QModelIndex findLibrary(const QModelIndex &parent, int id) const;
    QModelIndex findRoot(const QModelIndex &parent, int id) const;
    QModelIndex findParent(const QModelIndex &parent, int id) const;

    Q_INVOKABLE QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QModelIndex parent(const QModelIndex &child) const override;
    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Q_INVOKABLE void fetchMore(const QModelIndex &parent) override;
    Q_INVOKABLE bool canFetchMore(const QModelIndex &parent) const override;

signals:
    void loadChildren(const HierarchyId &id);

public slots:
    void storageDataUpdated(const StorageIdList &ids);
    void storageChildrenModified(const HierarchyChangeBatch &changes);

protected:
    bool isMirrored(const AbstractObjectHierarchyStorage *storage) const override;

private:
    // Link target, path entry and own id of a node, as sensor rows report them and the finders compare them.
    struct NodeIds
    {
        int linkTarget = -1;
        int pathEntry = -1;
        int own = -1;
    };
    static NodeIds nodeIdsOf(const LibraryNode &node);

    PGDObject pgdObjectOf(const StorageId &id) const;
    Sensor sensorOf(const StorageId &id) const;
    LibraryNode libraryNodeOf(const StorageId &id) const;
    int cachedObjIdOf(const StorageId &id) const;
    QVariant sensorData(const DeviceTreeItem *item, int role) const;
    QVariant libraryNodeData(const DeviceTreeItem *item, int kind, int role) const;
    template<typename Match> QModelIndex find(const QModelIndex &parent, const Match &match) const;

    AbstractObjectHierarchyStorage *m_storage = nullptr;
    QPointer<QObject> m_sync;
    QMetaObject::Connection m_syncConnection;
    mutable LibraryTreeObjectCache m_cache;
};
