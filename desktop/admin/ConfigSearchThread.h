#pragma once

#include "RuntimeConfigStorage.h"

#include <QThread>
#include <atomic>

namespace VraxConfigViewer {

// Walks a storage's tree once with a regular expression. It keeps the tree alive while it walks and deletes itself
// when it has finished.
class ConfigSearchThread : public QThread
{
    Q_OBJECT
public:
    ConfigSearchThread(
        std::shared_ptr<const RuntimeConfigStorage::InternalData> rootNode, const QRegularExpression &regExp);

    // Callable from any thread; a cancelled search stops at the next node and reports nothing.
    void cancel();
    // The matching descendants of a node in document order; stops early and returns an empty list when cancelled.
    static QList<Storage::Id> search(const RuntimeConfigStorage::InternalData *rootNode,
        const QRegularExpression &regExp, const std::function<bool()> &cancelled);

signals:
    void searchFinished(const QList<VraxConfigViewer::Storage::Id> &ids);

protected:
    void run() override;

private:
    bool isCancelled() const;

    std::shared_ptr<const RuntimeConfigStorage::InternalData> m_rootNode;
    QRegularExpression m_regExp;
    std::atomic_bool m_cancelled { false };
};

} // namespace VraxConfigViewer
