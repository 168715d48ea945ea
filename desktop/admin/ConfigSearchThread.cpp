#include "ConfigSearchThread.h"

#include "ConfigThreadShutdown.h"

namespace VraxConfigViewer {

ConfigSearchThread::ConfigSearchThread(
    std::shared_ptr<const RuntimeConfigStorage::InternalData> rootNode, const QRegularExpression &regExp)
    : m_rootNode(std::move(rootNode))
    , m_regExp(regExp)
{
    stopOnQuit(this);
}

void ConfigSearchThread::cancel()
{
    m_cancelled = true;
}

bool ConfigSearchThread::isCancelled() const
{
    return m_cancelled || isInterruptionRequested();
}

QList<Storage::Id> ConfigSearchThread::search(const RuntimeConfigStorage::InternalData *rootNode,
    const QRegularExpression &regExp, const std::function<bool()> &cancelled)
{
    using Node = RuntimeConfigStorage::InternalData;
    QList<Storage::Id> found;
    // Pre-order without recursion: children are pushed last-first so that they come off the stack in order.
    QList<const Node *> pending(rootNode->childNodes.crbegin(), rootNode->childNodes.crend());
    while (!pending.isEmpty()) {
        if (cancelled())
            return {};
        const Node *node = pending.takeLast();
        if (regExp.match(node->text).hasMatch() || regExp.match(node->extraText).hasMatch())
            found.append(reinterpret_cast<Storage::Id>(node));
        for (auto child = node->childNodes.crbegin(); child != node->childNodes.crend(); ++child)
            pending.append(*child);
    }
    return found;
}

void ConfigSearchThread::run()
{
    const QList<Storage::Id> found = search(m_rootNode.get(), m_regExp, [this] { return isCancelled(); });
    if (!isCancelled())
        emit searchFinished(found);
}

} // namespace VraxConfigViewer

#include "moc_ConfigSearchThread.cpp"
