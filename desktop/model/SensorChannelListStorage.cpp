/*
 * Keeps one shared entry per sensor and channel choice for as long as someone holds it. Entries
 * and holder counts sit in two parallel lists: addItem and removeItem change the count at the same
 * index, and the entry goes with its last holder. Changes are made under the write lock and
 * announced after it is released, so a slot can call back into the storage.
 */
#include "desktop/model/SensorChannelListStorage.h"

namespace SensorChannelListStorageInstance {
SensorChannelListStorage *storage = nullptr;
}

SensorChannelListStorage::SensorChannelListStorage(QObject *parent)
    : QObject(parent)
{ }

SensorChannelListStorage::~SensorChannelListStorage() = default;

SensorChannelListStorage *SensorChannelListStorage::instance()
{
    // First called during start-up on the GUI thread, before any other thread can ask.
    if (!SensorChannelListStorageInstance::storage)
        SensorChannelListStorageInstance::storage = new SensorChannelListStorage;
    return SensorChannelListStorageInstance::storage;
}

void SensorChannelListStorage::releaseInstance()
{
    // Deleting null does nothing, so this may run without an instance. Pointers obtained earlier
    // dangle afterwards, and a later instance() builds an empty storage.
    delete SensorChannelListStorageInstance::storage;
    SensorChannelListStorageInstance::storage = nullptr;
}

// The caller holds the lock, and the index is good only until it is released. The same channels in
// another order find the same entry.
int SensorChannelListStorage::indexOf(const SensorChannelListId &id) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).id() == id)
            return i;
    }
    return -1;
}

QList<SensorChannelListId> SensorChannelListStorage::ids() const
{
    lockForRead();
    QList<SensorChannelListId> result;
    result.reserve(m_entries.size());
    for (const SensorChannelListEntry &entry : m_entries)
        result.append(entry.id());
    unlockRead();
    return result;
}

SensorChannelListEntry SensorChannelListStorage::item(const SensorChannelListId &id) const
{
    lockForRead();
    const int index = indexOf(id);
    // An unknown key gives a default entry, whose isValid() is false.
    const SensorChannelListEntry entry = index == -1 ? SensorChannelListEntry() : m_entries.at(index);
    unlockRead();
    return entry;
}

// Each call needs its own removeItem: after two adds, the first removal leaves one holder and the
// entry stays, the second removes it. Only the first add is announced.
void SensorChannelListStorage::addItem(const SensorChannelListId &id)
{
    lockForWrite();
    const int index = indexOf(id);
    const bool added = index == -1;
    if (added) {
        m_entries.append(SensorChannelListEntry(id));
        m_holders.append(1);
    } else {
        ++m_holders[index];
    }
    unlockWrite();
    if (added)
        emit itemAdded(id);
}

// Does not create entries: an update that arrives after the last holder left is ignored.
void SensorChannelListStorage::updateItem(const SensorChannelListId &id, const SensorChannelListEntry &entry)
{
    lockForWrite();
    const int index = indexOf(id);
    bool channelsChanged = false;
    bool sensorChanged = false;
    if (index != -1) {
        SensorChannelListEntry &stored = m_entries[index];
        // Channel records are compared by identity: fresh records always count as new data.
        if (stored.channels() != entry.channels()) {
            stored.setChannels(entry.channels());
            channelsChanged = true;
        }
        const QSharedPointer<const Sensor> fresh = entry.sensor();
        const QSharedPointer<const Sensor> current = stored.sensor();
        // Sensors are compared by content when both exist, so an equal new record is neither
        // stored nor announced. Gaining or losing the record counts as a change.
        if (current != fresh && (!current || !fresh || *current != *fresh)) {
            stored.setSensor(fresh);
            sensorChanged = true;
        }
    }
    unlockWrite();
    if (channelsChanged)
        emit itemChannelsUpdated(id);
    if (sensorChanged)
        emit itemSensorUpdated(id);
}

void SensorChannelListStorage::removeItem(const SensorChannelListId &id)
{
    lockForWrite();
    const int index = indexOf(id);
    // The index is tested first, so an unknown key touches no holder count.
    const bool removed = index != -1 && --m_holders[index] == 0;
    if (removed) {
        m_entries.removeAt(index);
        m_holders.removeAt(index);
    }
    unlockWrite();
    if (removed)
        emit itemRemoved(id);
}

#include "moc_SensorChannelListStorage.cpp"
