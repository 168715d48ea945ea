#pragma once

class QThread;

// The scheduling priority of the threads that fetch and store whole servers: below the GUI thread's, so that on a
// machine with fewer cores than busy syncs the GUI thread is not left waiting for a core behind them. Qt's thread
// priorities do nothing for ordinary threads on Linux; a thread's nice value does.
class WorkerThreadPriority
{
public:
    // How much nicer a worker is than the thread that started it.
    static constexpr int Lowering = 5;

    // Starts the thread, which first lowers its own priority; a refusal is logged and the thread runs on as it is.
    static void start(QThread *thread);

private:
    static void lowerCurrentThread();
};
