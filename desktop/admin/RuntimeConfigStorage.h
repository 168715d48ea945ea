#pragma once

#include "AbstractConfigStorage.h"

#include <memory>

namespace VraxConfigViewer {

class ConfigSearchThread;

// The in-memory storage of the viewer. The tree is shared with the search threads that walk it, so that closing a
// pane while a search runs never frees nodes under the thread's feet; the last holder frees it, off the GUI thread.
class RuntimeConfigStorage : public AbstractConfigStorage
{
    Q_OBJECT
public:
    // One node; a node frees its whole subtree without recursion, so no nesting depth can exhaust the stack.
    struct InternalData : Storage::Data
    {
        using Storage::Data::Data;
        InternalData(const InternalData &) = delete;
        InternalData &operator=(const InternalData &) = delete;
        ~InternalData() override;

        QList<InternalData *> childNodes;
        InternalData *parentNode = nullptr;
    };
    using SearchThread = ConfigSearchThread;

    explicit RuntimeConfigStorage(QObject *parent = nullptr);
    ~RuntimeConfigStorage() override;

    Storage::Data data(Storage::Id id) const override;
    Storage::Id addChild(Storage::Id parent, const Storage::Data &data) override;
    bool hasChildren(Storage::Id id) const override;
    QList<Storage::Id> children(Storage::Id id) const override;
    Storage::Id parent(Storage::Id id) const override;
    // The running search whose result will be reported, or null.
    SearchThread *currentSearch() const { return m_currentSearch; }

public slots:
    void startSearch(const QRegularExpression &regExp) override;
    void cancelSearch() override;

private:
    const InternalData *node(Storage::Id id) const;

    std::shared_ptr<InternalData> m_root;
    SearchThread *m_currentSearch = nullptr;
    // Tells the newest search from superseded ones whose results may still be queued.
    quint64 m_searchGeneration = 0;
};

} // namespace VraxConfigViewer
