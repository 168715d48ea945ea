#pragma once

#include <functional>
#include <memory>

class QThread;

// Work of the start that the GUI thread would otherwise do the first time it needs its result, run on a worker of
// its own while the GUI thread does other work. Only for work that its library allows on any thread.
class StartupWorker
{
public:
    StartupWorker();
    // Waits for the work to end.
    ~StartupWorker();
    StartupWorker(const StartupWorker &) = delete;
    StartupWorker &operator=(const StartupWorker &) = delete;

    // Runs the work on the worker; once started, later calls do nothing.
    void start(const std::function<void()> &work);
    // Waits for the work to end, if it was started.
    void wait();
    bool isStarted() const;

private:
    std::unique_ptr<QThread> m_thread;
};
