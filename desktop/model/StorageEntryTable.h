#pragma once

#include "desktop/model/ShardedHash.h"
#include "desktop/model/StorageId.h"

#include <QReadWriteLock>
#include <functional>

class RAMObjectData;

// The object data storage's entries by id, owned by the table, in shards that each have a lock of their own. A
// write holds one shard for one record, so a reader (the GUI thread's models among them) waits for at most that,
// never for another thread's whole batch, and no insertion rehashes all entries. Every call locks what it touches.
class StorageEntryTable
{
public:
    static constexpr int ShardBits = 8;
    static constexpr int ShardCount = 1 << ShardBits;

    StorageEntryTable() = default;
    StorageEntryTable(const StorageEntryTable &) = delete;
    StorageEntryTable &operator=(const StorageEntryTable &) = delete;
    ~StorageEntryTable();

    // Calls `reader` with the entry of the id, null when the table has none, while its shard is locked for reading.
    template<typename Reader> auto read(const StorageId &id, Reader &&reader) const
    {
        const Shard &shard = shardOf(id);
        const QReadLocker lock(&shard.lock);
        return reader(shard.entries.value(id));
    }

    // Calls `writer` with the entry of the id, null when the table has none, while its shard is locked for writing.
    // An entry that `writer` puts in the place of none is inserted, and the table owns it.
    template<typename Writer> auto write(const StorageId &id, Writer &&writer)
    {
        Shard &shard = shardOf(id);
        const QWriteLocker lock(&shard.lock);
        RAMObjectData *entry = shard.entries.value(id);
        const bool absent = !entry;
        auto result = writer(entry);
        if (absent && entry)
            shard.entries.insert(id, entry);
        return result;
    }

    bool contains(const StorageId &id) const;
    // Removes the entry and hands it, with its ownership, to the caller; null when the id is not in the table.
    // `taking` is called with the entry while its shard is still locked, before the entry leaves the table.
    RAMObjectData *take(const StorageId &id, const std::function<void(const RAMObjectData &)> &taking = {});
    StorageIdList idsOfAccount(const AccountKey &key) const;
    // Those of one shard, 0 to ShardCount - 1.
    StorageIdList idsOfAccount(const AccountKey &key, int shard) const;
    // Deletes the entries the test picks and returns their ids.
    StorageIdList removeWhere(const std::function<bool(const RAMObjectData &)> &test);

private:
    // A cache line each: writers on several threads take neighbouring shards' locks at once.
    struct alignas(64) Shard
    {
        mutable QReadWriteLock lock;
        QHash<StorageId, RAMObjectData *> entries;
    };

    Shard &shardOf(const StorageId &id) { return m_shards[shardIndexOf<ShardBits>(id)]; }
    const Shard &shardOf(const StorageId &id) const { return m_shards[shardIndexOf<ShardBits>(id)]; }

    std::array<Shard, size_t(ShardCount)> m_shards;
};
