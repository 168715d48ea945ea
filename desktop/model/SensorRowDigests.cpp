/*
 * Keeps one slot per account and sensor number; writing, removing and looking up build the same
 * key, which also picks the shard, and a look-up answers in the order of the rows asked.
 */
#include "desktop/model/SensorRowDigests.h"

void SensorRowDigests::remember(const AccountKey &key, int objId, quint64 digest, int parentId)
{
    const Key sensor { key, objId };
    m_slots.with(sensor, [&](QHash<Key, Slot> &table) { table.insert(sensor, { digest, parentId }); });
}

void SensorRowDigests::forget(const AccountKey &key, int objId)
{
    const Key sensor { key, objId };
    m_slots.with(sensor, [&sensor](QHash<Key, Slot> &table) { table.remove(sensor); });
}

QList<std::optional<int>> SensorRowDigests::parentsOf(
    const QList<AbstractObjectDataStorage::RowDigest> &rows, const AccountKey &key) const
{
    QList<std::optional<int>> parents;
    parents.reserve(rows.size());
    for (const AbstractObjectDataStorage::RowDigest &row : rows) {
        const Key sensor { key, row.objId };
        parents.append(m_slots.with(sensor, [&](const QHash<Key, Slot> &table) -> std::optional<int> {
            const auto slot = table.constFind(sensor);
            // A row without a digest (0) never matches, and a differing digest means the row's
            // content changed, so the remembered parent may be outdated.
            if (row.digest == 0 || slot == table.cend() || slot->digest != row.digest)
                return std::nullopt;
            return slot->parentId;
        }));
    }
    return parents;
}
