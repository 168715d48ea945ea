#include "desktop/model/StorageEntryTable.h"

#include "desktop/model/RAMObjectDataStorage.h"

StorageEntryTable::~StorageEntryTable()
{
    for (const Shard &shard : m_shards)
        qDeleteAll(shard);
}

// The shard comes from the hash's top bits: inside a shard the hash picks buckets by its low bits, which would
// otherwise be alike for all of a shard's ids.
size_t StorageEntryTable::shardIndex(const StorageId &id)
{
    return qHash(id, 0) >> (sizeof(size_t) * 8 - ShardBits);
}

RAMObjectData *StorageEntryTable::value(const StorageId &id) const
{
    return shardOf(id).value(id);
}

bool StorageEntryTable::contains(const StorageId &id) const
{
    return shardOf(id).contains(id);
}

void StorageEntryTable::insert(const StorageId &id, RAMObjectData *entry)
{
    shardOf(id).insert(id, entry);
}

RAMObjectData *StorageEntryTable::take(const StorageId &id)
{
    return shardOf(id).take(id);
}

StorageIdList StorageEntryTable::idsOfAccount(const AccountKey &key) const
{
    StorageIdList ids;
    for (const Shard &shard : m_shards) {
        for (auto it = shard.cbegin(); it != shard.cend(); ++it) {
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
        for (auto it = shard.begin(); it != shard.end();) {
            if (test(*it.value())) {
                removed.append(it.key());
                delete it.value();
                it = shard.erase(it);
            } else {
                ++it;
            }
        }
    }
    return removed;
}
