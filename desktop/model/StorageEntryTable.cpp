#include "desktop/model/StorageEntryTable.h"

#include "desktop/model/RAMObjectDataStorage.h"

StorageEntryTable::~StorageEntryTable()
{
    for (const Shard &shard : m_shards)
        qDeleteAll(shard.entries);
}

bool StorageEntryTable::contains(const StorageId &id) const
{
    return read(id, [](const RAMObjectData *entry) { return entry != nullptr; });
}

RAMObjectData *StorageEntryTable::take(const StorageId &id, const std::function<void(const RAMObjectData &)> &taking)
{
    Shard &shard = shardOf(id);
    const QWriteLocker lock(&shard.lock);
    const auto found = shard.entries.find(id);
    if (found == shard.entries.end())
        return nullptr;
    RAMObjectData *entry = found.value();
    if (taking)
        taking(*entry);
    shard.entries.erase(found);
    return entry;
}

StorageIdList StorageEntryTable::idsOfAccount(const AccountKey &key) const
{
    StorageIdList ids;
    for (int shard = 0; shard < ShardCount; ++shard)
        ids += idsOfAccount(key, shard);
    return ids;
}

StorageIdList StorageEntryTable::idsOfAccount(const AccountKey &key, int shard) const
{
    StorageIdList ids;
    if (shard < 0 || shard >= ShardCount)
        return ids;
    const Shard &entries = m_shards[size_t(shard)];
    const QReadLocker lock(&entries.lock);
    for (auto it = entries.entries.cbegin(); it != entries.entries.cend(); ++it) {
        if (it.key().accountKey() == key)
            ids.append(it.key());
    }
    return ids;
}

StorageIdList StorageEntryTable::removeWhere(const std::function<bool(const RAMObjectData &)> &test)
{
    StorageIdList removed;
    for (Shard &shard : m_shards) {
        const QWriteLocker lock(&shard.lock);
        for (auto it = shard.entries.begin(); it != shard.entries.end();) {
            if (test(*it.value())) {
                removed.append(it.key());
                delete it.value();
                it = shard.entries.erase(it);
            } else {
                ++it;
            }
        }
    }
    return removed;
}
