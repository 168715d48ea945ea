#pragma once

#include "AbstractConfigStorage.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>

namespace VraxConfigViewer {

// One item of the model's mirror of a storage node.
class TreeModelItem
{
public:
    explicit TreeModelItem(Storage::Id id);
    // Frees the subtree without recursion.
    ~TreeModelItem();
    TreeModelItem(const TreeModelItem &) = delete;
    TreeModelItem &operator=(const TreeModelItem &) = delete;

    void appendChild(TreeModelItem *item);
    int childCount() const { return int(m_children.size()); }
    TreeModelItem *child(int row) const { return m_children.at(row); }
    TreeModelItem *parentItem() const { return m_parentItem; }
    Storage::Id id() const { return m_id; }
    int row() const { return m_row; }
    // Whether the children have been mirrored from the storage yet.
    bool childrenMirrored() const { return m_childrenMirrored; }
    void setChildrenMirrored() { m_childrenMirrored = true; }

private:
    QList<TreeModelItem *> m_children;
    TreeModelItem *m_parentItem = nullptr;
    Storage::Id m_id;
    int m_row = -1;
    bool m_childrenMirrored = false;
};

// Shows one storage as a one-column tree. The mirror grows as the view asks for rows, so a file of millions of lines
// is never walked whole on the GUI thread.
class TreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Role {
        // The node's own text, plain.
        TextRole = Qt::UserRole + 1,
        // The part of the line shown in bold, plain.
        ExtraTextRole,
    };

    explicit TreeModel(QObject *parent = nullptr);
    ~TreeModel() override;

    void setStorage(AbstractConfigStorage *storage);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public slots:
    void startSearch(const QRegularExpression &regExp);
    void cancelSearch();
    void mapSearchResults(const QList<VraxConfigViewer::Storage::Id> &ids);

signals:
    void searchFinished(const QModelIndexList &foundModelItems);

private:
    TreeModelItem *itemOf(const QModelIndex &index) const;
    // Mirrors the children of the item once.
    void buildChildren(TreeModelItem *item) const;
    // The item of a storage node, mirroring the path down to it as needed.
    TreeModelItem *itemOf(Storage::Id id) const;

    TreeModelItem *m_rootItem;
    mutable QHash<Storage::Id, TreeModelItem *> m_itemsById;
    QPointer<AbstractConfigStorage> m_storage;
};

} // namespace VraxConfigViewer
