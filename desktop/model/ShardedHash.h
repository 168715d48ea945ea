#pragma once

#include <QHash>
#include <array>

// The shard of a key among 2^bits shards: the top bits of its hash, since a container inside a shard picks buckets
// by the low bits, which would otherwise be alike for all of a shard's keys.
template<int Bits, typename Key> size_t shardIndexOf(const Key &key)
{
    return qHash(key, size_t(0)) >> (sizeof(size_t) * 8 - Bits);
}

// A hash container (QHash, QMultiHash, QSet) split into shards picked by the key's hash. One container of a
// hundred thousand keys grows by rehashing all of them at once, tens of milliseconds under the lock of the storage
// that holds it while every reader (the GUI thread's models among them) waits; a shard grows alone, so no single
// insertion holds the lock for long. Callers work on the shard of a key, or on every shard in turn.
template<typename Container> class ShardedHash
{
public:
    using Key = typename Container::key_type;
    static constexpr int ShardBits = 8;
    using Shards = std::array<Container, size_t(1) << ShardBits>;

    Container &shard(const Key &key) { return m_shards[shardIndexOf<ShardBits>(key)]; }
    const Container &shard(const Key &key) const { return m_shards[shardIndexOf<ShardBits>(key)]; }
    Shards &shards() { return m_shards; }
    const Shards &shards() const { return m_shards; }

private:
    Shards m_shards;
};
