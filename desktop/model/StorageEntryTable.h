#pragma once

#include "desktop/model/StorageId.h"

#include <QHash>
#include <array>
#include <functional>

class RAMObjectData;

// The object data storage's entries by id, owned by the table. One hash of all records grows by rehashing every
// record at once: for a hundred thousand sensors that is tens of milliseconds under the storage's write lock, and
// every reader (the GUI thread's models among them) waits all that time. The table keeps its entries in shards
// picked by the id's hash, and a shard grows alone, so no single write holds the lock for long.
class StorageEntryTable
{
public:
    static constexpr int ShardBits = 8;

    StorageEntryTable() = default;
    StorageEntryTable(const StorageEntryTable &) = delete;
    StorageEntryTable &operator=(const StorageEntryTable &) = delete;
    ~StorageEntryTable();

    RAMObjectData *value(const StorageId &id) const;
    bool contains(const StorageId &id) const;
    // Takes ownership; the id must not be in the table yet.
    void insert(const StorageId &id, RAMObjectData *entry);
    // Removes the entry and hands it, with its ownership, to the caller; null when the id is not in the table.
    RAMObjectData *take(const StorageId &id);
    StorageIdList idsOfAccount(const AccountKey &key) const;
    // Deletes the entries the test picks and returns their ids.
    StorageIdList removeWhere(const std::function<bool(const RAMObjectData &)> &test);

private:
    using Shard = QHash<StorageId, RAMObjectData *>;

    static size_t shardIndex(const StorageId &id);
    Shard &shardOf(const StorageId &id) { return m_shards[shardIndex(id)]; }
    const Shard &shardOf(const StorageId &id) const { return m_shards[shardIndex(id)]; }

    std::array<Shard, size_t(1) << ShardBits> m_shards;
};
