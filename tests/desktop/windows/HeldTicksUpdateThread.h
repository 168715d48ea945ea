#pragma once

#include "desktop/model/UpdateThread.h"

// The client's poll thread with its minute's timer, for a test that takes the client through steps: while the test
// holds the ticks, one that comes waits until the test lets it go, so that a poll never races the requests of a step
// and its refresh can be watched on its own. Polls the windows ask for themselves are not held.
class HeldTicksUpdateThread : public UpdateThread
{
public:
    using UpdateThread::UpdateThread;

    void tick() override
    {
        if (m_holding) {
            m_held = true;
            return;
        }
        UpdateThread::tick();
    }

    void setHolding(bool holding) { m_holding = holding; }
    bool hasHeldTick() const { return m_held; }

    // Sends the tick that was held.
    void releaseHeldTick()
    {
        m_held = false;
        UpdateThread::tick();
    }

private:
    // Both are used on the GUI thread alone, where the timer's ticks run.
    bool m_holding = false;
    bool m_held = false;
};
