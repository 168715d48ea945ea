#pragma once

#include "desktop/core/AccountKey.h"
#include "desktop/model/AbstractObjectDataStorage.h"
#include "desktop/model/ShardedHash.h"

#include <QHash>
#include <QList>
#include <optional>

// The digest of the row each stored sensor was read from, with the sensor's parent, by account and sensor number.
// A refresh asks for the digest of every row of the server's sensors table; the storage's entries lie spread over
// the whole heap, and looking each one up cost more than reading the row again would have, mostly in the
// processor's translation of addresses. This table is a few words a sensor and stays within the caches. Sharded as
// the entries are, so that a sync thread's writes never hold up the others' look-ups.
class SensorRowDigests
{
public:
    // The sensor of the number was stored from a row of the digest (not 0).
    void remember(const AccountKey &key, int objId, quint64 digest, int parentId);
    // The stored sensor is no longer the one a row made, or is gone.
    void forget(const AccountKey &key, int objId);
    // For each row, the parent of the sensor stored from a row of that digest; none for any other.
    QList<std::optional<int>> parentsOf(
        const QList<AbstractObjectDataStorage::RowDigest> &rows, const AccountKey &key) const;

private:
    struct Key
    {
        AccountKey account;
        int objId = -1;

        bool operator==(const Key &other) const { return objId == other.objId && account == other.account; }
        friend size_t qHash(const Key &key, size_t seed) noexcept { return qHashMulti(seed, key.objId, key.account); }
    };
    struct Slot
    {
        quint64 digest = 0;
        int parentId = -1;
    };

    ShardedHash<QHash<Key, Slot>> m_slots;
};
