#pragma once

#include "desktop/model/SensorChannelListEntry.h"
#include "desktop/model/SyncSequence.h"
#include "desktop/records/Channel.h"
#include "desktop/storage/VraxError.h"

#include <QJsonObject>
#include <QObject>

class Account;
class SensorChannelListStorage;
class QNetworkAccessManager;

// Fills the sensor-channel entries of one account: for every entry the sensor record, then the channels of a
// sensor the server still has, one request at a time, when the sync starts, after every refresh of the account
// and as soon as an entry is added. Lives on the account's worker thread.
class SensorChannelListSync : public QObject
{
    Q_OBJECT

public:
    enum class SyncState { Running = 0, Finished = 1 };
    Q_ENUM(SyncState)

    enum EventType { None = 0, LoadSensor = 1, LoadChannels = 2 };
    Q_ENUM(EventType)

    struct Event
    {
        int type = None;
        SensorChannelListId id;

        bool operator==(const Event &other) const { return type == other.type && id == other.id; }
    };

    SensorChannelListSync(int sqlId, SensorChannelListStorage *storage, QNetworkAccessManager *manager);

    // Read from other threads.
    SyncState syncState() const { return SyncState(m_state.loadRelaxed()); }

    // For tests: the watchdog's interval, before init.
    void setWatchdogInterval(int ms) { m_watchdogMs = ms; }

signals:
    void syncStateChanged(int sqlId, SensorChannelListSync::SyncState newState);

public slots:
    void init();
    void reloadServer(int sqlId, bool automatic);

private slots:
    void networkRequestTimedOut();
    void sensorReceived(const QJsonObject &jsonObj);
    void accountValidityChanged();
    void requestError(VraxError::ErrorCode code, const QString &message);
    void itemAdded(const SensorChannelListId &id);
    void itemRemoved(const SensorChannelListId &id);

private:
    bool isServerReachable() const;
    void finishSequence();
    bool startEvent(const Event &event);
    void requestSensor(const SensorChannelListId &id);
    void requestChannels(const SensorChannelListId &id);
    void sensorChannelsReceived(QObject *request, const QList<QSharedPointer<const Channel>> &channels);
    void sent(int operation, const SensorChannelListId &id, QObject *request);
    void enqueueAll();
    void enqueueItem(const SensorChannelListId &id);
    void setState(SyncState state);
    // Whether the event's request has been sent and its answer not yet taken.
    bool isOnItsWay(const Event &event) const;
    bool covered(const Event &event, const Account *account) const;
    void noteAnswered(int operation);

    // An answered request: what it asked for, and at which count of the account's status polls sent.
    struct Answered
    {
        Event event;
        int askedAtPoll = -1;
    };

    const int m_sqlId;
    SensorChannelListStorage *const m_storage;
    QNetworkAccessManager *const m_manager;
    SyncSequence<Event> m_sequence;
    QList<SensorChannelListId> m_trackedIds;
    SensorChannelListId m_currentId;
    int m_currentAskedAtPoll = -1;
    QList<Answered> m_answered;
    bool m_serverReachable = true;
    QAtomicInt m_state { int(SyncState::Finished) };
    int m_watchdogMs = SyncSequence<Event>::WatchdogMs;
};

Q_DECLARE_METATYPE(SensorChannelListSync::SyncState)
