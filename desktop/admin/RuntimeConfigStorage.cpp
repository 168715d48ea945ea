/*
 * Keeps a tree of text nodes in memory and searches it on a separate thread. An id is the address
 * of its node, with 0 for the root, so lookups need no table, but an id is only meaningful for the
 * storage that issued it and while its tree exists. Each start or cancel of a search raises the
 * generation, by which late signals of older searches are recognised.
 */
#include "RuntimeConfigStorage.h"

#include "ConfigSearchThread.h"

#include <QThreadPool>

namespace VraxConfigViewer {

RuntimeConfigStorage::InternalData::~InternalData()
{
    // Children are detached before they are deleted, so each destructor below finds nothing left to recurse into.
    QList<InternalData *> pending = std::move(childNodes);
    while (!pending.isEmpty()) {
        InternalData *node = pending.takeLast();
        pending.append(node->childNodes);
        node->childNodes.clear();
        delete node;
    }
}

RuntimeConfigStorage::RuntimeConfigStorage(QObject *parent)
    : AbstractConfigStorage(parent)
    , m_root(std::make_shared<InternalData>())
{ }

RuntimeConfigStorage::~RuntimeConfigStorage()
{
    cancelSearch();
    // A file of millions of lines takes a while to free: the pool does it, or the last search thread that still
    // walks the tree.
    QThreadPool::globalInstance()->start([root = std::move(m_root)]() mutable { root.reset(); });
}

const RuntimeConfigStorage::InternalData *RuntimeConfigStorage::node(Storage::Id id) const
{
    return id ? reinterpret_cast<const InternalData *>(id) : m_root.get();
}

Storage::Data RuntimeConfigStorage::data(Storage::Id id) const
{
    if (!id)
        return {};
    const InternalData *found = node(id);
    return Storage::Data(found->text, found->extraText);
}

// The parent node owns the new child and frees it in its destructor. A parent of 0 adds a
// top-level node.
Storage::Id RuntimeConfigStorage::addChild(Storage::Id parent, const Storage::Data &data)
{
    auto *parentNode = const_cast<InternalData *>(node(parent));
    auto *child = new InternalData(data.text, data.extraText);
    child->parentNode = parentNode;
    parentNode->childNodes.append(child);
    return reinterpret_cast<Storage::Id>(child);
}

bool RuntimeConfigStorage::hasChildren(Storage::Id id) const
{
    return !node(id)->childNodes.isEmpty();
}

QList<Storage::Id> RuntimeConfigStorage::children(Storage::Id id) const
{
    const QList<InternalData *> &nodes = node(id)->childNodes;
    QList<Storage::Id> ids;
    ids.reserve(nodes.size());
    for (const InternalData *child : nodes)
        ids.append(reinterpret_cast<Storage::Id>(child));
    return ids;
}

// Top-level nodes report 0 rather than the root's address, so the root has a single id. Asking for
// the parent of 0 gives 0 as well.
Storage::Id RuntimeConfigStorage::parent(Storage::Id id) const
{
    const InternalData *parentNode = id ? node(id)->parentNode : nullptr;
    return parentNode == m_root.get() ? 0 : reinterpret_cast<Storage::Id>(parentNode);
}

void RuntimeConfigStorage::startSearch(const QRegularExpression &regExp)
{
    cancelSearch();
    // An empty pattern is answered at once with no matches and without a thread.
    if (regExp.pattern().isEmpty()) {
        emit searchFinished({});
        return;
    }
    auto *thread = new SearchThread(m_root, regExp);
    m_currentSearch = thread;
    // Captured by value after cancelSearch() has raised it. If this search has 5 and the next one
    // 6, a late result compares 5 with 6 and is dropped.
    const quint64 generation = m_searchGeneration;
    // A result already queued when its search was superseded still arrives: the generation drops it.
    connect(thread, &SearchThread::searchFinished, this, [this, generation](const QList<Storage::Id> &ids) {
        if (generation == m_searchGeneration)
            emit searchFinished(ids);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Without the check, the end of an old search would clear the pointer to a newer one.
    connect(thread, &QThread::finished, this, [this, generation] {
        if (generation == m_searchGeneration)
            m_currentSearch = nullptr;
    });
    thread->start();
}

void RuntimeConfigStorage::cancelSearch()
{
    ++m_searchGeneration;
    if (!m_currentSearch)
        return;
    disconnect(m_currentSearch, &SearchThread::searchFinished, this, nullptr);
    m_currentSearch->cancel();
    // The thread isn't waited for: it deletes itself once its finished signal is handled.
    m_currentSearch = nullptr;
}

} // namespace VraxConfigViewer

#include "moc_RuntimeConfigStorage.cpp"
