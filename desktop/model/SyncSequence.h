#pragma once

#include <QDebug>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

// The discipline every sequenced sync follows: at most one request in flight, calls that arrive meanwhile wait in
// a first-in, first-out queue, and a watchdog ends an operation whose reply never comes. Used from the sync's own
// thread only, so nothing here is locked.
//
// Only the reply of the current request may end an operation: a reply that comes after the watchdog gave up on it,
// or from a request an operation has already moved past, would otherwise end a newer operation and break the
// one-in-flight rule (a set sync would then delete the wrong sensors). isCurrent tells the result slots.
template<typename Event> class SyncSequence
{
public:
    static constexpr int WatchdogMs = 45000;

    // Creates the watchdog on the calling thread (the sync's); its expiry reaches onTimeout queued.
    void init(QObject *owner, const std::function<void()> &onTimeout, int watchdogMs = WatchdogMs)
    {
        m_timer = new QTimer(owner);
        m_timer->setSingleShot(true);
        m_timer->setInterval(watchdogMs);
        QObject::connect(m_timer, &QTimer::timeout, owner, onTimeout, Qt::QueuedConnection);
    }

    int ongoingOperation() const { return m_ongoing; }
    bool isBusy() const { return m_ongoing != 0; }
    const QList<Event> &queue() const { return m_queue; }
    void enqueue(const Event &event) { m_queue.append(event); }
    void enqueueFirst(const Event &event) { m_queue.prepend(event); }

    // An operation has sent its request: it is the one whose reply counts now.
    void begin(int operation, QObject *request)
    {
        m_ongoing = operation;
        m_current = request;
        if (m_timer)
            m_timer->start();
    }
    // The operation continues with a follow-up request of its own.
    void continueWith(QObject *request) { begin(m_ongoing, request); }
    bool isCurrent(const QObject *request) const { return request && m_current == request; }
    void dropQueued() { m_queue.clear(); }
    // Hands a replying request to deleteLater; true when it is the one the running operation waits for.
    bool release(QObject *request) const
    {
        if (request)
            request->deleteLater();
        return isCurrent(request);
    }
    // Whether an operation may start now. While another runs, the event waits in the queue; when usable says the
    // account cannot be served, the sequence finishes at once and moves on to what is queued.
    bool enter(const Event &event, const std::function<bool()> &usable, const std::function<bool(const Event &)> &start)
    {
        if (isBusy()) {
            enqueue(event);
            return false;
        }
        if (!usable()) {
            finish(start);
            return false;
        }
        return true;
    }

    // True inside finish while it starts queued events: a nested finish has not ended the sequence.
    bool isDraining() const { return m_draining; }

    // Ends the running operation and starts queued ones until one of them sends a request or the queue is empty.
    // start returns false for an event type the sync does not know. Operations that find their account unusable
    // end themselves by calling finish again; that nested call only resets the state and the loop here moves on,
    // so a long queue of dropped calls drains without deep recursion.
    void finish(const std::function<bool(const Event &)> &start)
    {
        if (m_timer)
            m_timer->stop();
        m_ongoing = 0;
        m_current = nullptr;
        if (m_draining)
            return;
        m_draining = true;
        while (m_ongoing == 0 && !m_queue.isEmpty()) {
            const Event event = m_queue.takeFirst();
            if (!start(event))
                qWarning() << "Queue contained invalid event type:" << event.type;
        }
        m_draining = false;
    }

private:
    QList<Event> m_queue;
    int m_ongoing = 0;
    QPointer<QObject> m_current;
    QTimer *m_timer = nullptr;
    bool m_draining = false;
};
