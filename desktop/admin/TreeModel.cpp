#include "TreeModel.h"

#include <QDebug>

namespace VraxConfigViewer {

TreeModelItem::TreeModelItem(Storage::Id id)
    : m_id(id)
{ }

TreeModelItem::~TreeModelItem()
{
    QList<TreeModelItem *> pending = std::move(m_children);
    while (!pending.isEmpty()) {
        TreeModelItem *item = pending.takeLast();
        pending.append(item->m_children);
        item->m_children.clear();
        delete item;
    }
}

void TreeModelItem::appendChild(TreeModelItem *item)
{
    item->m_parentItem = this;
    item->m_row = int(m_children.size());
    m_children.append(item);
}

TreeModel::TreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_rootItem(new TreeModelItem(0))
{ }

TreeModel::~TreeModel()
{
    delete m_rootItem;
}

void TreeModel::setStorage(AbstractConfigStorage *storage)
{
    beginResetModel();
    delete m_rootItem;
    m_itemsById.clear();
    m_rootItem = new TreeModelItem(0);
    if (m_storage && m_storage != storage)
        disconnect(m_storage, nullptr, this, nullptr);
    m_storage = storage;
    if (m_storage)
        connect(m_storage, &AbstractConfigStorage::searchFinished, this, &TreeModel::mapSearchResults,
            Qt::UniqueConnection);
    endResetModel();
}

TreeModelItem *TreeModel::itemOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<TreeModelItem *>(index.internalPointer()) : m_rootItem;
}

void TreeModel::buildChildren(TreeModelItem *item) const
{
    if (item->childrenMirrored() || !m_storage)
        return;
    item->setChildrenMirrored();
    for (const Storage::Id id : m_storage->children(item->id())) {
        auto *child = new TreeModelItem(id);
        m_itemsById.insert(id, child);
        item->appendChild(child);
    }
}

TreeModelItem *TreeModel::itemOf(Storage::Id id) const
{
    if (TreeModelItem *known = m_itemsById.value(id))
        return known;
    // Up to the nearest mirrored ancestor, then down again, mirroring one level at a time.
    QList<Storage::Id> path { id };
    TreeModelItem *ancestor = m_rootItem;
    for (Storage::Id up = m_storage->parent(id); up; up = m_storage->parent(up)) {
        if (TreeModelItem *known = m_itemsById.value(up)) {
            ancestor = known;
            break;
        }
        path.append(up);
    }
    while (!path.isEmpty()) {
        buildChildren(ancestor);
        ancestor = m_itemsById.value(path.takeLast());
    }
    return ancestor;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex &parent) const
{
    TreeModelItem *parentItem = itemOf(parent);
    buildChildren(parentItem);
    if (row >= 0 && column == 0 && row < parentItem->childCount())
        return createIndex(row, column, parentItem->child(row));
    qWarning() << "No matching item found for row" << row << "column" << column;
    return {};
}

QModelIndex TreeModel::parent(const QModelIndex &child) const
{
    const TreeModelItem *item = itemOf(child);
    TreeModelItem *parentItem = item->parentItem();
    if (!parentItem) {
        qWarning() << "Asking for a parent of root item, this should never happen!";
        return {};
    }
    if (parentItem == m_rootItem)
        return {};
    return createIndex(parentItem->row(), 0, parentItem);
}

int TreeModel::rowCount(const QModelIndex &parent) const
{
    TreeModelItem *item = itemOf(parent);
    buildChildren(item);
    return item->childCount();
}

int TreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool TreeModel::hasChildren(const QModelIndex &parent) const
{
    const TreeModelItem *item = itemOf(parent);
    if (item->childrenMirrored() || !m_storage)
        return item->childCount() > 0;
    return m_storage->hasChildren(item->id());
}

QVariant TreeModel::data(const QModelIndex &index, int role) const
{
    if (!m_storage || !index.isValid())
        return {};
    if (role != Qt::DisplayRole && role != TextRole && role != ExtraTextRole)
        return {};
    const Storage::Data record = m_storage->data(itemOf(index)->id());
    switch (role) {
    case TextRole:
        return record.text;
    case ExtraTextRole:
        return record.extraText;
    default:
        return QString(record.text + record.extraText);
    }
}

void TreeModel::startSearch(const QRegularExpression &regExp)
{
    if (m_storage)
        m_storage->startSearch(regExp);
}

void TreeModel::cancelSearch()
{
    if (m_storage)
        m_storage->cancelSearch();
}

void TreeModel::mapSearchResults(const QList<Storage::Id> &ids)
{
    QModelIndexList indexes;
    indexes.reserve(ids.size());
    for (const Storage::Id id : ids) {
        TreeModelItem *item = itemOf(id);
        indexes.append(createIndex(item->row(), 0, item));
    }
    emit searchFinished(indexes);
}

} // namespace VraxConfigViewer

#include "moc_TreeModel.cpp"
