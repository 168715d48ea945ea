#pragma once

#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/PolyvaneSetSync.h"
#include "desktop/model/SyncRegistry.h"

#include <QHash>
#include <QSet>

// The states of the set syncs of the accounts a tile's sets involve. While one of them runs, single cache updates
// are not followed: one full count follows when the last one finishes.
class SetSyncStates
{
public:
    // Follows exactly the syncs of the involved accounts, with one connection each however often it is called.
    template<typename Receiver>
    void follow(const QSet<int> &involved, Receiver *receiver, void (Receiver::*slot)(int, PolyvaneSetSync::SyncState))
    {
        for (int sqlId : CentralInformationManager::instance()->sqlIds())
            QObject::disconnect(
                SyncRegistry::polyvaneSetSync(sqlId), &PolyvaneSetSync::syncStateChanged, receiver, slot);
        m_states.clear();
        for (int sqlId : involved) {
            PolyvaneSetSync *sync = SyncRegistry::polyvaneSetSync(sqlId);
            m_states.insert(sqlId, sync->syncState());
            QObject::connect(sync, &PolyvaneSetSync::syncStateChanged, receiver, slot, Qt::UniqueConnection);
        }
    }
    void store(int sqlId, PolyvaneSetSync::SyncState state) { m_states.insert(sqlId, state); }
    bool isAnyRunning() const
    {
        for (PolyvaneSetSync::SyncState state : m_states) {
            if (state == PolyvaneSetSync::SyncState::Running)
                return true;
        }
        return false;
    }

private:
    QHash<int, PolyvaneSetSync::SyncState> m_states;
};
