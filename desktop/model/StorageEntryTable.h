#pragma once

#include "desktop/model/ShardedHash.h"
#include "desktop/model/StorageId.h"

#include <functional>

class RAMObjectData;

// The object data storage's entries by id, owned by the table, in shards so that no write rehashes them all.
class StorageEntryTable
{
public:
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

    ShardedHash<Shard> m_entries;
};
