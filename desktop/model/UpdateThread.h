#pragma once

#include "shared/BaseUpdateThread.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>

class Account;

// The thread that hosts the status poll timer. Ticks and refreshes run on the GUI thread and start one
// StatusUpdateTask per account, each on a thread of its own, so a slow server delays only its own poll.
class UpdateThread : public BaseUpdateThread
{
    Q_OBJECT
public:
    explicit UpdateThread(QObject *parent);
    ~UpdateThread() override;

    // Quits the threads of polls still running and waits for each at most timeoutMs; the ones that did not stop
    // are logged. Returns how many did not stop.
    int stopTasks(int timeoutMs);
    int runningTasks() const;

public slots:
    void stop() override;
    void tick() override;
    void update(bool automatic = false) override;
    void update(int sqlId, bool automatic = false) override;

private:
    void startTask(const QSharedPointer<Account> &account, bool automatic);

    QList<QPointer<QThread>> m_taskThreads;
};

// Quits the thread and waits for it at most timeoutMs; a thread that does not stop is logged with its name.
bool stopThread(QThread *thread, int timeoutMs);
// How long the shut-down waits for each thread that holds the shared storages or an account's syncs.
constexpr int storageThreadStopTimeoutMs = 10000;
