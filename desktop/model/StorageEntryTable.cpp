#include "desktop/model/StorageEntryTable.h"

#include "desktop/model/RAMObjectDataStorage.h"

StorageEntryTable::~StorageEntryTable()
{
    for (const Shard &shard : m_entries.shards())
        qDeleteAll(shard);
}

RAMObjectData *StorageEntryTable::value(const StorageId &id) const
{
    return m_entries.shard(id).value(id);
}

bool StorageEntryTable::contains(const StorageId &id) const
{
    return m_entries.shard(id).contains(id);
}

void StorageEntryTable::insert(const StorageId &id, RAMObjectData *entry)
{
    m_entries.shard(id).insert(id, entry);
}

RAMObjectData *StorageEntryTable::take(const StorageId &id)
{
    return m_entries.shard(id).take(id);
}

StorageIdList StorageEntryTable::idsOfAccount(const AccountKey &key) const
{
    StorageIdList ids;
    for (const Shard &shard : m_entries.shards()) {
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
    for (Shard &shard : m_entries.shards()) {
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
