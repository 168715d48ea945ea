#pragma once

#include "desktop/model/ReadWriteLockable.h"
#include "desktop/model/SensorChannelListEntry.h"

#include <QList>
#include <QObject>

// The shared store of the sensor and channel data of the sensor-channel widgets, one entry per key. The widgets
// register keys, the accounts' syncs fill the entries, and every change is announced after the lock is released.
// Several holders may register one key (two tiles, a tile and the add dialog): the entry stays until the last of
// them lets it go, so that no holder loses data another one still shows, and no sync polls for a deleted tile.
// Safe to call from any thread.
class SensorChannelListStorage : public QObject, public ReadWriteLockable
{
    Q_OBJECT

public:
    explicit SensorChannelListStorage(QObject *parent = nullptr);
    ~SensorChannelListStorage() override;

    // The application's storage, created on the first call; released at shut-down.
    static SensorChannelListStorage *instance();
    static void releaseInstance();

    QList<SensorChannelListId> ids() const;
    SensorChannelListEntry item(const SensorChannelListId &id) const;
    // Registers one holder of the key; the entry is made for the first.
    void addItem(const SensorChannelListId &id);
    // Writes the parts of the fresh entry that differ from the stored one.
    void updateItem(const SensorChannelListId &id, const SensorChannelListEntry &entry);
    // Lets one holder go; the entry leaves with the last.
    void removeItem(const SensorChannelListId &id);

signals:
    void itemAdded(const SensorChannelListId &id);
    void itemChannelsUpdated(const SensorChannelListId &id);
    void itemSensorUpdated(const SensorChannelListId &id);
    void itemRemoved(const SensorChannelListId &id);

private:
    int indexOf(const SensorChannelListId &id) const;

    QList<SensorChannelListEntry> m_entries;
    // The number of holders of each entry, at the entry's index.
    QList<int> m_holders;
};
