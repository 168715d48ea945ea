#pragma once

#include "desktop/model/HierarchyChange.h"
#include "desktop/views/DeviceTreeAccount.h"
#include "desktop/views/HierarchyTreeModel.h"

#include <QPersistentModelIndex>
#include <QStringList>
#include <deque>

class AbstractObjectDataStorage;
class DeviceModelMimeData;

// The item model of the device trees: one top-level row per account, below it the account's hierarchy storage
// node for node. It never talks to a server; it asks the account's sync for children and follows the storages'
// change records, which it applies in the order they arrive.
class DevicesModel : public HierarchyTreeModel
{
    Q_OBJECT

public:
    static constexpr int MaxColumns = 5;

    // How an account's rows are made: at once, or in slices between which the event loop runs (the account's row
    // appears once all are made; whenApplied waits for it).
    enum class Loading { AtOnce, InSlices };

    explicit DevicesModel(AbstractObjectDataStorage *dataStorage, QObject *parent = nullptr);
    ~DevicesModel() override;

    void addAccount(
        AbstractObjectHierarchyStorage *storage, DeviceSync *sync, Account *account, Loading loading = Loading::AtOnce);
    void removeAccount(int sqlId);
    void setColumnCount(int count);
    QModelIndex indexForObject(int objId, int accountSqlId) const;
    AbstractObjectHierarchyStorage *hierarchyStorageOf(HierarchyId id) const;
    void awaitIndexesLoaded(const QList<QPersistentModelIndex> &indexes);

    Q_INVOKABLE QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QModelIndex parent(const QModelIndex &child) const override;
    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Q_INVOKABLE QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override;
    Q_INVOKABLE void fetchMore(const QModelIndex &parent) override;
    Q_INVOKABLE bool canFetchMore(const QModelIndex &parent) const override;
    Q_INVOKABLE Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(
        const QMimeData *data, Qt::DropAction action, int row, int column, const QModelIndex &parent) const override;
    bool dropMimeData(
        const QMimeData *data, Qt::DropAction action, int row, int column, const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

    // The storage row behind an index, for the drag data and the views.
    HierarchyId hierarchyIdOf(const QModelIndex &index) const;
    DeviceTreeAccount *accountEntryOf(const QModelIndex &index) const;

signals:
    void loadChildren(const HierarchyIdList &ids);
    void loadChildrenForDeviceList(const QStringList &expandedPGDObjects);
    void moveRequested(const HierarchyIdList &ids, const HierarchyId &newParentId, int position);
    void cloneRequested(const HierarchyIdList &ids, const HierarchyId &newParentId);
    void allIndexesLoaded();

public slots:
    void storageDataUpdated(const StorageIdList &ids);
    void storageChildrenModified(const HierarchyChangeBatch &changes);

protected:
    void placeholderSettled(DeviceTreeItem *item) override;
    void subtreeBuilt(AbstractObjectHierarchyStorage *storage, std::unique_ptr<DeviceTreeItem> node) override;
    void itemForgotten(DeviceTreeItem *item) override;
    bool isMirrored(const AbstractObjectHierarchyStorage *storage) const override;

private:
    // Tells the views of the rows whose objects' shown data changed, a slice at a time: a refresh of a large server
    // announces tens of thousands of sensors at once, each a look-up and a repaint of its rows.
    void announceShownChanges();
    void announceShownChange(const StorageId &id);
    // An account's row names its sensor total and its errors: both change with the account, not with the tree.
    void accountChanged(const Account *account);
    void showAccount(std::unique_ptr<DeviceTreeAccount> entry, std::unique_ptr<DeviceTreeItem> node);
    void unwire(DeviceTreeAccount *entry);
    DeviceTreeAccount *accountOf(const DeviceTreeItem *item) const;
    DeviceTreeAccount *accountOfStorage(const AbstractObjectHierarchyStorage *storage) const;
    // The place in m_building of the account whose rows are still being made from the storage; -1 for none.
    int buildingIndexOf(const AbstractObjectHierarchyStorage *storage) const;
    PGDObject pgdObjectOf(const DeviceTreeItem *item) const;
    Sensor sensorOf(const DeviceTreeItem *item) const;
    LibraryNode libraryNodeOf(const DeviceTreeItem *item) const;
    int kindOf(const DeviceTreeItem *item) const;

    bool mayChangeTree(const DeviceModelMimeData *data, Qt::DropAction action, const QModelIndex &target) const;
    bool isReadOnly(const DeviceTreeItem *item) const;

    QVariant accountData(const DeviceTreeItem *item, int role) const;
    QVariant pgdObjectData(const DeviceTreeItem *item, int column, int role) const;
    QVariant sensorData(const DeviceTreeItem *item, int column, int role) const;
    QVariant libraryNodeData(const DeviceTreeItem *item, int kind, int column, int role) const;
    QString accountCountsText(const Account *account) const;
    QString accountText(const Account *account) const;

    // The accounts shown, in the order of their rows, and those whose rows are still being made.
    std::vector<std::unique_ptr<DeviceTreeAccount>> m_accounts;
    std::vector<std::unique_ptr<DeviceTreeAccount>> m_building;
    QList<DeviceTreeItem *> m_pending;
    // The announcements of changed objects still to reach their rows, in order, and the next object of the first.
    std::deque<StorageIdList> m_shownChanges;
    qsizetype m_nextShownChange = 0;
    QStringList m_headers;
    int m_columnCount = 1;
    bool m_allLoadedQueued = false;
};
