#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QTimer>

class CentralInformationManager;

// Spreads status polls of accounts over time: each account waits at most once, and one account is polled per
// 500 ms tick, so that asking for all accounts at once reaches the servers one at a time.
class UpdateQueue : public QObject
{
    Q_OBJECT
public:
    explicit UpdateQueue(QObject *parent = nullptr);

    // The ids still waiting, oldest first.
    QList<int> waitingIds() const;
    bool isDraining() const { return m_timer.isActive(); }

public slots:
    void onEnqueUpdateForId(int sqlId);
    void onEnqueUpdateForIds(const QList<int> &sqlIds);
    void onUpdateTimeout();

private:
    CentralInformationManager *m_manager;
    QList<int> m_queue;
    mutable QMutex m_mutex;
    QTimer m_timer;
};
