#pragma once

#include "desktop/model/UpdateThread.h"

// The client's poll thread with its minute's timer, for a test that takes the client through steps: while the test
// holds the ticks, one that comes waits until the test lets it go, so that a poll never races the requests of a step
// and its refresh can be watched on its own. So do the polls the windows ask for themselves meanwhile (the Polyvane
// window asks for one as it starts to follow an account): a request sent just before a poll may reach the server
// after the poll's answer, and the window then rightly asks again for what the poll announced.
class HeldTicksUpdateThread : public UpdateThread
{
public:
    using UpdateThread::UpdateThread;

    void tick() override
    {
        if (!hold())
            UpdateThread::tick();
    }
    void update(bool automatic = false) override
    {
        if (!hold())
            UpdateThread::update(automatic);
    }
    void update(int sqlId, bool automatic = false) override
    {
        if (!hold())
            UpdateThread::update(sqlId, automatic);
    }

    void setHolding(bool holding) { m_holding = holding; }
    bool hasHeldTick() const { return m_held; }

    // Sends the tick that was held: a poll of every account stands for the polls held meanwhile too.
    void releaseHeldTick()
    {
        m_held = false;
        UpdateThread::update(true);
    }

private:
    // True when the poll is held.
    bool hold()
    {
        m_held = m_held || m_holding;
        return m_holding;
    }

    // Both are used on the GUI thread alone, where the timer's ticks and the windows' calls run.
    bool m_holding = false;
    bool m_held = false;
};
