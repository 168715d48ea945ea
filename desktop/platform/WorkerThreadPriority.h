#pragma once

class QThread;

// The scheduling priority of the threads that fetch and store whole servers: the lowest there is, so that on a
// machine with fewer cores than busy syncs the GUI thread does not wait for a core behind them (a few nice levels
// lower still left it waiting a frame's time behind ten syncs). Qt's thread priorities do nothing for ordinary
// threads on Linux; a thread's nice value does.
class WorkerThreadPriority
{
public:
    // The nice value of a worker: the lowest priority of the ordinary scheduling.
    static constexpr int LowestNice = 19;

    // Starts the thread, which first lowers its own priority; a refusal is logged and the thread runs on as it is.
    static void start(QThread *thread);

private:
    static void lowerCurrentThread();
};
