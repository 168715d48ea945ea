#pragma once

#include <QHash>
#include <QMutex>
#include <array>
#include <utility>

// The shard of a key among 2^bits shards: the top bits of its hash, since a container inside a shard picks buckets
// by the low bits, which would otherwise be alike for all of a shard's keys.
template<int Bits, typename Key> size_t shardIndexOf(const Key &key)
{
    return qHash(key, size_t(0)) >> (sizeof(size_t) * 8 - Bits);
}

// A hash container (QHash, QMultiHash, QSet) split into shards picked by the key's hash, each with a lock of its
// own. One container of a hundred thousand keys grows by rehashing all of them at once, tens of milliseconds under
// the lock of the storage that holds it while every reader (the GUI thread's models among them) waits; a shard grows
// alone. The shard locks let a writer enter keys before it takes the storage's lock, so that the storage's lock is
// not held while the shards allocate.
template<typename Container> class ShardedHash
{
public:
    using Key = typename Container::key_type;
    static constexpr int ShardBits = 8;

    // Calls `use` with the shard of the key while that shard is locked.
    template<typename Use> auto with(const Key &key, Use &&use)
    {
        Shard &shard = m_shards[shardIndexOf<ShardBits>(key)];
        const QMutexLocker lock(&shard.lock);
        return use(shard.container);
    }
    template<typename Use> auto with(const Key &key, Use &&use) const
    {
        const Shard &shard = m_shards[shardIndexOf<ShardBits>(key)];
        const QMutexLocker lock(&shard.lock);
        return use(std::as_const(shard.container));
    }

    void clear()
    {
        for (Shard &shard : m_shards) {
            const QMutexLocker lock(&shard.lock);
            shard.container.clear();
        }
    }

private:
    struct Shard
    {
        mutable QMutex lock;
        Container container;
    };
    std::array<Shard, size_t(1) << ShardBits> m_shards;
};
