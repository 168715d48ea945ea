#pragma once

#include "desktop/model/HierarchyChange.h"
#include "desktop/model/StorageId.h"

#include <QAbstractItemModel>
#include <QVariant>

class AbstractObjectDataStorage;
class AbstractObjectHierarchyStorage;

// The favourite devices of one account as a flat table: one row per child of the favourites storage's root, the
// cells read from the object data storage whenever a view asks.
class FavDevicesModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 13;

    explicit FavDevicesModel(AbstractObjectHierarchyStorage *hierarchyStorage, QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override;

public slots:
    void storageDataUpdated(const StorageIdList &ids);
    void storageChildrenModified(const HierarchyChangeBatch &changes);

private:
    StorageIdList devicesOf(const HierarchyIdList &nodes) const;
    void takeRows();
    QVariant cellData(const StorageId &id, int column, int role) const;
    QString serverAddress() const;
    void applyRootChanges(const HierarchyChangeList &changes);

    AbstractObjectDataStorage *m_dataStorage;
    AbstractObjectHierarchyStorage *m_hierarchyStorage;
    // The device of each row, taken with the row: the sync replaces the favourites on its own thread, and a row reads
    // its device until the notice of the change arrives, never the empty node the storage has let go meanwhile.
    StorageIdList m_rows;
    // The generation of the root's children that m_rows was read at.
    quint32 m_generation = 0;
    QStringList m_headerTexts;
    // What a screen reader calls each column where its title is an icon only.
    QStringList m_headerSpokenTexts;
    QVariantList m_headerIcons;
};
