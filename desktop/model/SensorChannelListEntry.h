#pragma once

#include "desktop/records/Channel.h"
#include "desktop/records/Sensor.h"

#include <QList>
#include <QMetaType>
#include <QSharedPointer>

// The key of a sensor-channel entry: a sensor of an account and the channels chosen for display (none: all).
struct SensorChannelListId
{
    int accountSqlId = -1;
    int sensorObjId = -1;
    QList<int> channelIds;

    bool isValid() const { return accountSqlId != -1 && sensorObjId != -1; }
    // The order of the chosen channels does not make another key.
    bool operator==(const SensorChannelListId &other) const
    {
        if (accountSqlId != other.accountSqlId || sensorObjId != other.sensorObjId
            || channelIds.size() != other.channelIds.size())
            return false;
        for (int id : channelIds) {
            if (!other.channelIds.contains(id))
                return false;
        }
        return true;
    }
    bool operator!=(const SensorChannelListId &other) const { return !(*this == other); }
};

// One stored entry: the latest sensor record and channel records of its key. Copies share the records, which are
// never changed once stored: fresh data comes as new records.
class SensorChannelListEntry
{
public:
    SensorChannelListEntry() = default;
    explicit SensorChannelListEntry(const SensorChannelListId &id)
        : m_id(id)
    { }

    SensorChannelListId id() const { return m_id; }
    bool isValid() const { return m_id.isValid(); }
    int accountSqlId() const { return m_id.accountSqlId; }
    int sensorObjId() const { return m_id.sensorObjId; }
    QList<int> channelIds() const { return m_id.channelIds; }
    QList<QSharedPointer<const Channel>> channels() const { return m_channels; }
    QSharedPointer<const Sensor> sensor() const { return m_sensor; }

    void setSensor(const QSharedPointer<const Sensor> &sensor) { m_sensor = sensor; }
    // Keeps the given channels the key chose, in the given order; all of them when it chose none.
    void setChannels(const QList<QSharedPointer<const Channel>> &channels)
    {
        m_channels.clear();
        for (const QSharedPointer<const Channel> &channel : channels) {
            if (m_id.channelIds.isEmpty() || m_id.channelIds.contains(channel->id()))
                m_channels.append(channel);
        }
    }

private:
    SensorChannelListId m_id;
    QList<QSharedPointer<const Channel>> m_channels;
    QSharedPointer<const Sensor> m_sensor;
};

Q_DECLARE_METATYPE(SensorChannelListId)
