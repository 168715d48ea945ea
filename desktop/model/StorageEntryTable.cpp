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

RAMObjectData *StorageEntryTable::take(const StorageId &id)
{
    Shard &shard = shardOf(id);
    const QWriteLocker lock(&shard.lock);
    return shard.entries.take(id);
}

StorageIdList StorageEntryTable::idsOfAccount(const AccountKey &key) const
{
    StorageIdList ids;
    for (const Shard &shard : m_shards) {
        const QReadLocker lock(&shard.lock);
        for (auto it = shard.entries.cbegin(); it != shard.entries.cend(); ++it) {
            if (it.key().accountKey() == key)
                ids.append(it.key());
        }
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
