#pragma once

#include <QThread>

// The thread whose timer polls the status of every account. Its run is QThread's own event loop; the
// application object drives the slots from the GUI thread.
class BaseUpdateThread : public QThread
{
    Q_OBJECT
public:
    // The timer polls every account's status this often.
    static constexpr int pollIntervalMs = 60000;

    explicit BaseUpdateThread(QObject *parent)
        : QThread(parent)
    { }

public slots:
    // Quits the thread from its own thread.
    virtual void stop() = 0;
    // One tick of the poll timer.
    virtual void tick() = 0;
    // Refreshes the status of every account.
    virtual void update(bool automatic = false) = 0;
    // Refreshes the status of one account.
    virtual void update(int sqlId, bool automatic = false) = 0;
};
